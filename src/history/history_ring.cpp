/*
 * Turns the unit's event ring into numbered, dated rows, newest first, reading the image without
 * changing it.
 */
#include "history/history_ring.h"

#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "history/event_names.h"

namespace velmora {

std::vector<std::size_t> HistoryWalkOrder(std::uint8_t historyPointer)
{
    std::vector<std::size_t> order;
    if (historyPointer == 0)
        return order;
    // Signed, because a small pointer takes the subtraction below zero: 3 gives -1, which wraps to
    // 252.
    int p = historyPointer;
    for (std::size_t step = 0; step < kHistorySlots; ++step) {
        p -= static_cast<int>(kEventRecordLength);
        // With pointer 172 the walk gives 168, 252, 248 and so on down to 172, 22 slots in all.
        if (p < static_cast<int>(kHistoryFirst))
            p = static_cast<int>(kHistoryLastSlot);
        order.push_back(static_cast<std::size_t>(p));
    }
    return order;
}

std::vector<EventRow> HistoryRows(const DeviceImage& image, const MemoryMap& map, std::uint32_t unitClock,
                                  const CalendarTime& now)
{
    std::vector<EventRow> rows;
    int number = 1;
    for (std::size_t slot : HistoryWalkOrder(image.byte(map[MAP_HISTORY_PTR]))) {
        const std::uint8_t code = image.byte(slot + 3);
        if (code == 0 || code == 255)
            continue;
        const std::uint32_t stamp = image.word24(slot);
        // With the counter at 1000, stamp 940 gives 60 minutes, while stamp 1200 gives 1000.
        const std::uint32_t elapsed = stamp > unitClock ? unitClock : unitClock - stamp;
        rows.push_back({number++, EventTimeText(EventTime(elapsed, now)), EventNames(code), slot});
    }
    return rows;
}

}  // namespace velmora
