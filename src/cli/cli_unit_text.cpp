/*
 * Turns the unit's state and its taught remotes and tokens into Polish terminal text, using only
 * what the caller passes in and keeping nothing between calls.
 */
#include "cli/cli_unit_text.h"

#include "monitor/status_report.h"
#include "remotes/remote_records.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <QStringList>

namespace velmora::cli {

QString StateText(const UnitState& s)
{
    QStringList parts;
    parts << (s.armed ? QStringLiteral("uzbrojona") : QStringLiteral("rozbrojona"));
    // Service mode is named only when on, while the other three flags have a word either way, so
    // the text has three or four parts.
    if (s.service)
        parts << QStringLiteral("tryb serwisowy");
    parts << (s.antiTheftUnauthorised ? QStringLiteral("blokada przeciwkradzieżowa nieautoryzowana")
                                      : QStringLiteral("blokada przeciwkradzieżowa autoryzowana"));
    parts << (s.antiHijackUnauthorised ? QStringLiteral("blokada antynapadowa nieautoryzowana")
                                       : QStringLiteral("blokada antynapadowa autoryzowana"));
    return parts.join(QStringLiteral(", "));
}

void PrintRecords(QTextStream& out, const DeviceImage& image, const MemoryMap& map)
{
    const RecordRows rows = ListRemotesAndTokens(image, map);
    // Both headings are printed even when their lists are empty.
    out << QStringLiteral("Piloty:") << Qt::endl;
    for (const std::string& row : rows.remotes)
        out << "  " << QString::fromStdString(row) << Qt::endl;
    out << QStringLiteral("Tokeny:") << Qt::endl;
    for (const std::string& row : rows.tokens)
        out << "  " << QString::fromStdString(row) << Qt::endl;
}

}  // namespace velmora::cli
