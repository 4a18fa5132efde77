#pragma once

#include "history/event_time.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class DeviceImage;
class MemoryMap;

// The unit's event ring: 22 slots of 4 bytes (24-bit stamp in minutes, code) from 168 to
// 255. The unit writes the slot the history pointer names and moves the pointer on.
inline constexpr std::size_t kHistoryFirst = 168;
inline constexpr std::size_t kHistoryLastSlot = 252;
inline constexpr std::size_t kHistoryEnd = 256;
inline constexpr std::size_t kHistorySlots = 22;
inline constexpr std::size_t kEventRecordLength = 4;

// One row of the event list.
struct EventRow {
    int number = 0;      // from 1, without gaps
    std::string time;    // EventTimeText of the estimated moment
    std::string names;   // EventNames of the code (UTF-8)
    std::size_t slot = 0;  // offset of the slot the row comes from

    bool operator==(const EventRow&) const = default;
};

// The slots in the order of the walk, newest first: from the pointer backwards, stepping 4
// bytes at a time and continuing at the last slot whenever a step falls below the first.
// A pointer off the slot grid follows the same rule. Empty for pointer 0 (no history).
std::vector<std::size_t> HistoryWalkOrder(std::uint8_t historyPointer);

// The rows of the event list for the ring in `image` (pointer at MAP_HISTORY_PTR), dated
// against the unit's minute counter `unitClock` and the PC's `now`. Slots whose code is 0
// or 255 are empty and use no row number. A stamp later than the counter (the counter has
// started over since) is dated as if it were made when the counter stood at 0.
std::vector<EventRow> HistoryRows(const DeviceImage& image, const MemoryMap& map, std::uint32_t unitClock,
                                  const CalendarTime& now);

}  // namespace velmora
