// The commands that work with a unit: list, info, remotes, read, write, history, and the
// archive's commands, which reach the unit through what is shared here.
#include "cli/cli_runner.h"

#include "cli/cli_files.h"
#include "cli/cli_history.h"
#include "cli/cli_unit_text.h"
#include "link/connection.h"
#include "platform/polish_plural.h"
#include "settings/file_layout.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/write_plan.h"
#include <QCoreApplication>

namespace velmora::cli {

// A unit that cannot be opened gets an extra line under its entry but does not change the exit
// code; only finding no unit at all does.
int Runner::list()
{
    const std::vector<hid::DeviceInfo> found = units();
    if (found.empty())
        return noUnitPlugged();
    for (const hid::DeviceInfo& info : found) {
        // Both ids are padded to four hex digits, so 0x1a prints as 001a. The three texts go in
        // through one arg call, so a serial containing something like %1 is not taken for a
        // placeholder.
        out_ << QStringLiteral("%1  %2:%3  %4  %5  %6")
                    .arg(QString::fromStdString(info.path))
                    .arg(info.vendorId, 4, 16, QLatin1Char('0'))
                    .arg(info.productId, 4, 16, QLatin1Char('0'))
                    .arg(info.manufacturer, info.product, info.serial)
             << Qt::endl;
        // Opening is only a test here. The device goes back to the controller whether or not it
        // opened, and a null from take skips the test.
        if (hid::HidDevice* device = controller_.take(info.path)) {
            QString reason;
            if (!device->open(&reason))
                out_ << QCoreApplication::translate("velmora-cli", "  nie można otworzyć: %1").arg(reason) << Qt::endl;
            controller_.giveBack(device);
        }
    }
    return kDone;
}

// Connects without entering the programmer password. A unit whose firmware has no known layout
// still gets its description, firmware and state, and the command still succeeds; only the records
// are left out.
int Runner::info()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    out_ << QCoreApplication::translate("velmora-cli", "Centrala: %1").arg(unit.description()) << Qt::endl;
    out_ << QCoreApplication::translate("velmora-cli", "Oprogramowanie: %1").arg(unit.firmware()) << Qt::endl;
    out_ << QCoreApplication::translate("velmora-cli", "Stan: %1").arg(StateText(unit.state())) << Qt::endl;
    if (unit.map().placesSelectedUnit())
        PrintRecords(out_, unit.image(), unit.map());
    return kDone;
}

// Needs no password, like info, but the records are all it has to show, so a missing layout is a
// refusal here and not a shorter answer.
int Runner::remotes()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QCoreApplication::translate("velmora-cli", "Lista pilotów i tokenów niemożliwa")))
        return kRefused;
    PrintRecords(out_, unit.image(), unit.map());
    return kDone;
}

int Runner::read()
{
    if (args_.operands.size() != 1)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik, do którego zapisać ustawienia."));
    const QString path = args_.operands.front();
    // The output is checked before the unit is contacted, so an unusable path fails before any
    // connection or password prompt.
    if (const int code = refusedOutput(path, {}); code != kDone)
        return code;
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    // Attached before connecting, so that the recording is in place for whatever the session does
    // from its first step on.
    recording_.listenForRead(unit);
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    // Puts the settings back into the image as the pages show them before it is saved. Without a
    // layout this step is skipped, since there is no map to encode by.
    if (unit.map().placesSelectedUnit() && !unit.encode(unit.settings()))
        return kBadFile;
    // The archive keeps the outcome as the program writes it, whatever the language of the run
    // (entries of stations in two languages share one archive); the terminal says it translated.
    static const char* const kReadNotSaved =
        QT_TRANSLATE_NOOP("velmora-cli", "Odczytano ustawienia centrali; pliku %1 nie zapisano.");
    static const char* const kReadDone = QT_TRANSLATE_NOOP("velmora-cli", "Odczytano ustawienia centrali do pliku %1.");
    const QString notSaved = QString::fromUtf8(kReadNotSaved).arg(ShownName(path));
    // A stop request is honoured here, after the read but before the file is touched, and the read
    // is still recorded with the not-saved outcome.
    if (const int code = stopped(QCoreApplication::translate("velmora-cli", "pliku %1 nie zapisano.").arg(ShownName(path)))) {
        recording_.recordRead(notSaved);
        return code;
    }
    // The entry is kept before the file takes its name: a settings file in place always has
    // its entry, whenever the run is stopped.
    const QString done = QString::fromUtf8(kReadDone).arg(ShownName(path));
    // Set by the callback that saveFile runs before naming the file. If saveFile returns without
    // reaching it, the not-saved entry is recorded below, so a read that gets this far leaves one
    // entry either way.
    bool recorded = false;
    const int code = saveFile(path, SettingsFileData(ImageForFile(unit.image(), unit.map())), [&] {
        recording_.recordRead(done);
        recording_.store();
        recorded = true;
    });
    if (!recorded)
        recording_.recordRead(notSaved);
    if (code == kDone)
        out_ << QCoreApplication::translate("velmora-cli", kReadDone).arg(ShownName(path)) << Qt::endl;
    return code;
}

