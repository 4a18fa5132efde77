#pragma once

#include "remotes/remote_records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace velmora {

class DeviceImage;
class MemoryMap;

// What writing an archived image's remote and token tables over the unit's own does to them:
// which of page 7's rows change, and which taught transmitters the unit no longer knows after
// (those whose serial is in no slot of its kind any more; moving to another slot is no loss).
struct RecordsRestore {
    struct RowChange {
        RecordKind kind;
        int row;  // 1..4
        Record before;
        Record after;
    };
    struct Erased {
        RecordKind kind;
        std::uint32_t serialWord;
    };

    RecordRows rows;  // page 7 once the tables are written
    std::vector<RowChange> changes;
    std::vector<Erased> erased;

    // "Pilot 1: 0101 → 1234", "Token 2: 0202 → brak": the four digits page 7 shows.
    QStringList changeLines() const;
    // "pilot 0101", "token 0202"
    QStringList erasedNames() const;
};

RecordsRestore CompareRestoredRecords(const DeviceImage& held, const DeviceImage& restored, const MemoryMap& map);

}  // namespace velmora
