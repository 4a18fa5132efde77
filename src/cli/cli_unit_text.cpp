/*
 * Turns what was read from a unit into terminal text: its state as one comma-separated phrase, and
 * its remotes and tokens as two indented lists. Both functions only format what they are given and
 * keep nothing between calls.
 */
#include "cli/cli_unit_text.h"

#include "monitor/status_report.h"
#include "remotes/remote_records.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora::cli {

// Service mode is named only when on, while arming and both locks are named either way. Armed with
// the other three flags false gives "uzbrojona, blokada przeciwkradzieżowa autoryzowana, blokada
// antynapadowa autoryzowana".
QString StateText(const UnitState& s)
{
    QStringList parts;
    parts << (s.armed ? QCoreApplication::translate("velmora-cli", "uzbrojona", "the unit's state") : QCoreApplication::translate("velmora-cli", "rozbrojona", "the unit's state"));
    if (s.service)
        parts << QCoreApplication::translate("velmora-cli", "tryb serwisowy");
    parts << (s.antiTheftUnauthorised ? QCoreApplication::translate("velmora-cli", "blokada przeciwkradzieżowa nieautoryzowana")
                                      : QCoreApplication::translate("velmora-cli", "blokada przeciwkradzieżowa autoryzowana"));
    parts << (s.antiHijackUnauthorised ? QCoreApplication::translate("velmora-cli", "blokada antynapadowa nieautoryzowana")
                                       : QCoreApplication::translate("velmora-cli", "blokada antynapadowa autoryzowana"));
    return parts.join(QStringLiteral(", "));
}

// Both headings are printed even when a list is empty. Callers check first that the firmware has a
// layout, since the rows are found through the map.
void PrintRecords(QTextStream& out, const DeviceImage& image, const MemoryMap& map)
{
    const RecordRows rows = ListRemotesAndTokens(image, map);
    out << QCoreApplication::translate("velmora-cli", "Piloty:") << Qt::endl;
    for (const std::string& row : rows.remotes)
        out << "  " << QString::fromStdString(row) << Qt::endl;
    out << QCoreApplication::translate("velmora-cli", "Tokeny:") << Qt::endl;
    for (const std::string& row : rows.tokens)
        out << "  " << QString::fromStdString(row) << Qt::endl;
}

}  // namespace velmora::cli