// Takes one unit from connection to finished write. The session is local and ends with the call,
// so write --all opens a new one for each unit. The summary is meaningful only with kDone: it is
// set once the plan exists, and a later failure leaves the bare count in it.
int Runner::writeTo(const std::string& path, const DeviceImage& file, QString* summary)
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    recording_.listenForWrite(unit);
    int code = connect(unit, path);
    if (code == kDone)
        code = enter(unit);
    if (code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QCoreApplication::translate("velmora-cli", "Zapis nie jest możliwy")))
        return kRefused;
    // As the window compares them: what the unit holds, beside the pages, which bring every
    // value into its range.
    const Settings held = DecodeSettings(unit.image(), unit.map());
    // From here the session's image is no longer what was read from the unit, so held has to be
    // decoded before this line.
    unit.image() = ImageFromFile(file, unit.image(), unit.map());  // as loading the file in the window does
    const Settings wanted = unit.settings();
    const WritePlan plan = PlanWrite(held, wanted);
    printChanges(plan.changes);
    *summary = plan.countText();
    // A dry run still connects, asks for the password and prints the changes; it leaves just
    // before the stop check and the write.
    if (args_.flags.contains(QStringLiteral("--dry-run"))) {
        *summary = QCoreApplication::translate("velmora-cli", "%1, nic nie zapisano (--dry-run)").arg(*summary);
        return kDone;
    }
    // The last stop check before the write begins, which is why the message can say that nothing
    // was written.
    if (const int stop = stopped(QCoreApplication::translate("velmora-cli", "niczego nie zapisano do centrali.")))
        return stop;
    code = writeExit(unit, unit.write(wanted));
    if (code == kDone)
        *summary = QCoreApplication::translate("velmora-cli", "zapisano, %1").arg(*summary);
    return code;
}

