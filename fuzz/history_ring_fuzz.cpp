// The event list over any image, unit clock and PC clock: the walk visits 22 slots inside the
// ring, newest first; every row comes from a slot with an event, numbered without gaps, dated
// with a real date by the elapsed minutes of its stamp and named by its code.

#include "calendar_check.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "fuzz_check.h"
#include "history/event_names.h"
#include "history/event_time.h"
#include "history/history_ring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Builds the expected names from the low four bits alone, lowest bit first, so EventNames is
// judged against a separate table. Code 5 (bits 0 and 2) gives "stacyjka, krańcówka 2"; a code
// with only higher bits, such as 16, gives an empty text.
std::string Names(std::uint8_t code)
{
    static const char* const kNames[] = {"stacyjka", "krańcówka 1", "krańcówka 2", "czujnik dodatkowy"};
    std::string text;
    for (int bit = 0; bit < 4; ++bit) {
        if (!(code & (1 << bit)))
            continue;
        if (!text.empty())
            text += ", ";
        text += kNames[bit];
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const CalendarTime now = fuzzcal::ConsumeMoment(in);
    // A slot's stamp has 24 bits, so one branch keeps the clock in that range and the other also
    // tries values no stamp can reach.
    const std::uint32_t unitClock = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF)
                                                     : in.ConsumeIntegral<std::uint32_t>();
    auto image = std::make_unique<DeviceImage>();
    const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
    image->store(0, bytes);

    MemoryMap map;
    map.select("V1.30");
    const std::uint8_t pointer = image->byte(map[MAP_HISTORY_PTR]);

    const std::vector<std::size_t> walk = HistoryWalkOrder(pointer);
    if (pointer == 0) {
        FUZZ_CHECK(walk.empty());
    } else {
        FUZZ_CHECK(walk.size() == kHistorySlots);
        int p = pointer;
        for (std::size_t slot : walk) {
            FUZZ_CHECK(slot >= 168 && slot <= 252 && slot + 4 <= DeviceImage::kSize);
            // The newest slot lies 4 below the pointer, and a step that would fall under 168 wraps
            // to 252: 172 gives 168, then 252. A pointer below the ring, such as 1, also starts at
            // 252.
            p = p - 4 < 168 ? 252 : p - 4;
            FUZZ_CHECK(slot == static_cast<std::size_t>(p));
        }
        // From a pointer on a slot, every slot once.
        if (pointer >= 168 && (pointer - 168) % 4 == 0)
            FUZZ_CHECK(std::set<std::size_t>(walk.begin(), walk.end()).size() == kHistorySlots);
    }

    const std::vector<EventRow> rows = HistoryRows(*image, map, unitClock, now);
    std::size_t next = 0;
    for (std::size_t slot : walk) {
        // Input too short to reach the code byte counts as code 0, so the slot must give no row.
        const std::uint8_t code = bytes.size() > slot + 3 ? bytes[slot + 3] : 0;
        // Skipped slots leave next alone, which is what keeps row numbers free of gaps.
        if (code == 0 || code == 255)
            continue;
        FUZZ_CHECK(next < rows.size());
        const EventRow& row = rows[next];
        FUZZ_CHECK(row.number == static_cast<int>(next) + 1);
        FUZZ_CHECK(row.slot == slot);
        FUZZ_CHECK(row.names == Names(code));
        FUZZ_CHECK(row.names == EventNames(code));
        const std::uint32_t stamp = image->byte(slot) | image->byte(slot + 1) << 8 | image->byte(slot + 2) << 16;
        // A stamp ahead of the unit clock counts the whole clock as elapsed: clock 300 with stamp
        // 500 gives 300, not a wrapped difference.
        const std::uint32_t elapsed = stamp > unitClock ? unitClock : unitClock - stamp;
        const CalendarTime t = EventTime(elapsed, now);
        FUZZ_CHECK(fuzzcal::IsRealMoment(t));
        FUZZ_CHECK(row.time == fuzzcal::Text(t));
        ++next;
    }
    // Catches surplus rows, including any returned for a zero pointer, whose walk is empty.
    FUZZ_CHECK(next == rows.size());
    return 0;
}
