#include "remotes/restored_records.h"

#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

QString serialText(const Record& record)
{
    if (record.serialWord == 0)
        //: No transmitter in this slot.
        return QCoreApplication::translate("velmora::RestoredRecords", "brak");
    return QStringLiteral("%1").arg(ShownSerialNumber(record.serialWord) % 10000, 4, 10, QLatin1Char('0'));
}

std::vector<Record> recordsOf(const DeviceImage& image, const RecordTable& table, std::size_t tokenStart)
{
    std::vector<Record> records;
    for (int k = 1; k <= kRecordSlots; ++k)
        records.push_back(ReadRecord(image, table.slot(k), tokenStart));
    return records;
}

}  // namespace

QStringList RecordsRestore::changeLines() const
{
    QStringList lines;
    for (const RowChange& c : changes) {
        //: A slot whose transmitter changes: the slot's number, the serial number before and after.
        const QString line = c.kind == RecordKind::Remote
                                 ? QCoreApplication::translate("velmora::RestoredRecords", "Pilot %1: %2 → %3")
                                 : QCoreApplication::translate("velmora::RestoredRecords", "Token %1: %2 → %3");
        lines << line.arg(c.row).arg(serialText(c.before), serialText(c.after));
    }
    return lines;
}

QStringList RecordsRestore::erasedNames() const
{
    QStringList names;
    for (const Erased& e : erased) {
        //: A transmitter that a restore erases, by its serial number.
        const QString name = e.kind == RecordKind::Remote
                                 ? QCoreApplication::translate("velmora::RestoredRecords", "pilot %1")
                                 : QCoreApplication::translate("velmora::RestoredRecords", "token %1");
        names << name.arg(serialText(Record{e.serialWord, 0}));
    }
    return names;
}

RecordsRestore CompareRestoredRecords(const DeviceImage& held, const DeviceImage& restored, const MemoryMap& map)
{
    RecordsRestore result;
    result.rows = ListRemotesAndTokens(restored, map);
    const std::size_t tokenStart = TokenTable(map).start;
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        const RecordTable table = TableOf(kind, map);
        const std::vector<Record> before = recordsOf(held, table, tokenStart);
        const std::vector<Record> after = recordsOf(restored, table, tokenStart);
        for (int k = 1; k <= kRecordSlots; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (before[i] != after[i])
                result.changes.push_back({kind, k, before[i], after[i]});
        }
        for (const Record& record : before) {
            const bool kept = std::any_of(after.begin(), after.end(),
                                          [&](const Record& r) { return r.serialWord == record.serialWord; });
            if (record.serialWord != 0 && !kept)
                result.erased.push_back({kind, record.serialWord});
        }
    }
    return result;
}

}  // namespace velmora