// The file is loaded once, before any unit is chosen, so a bad file fails without contacting a
// unit and --all gives every unit the same image.
int Runner::write()
{
    if (args_.operands.size() != 1)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik z ustawieniami do zapisania."));
    DeviceImage file;
    if (const int code = loadFile(args_.operands.front(), file); code != kDone)
        return code;

    if (!args_.flags.contains(QStringLiteral("--all"))) {
        std::string path;
        if (const int code = choose(&path); code != kDone)
            return code;
        QString summary;
        const int code = writeTo(path, file, &summary);
        if (code == kDone)
            out_ << QString::fromStdString(path) << ": " << summary << Qt::endl;
        return code;
    }

    const std::vector<hid::DeviceInfo> found = units();
    if (found.empty())
        return noUnitPlugged();
    // Keeps the first failure while the loop goes on to the remaining units. If three units end
    // with kDone, kNoAnswer and kRefused, done is 1 and the command returns kNoAnswer.
    int firstFailure = kDone;
    int done = 0;
    for (const hid::DeviceInfo& info : found) {
        // Asked before each unit. A stop ends the loop, but its code is returned only if no
        // earlier unit failed. Units not reached still count in the total: stopped before the
        // third of three, after two successes, the closing line says 2 of 3.
        if (const int stop = stopped(QCoreApplication::translate("velmora-cli", "do %1 i dalszych central niczego nie zapisano.")
                                         .arg(QString::fromStdString(info.path)))) {
            firstFailure = firstFailure == kDone ? stop : firstFailure;
            break;
        }
        QString summary;
        const int code = writeTo(info.path, file, &summary);
        out_ << QString::fromStdString(info.path) << ": "
             << (code == kDone ? summary : QCoreApplication::translate("velmora-cli", "niepowodzenie (kod %1)").arg(code)) << Qt::endl;
        if (code == kDone)
            ++done;
        else if (firstFailure == kDone)
            firstFailure = code;
    }
    // The count follows "z", which takes the genitive, so the forms for 2-4 and for 5 are the same
    // word: "1 z 1 centrali", "2 z 3 central".
    const QString units = PolishCount(static_cast<long long>(found.size()),
                                      QCoreApplication::translate("velmora-cli", "centrali", "1 unit"),
                                      QCoreApplication::translate("velmora-cli", "central", "2-4 units"),
                                      QCoreApplication::translate("velmora-cli", "central", "5 units"));
    if (args_.flags.contains(QStringLiteral("--dry-run")))
        out_ << QCoreApplication::translate("velmora-cli", "Sprawdzono %1 z %2, niczego nie zapisano (--dry-run).").arg(done).arg(units) << Qt::endl;
    else
        out_ << QCoreApplication::translate("velmora-cli", "Zaprogramowano %1 z %2.").arg(done).arg(units) << Qt::endl;
    return firstFailure;
}


int Runner::history()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    // Tells two causes of a missing listing apart: with a known layout the unit did not answer,
    // without one the listing is refused. An empty but listed history passes and is printed.
    if (!unit.historyListed())
        return unit.map().placesSelectedUnit() ? kNoAnswer : kRefused;
    // JSON wins if both format flags are given; plain text is the default.
    if (args_.flags.contains(QStringLiteral("--json")))
        out_ << HistoryJson(unit.events());
    else if (args_.flags.contains(QStringLiteral("--csv")))
        out_ << HistoryCsv(unit.events());
    else
        out_ << HistoryText(unit.events());
    out_.flush();
    return kDone;
}

// Lends the archive's commands this runner's helpers as callbacks. Most of them capture this, so
// they must not be called after the runner is gone; exitFor is static and needs no capture.
int Runner::archive()
{
    UnitAccess access;
    // Each call makes a new session that is not yet connected and belongs to the caller;
    // connectAndEnter is a separate step.
    access.session = [this] {
        return std::make_unique<UnitSession>(controller_, env_.time, dialogs_, statusLines(), openFailures());
    };
    access.connectAndEnter = [this](UnitSession& unit) { return connectAndEnter(unit); };
    access.exitFor = &Runner::exitFor;
    access.writeExit = [this](const UnitSession& unit, UnitOutcome result) { return writeExit(unit, result); };
    access.refusedWithoutLayout = [this](const UnitSession& unit, const QString& text) {
        return refusedWithoutLayout(unit, text);
    };
    access.refusedOutput = [this](const QString& output, const QStringList& inputs) {
        return refusedOutput(output, inputs);
    };
    // Passes no beforeName callback, so saves made through this helper run nothing before the file
    // takes its name.
    access.saveFile = [this](const QString& path, const QByteArray& data) { return saveFile(path, data); };
    access.printChanges = [this](const std::vector<SettingChange>& changes) { printChanges(changes); };
    access.usage = [this](const QString& why) { return usage(why); };
    return RunArchive(args_, env_, access, recording_);
}

}  // namespace velmora::cli
