// report: the settings report in PDF, of a file or of the unit.
#include "cli/cli_runner.h"

#include "cli/cli_files.h"
#include "platform/system_error_text.h"
#include "platform/time_source.h"
#include "remotes/remote_records.h"
#include "report/settings_report.h"
#include "settings/memory_map.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <limits>

namespace velmora::cli {

// The operands and the output name are checked before any settings are read, and the report gets
// its final name only after it has been drawn and read back whole.
int Runner::report()
{
    QStringList operands = args_.operands;
    // The parser keeps --unit among the flags for this command. Put in front, it makes "--unit
    // out.pdf" the same two operands as "in.alm out.pdf": the source, then the output.
    if (args_.flags.contains(QStringLiteral("--unit")))
        operands.prepend(QStringLiteral("--unit"));
    if (operands.size() != 2)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik albo --unit oraz plik raportu PDF."));
    const QString output = operands[1];
    if (const int code = refusedOutput(output, {operands[0]}); code != kDone)
        return code;
    ReportData data;
    data.madeAt = env_.time.now();
    std::unique_ptr<UnitSession> unit;
    if (const int code = settingsOf(operands[0], unit, &data.settings); code != kDone)
        return code;
    // A session means the settings came from a unit, which can also give its firmware, device path
    // and history.
    if (unit) {
        data.product = kUnitProduct;
        data.manufacturer = kUnitManufacturer;
        data.firmware = unit->firmware();
        data.devicePath = unit->devicePath();
        data.records = ListRemotesAndTokens(unit->image(), unit->map());
        // Without a listed history the report data keeps its empty default.
        if (unit->historyListed())
            data.history = unit->events();
    } else {
        // The settings alone are not enough: the remotes and tokens are listed from a memory
        // image, read with the layout used for files.
        DeviceImage image;
        if (const int code = loadFile(operands[0], image); code != kDone)
            return code;
        MemoryMap map;
        map.select(kFileLayout);
        data.settingsFile = ShownName(operands[0]);
        data.records = ListRemotesAndTokens(image, map);
    }
    // Drawn into a file of its own first, then put in place under the name given, byte for byte.
    QTemporaryDir drawing;
    const QString drawn = drawing.filePath(QStringLiteral("raport.pdf"));
    QString error;
    QByteArray pdf;
    if (!drawing.isValid() || !WriteSettingsReport(data, drawn, &error)
        || !ReadWholeFile(drawn, std::numeric_limits<qint64>::max(), &pdf, &error)) {
        // The checks stop at the first failure, so an empty error points to the temporary folder,
        // tested first and without a message of its own.
        if (error.isEmpty()) {
            const QString known = KnownSystemReasonText(drawing.errorString());
            error = QCoreApplication::translate("velmora-cli", "Nie można utworzyć folderu tymczasowego na raport: %1.")
                        .arg(known.isEmpty() ? drawing.errorString() : known);
        }
        err_ << error << Qt::endl;
        return kBadFile;
    }
    // The bytes are already in memory, so the temporary folder is no longer needed.
    if (const int code = saveFile(output, pdf); code != kDone)
        return code;
    out_ << QCoreApplication::translate("velmora-cli", "Zapisano raport ustawień do pliku %1.").arg(ShownName(output)) << Qt::endl;
    return kDone;
}

}  // namespace velmora::cli
