// What writing an archived image's remote and token tables does to the unit's own.
#include "remotes/restored_records.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora {
namespace {

// A SerialWord made on 2010-03-04 whose four digits on page 7 are number.
constexpr std::uint32_t SerialShownAs(std::uint32_t number)
{
    // The number fills the low twelve bits, so it must stay below 4096 or it would run into the
    // day at bit 12. 1234 is 0x4D2 and gives 0x043044D2.
    return 4u << 24 | 3u << 20 | 4u << 12 | (number >> 8) << 8 | (number & 0xFF);
}

struct Slot {
    RecordKind kind;
    // Counted from 1, as the expected lines name it.
    int row;
    std::uint32_t number;  // shown as four digits
    std::uint32_t counter;
};

struct Case {
    const char* name;
    std::vector<Slot> held;
    std::vector<Slot> restored;
    QStringList lines;
    QStringList erased;
};

// Zeroing first leaves every slot not listed empty, which the comparison reports as "brak". Each
// record goes in together with its entry in the kind's serial list, at row - 1 because rows count
// from 1.
DeviceImage ImageWith(const std::vector<Slot>& taught, const MemoryMap& map)
{
    DeviceImage image;
    image.fill(0);
    for (const Slot& s : taught) {
        const RecordTable table = TableOf(s.kind, map);
        WriteRecord(image, table.slot(s.row), s.kind, Record{SerialShownAs(s.number), s.counter},
                    table.serialList + static_cast<std::size_t>(s.row - 1) * kSerialWordLength);
    }
    return image;
}

// A changed row and an erased transmitter are separate results: a remote that only moves changes
// two rows but is not lost, and an older counter changes a row whose number stays the same. Kinds
// are kept apart, so token 0007 counts as erased although a remote 0007 is restored.
TEST(RestoredRecords, RowsThatChangeAndTransmittersThatAreErased)
{
    constexpr RecordKind R = RecordKind::Remote;
    constexpr RecordKind T = RecordKind::Token;
    const std::vector<Case> cases = {
        {"the same tables", {{R, 1, 101, 5}, {T, 2, 202, 9}}, {{R, 1, 101, 5}, {T, 2, 202, 9}}, {}, {}},
        {"another remote in its place", {{R, 1, 101, 5}}, {{R, 1, 1234, 5}}, {"Pilot 1: 0101 → 1234"}, {"pilot 0101"}},
        {"moved to another slot: nothing lost",
         {{R, 1, 101, 5}},
         {{R, 2, 101, 5}},
         {"Pilot 1: 0101 → brak", "Pilot 2: brak → 0101"},
         {}},
        {"the same remote, an older counter", {{R, 1, 101, 9}}, {{R, 1, 101, 5}}, {"Pilot 1: 0101 → 0101"}, {}},
        {"a token taught since", {{T, 1, 202, 1}}, {}, {"Token 1: 0202 → brak"}, {"token 0202"}},
        {"a remote only in the archive", {}, {{R, 3, 1234, 1}}, {"Pilot 3: brak → 1234"}, {}},
        {"both kinds, remotes first",
         {{T, 4, 7, 1}, {R, 4, 4095, 1}},
         {{R, 1, 7, 1}},
         {"Pilot 1: brak → 0007", "Pilot 4: 4095 → brak", "Token 4: 0007 → brak"},
         {"pilot 4095", "token 0007"}},
    };
    MemoryMap map;
    map.select("V1.61");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceImage restored = ImageWith(c.restored, map);
        // The held image goes first and the archived one second; swapped, every arrow would point
        // the other way.
        const RecordsRestore result = CompareRestoredRecords(ImageWith(c.held, map), restored, map);
        EXPECT_EQ(result.changeLines(), c.lines);
        EXPECT_EQ(result.erasedNames(), c.erased);
        const RecordRows rows = ListRemotesAndTokens(restored, map);
        EXPECT_EQ(result.rows.remotes, rows.remotes);
        EXPECT_EQ(result.rows.tokens, rows.tokens);
    }
}

}  // namespace
}  // namespace velmora
