#include "emulator/event_ring.h"

#include "emulator/firmware_layout.h"

namespace velmora::emulator {

namespace {

bool namesSlot(std::size_t pointer)
{
    return pointer >= layout::kHistoryFirst && pointer <= layout::kHistoryLastSlot
           && (pointer - layout::kHistoryFirst) % layout::kEventLength == 0;
}

}  // namespace

std::size_t RecordEvent(std::array<std::uint8_t, 256>& memory, std::uint32_t stamp, std::uint8_t code)
{
    std::size_t slot = memory[layout::kHistoryPointer];
    if (!namesSlot(slot))
        slot = layout::kHistoryFirst;
    memory[slot] = static_cast<std::uint8_t>(stamp);
    memory[slot + 1] = static_cast<std::uint8_t>(stamp >> 8);
    memory[slot + 2] = static_cast<std::uint8_t>(stamp >> 16);
    memory[slot + 3] = code;
    const std::size_t next = slot + layout::kEventLength;
    memory[layout::kHistoryPointer] =
        static_cast<std::uint8_t>(next > layout::kHistoryLastSlot ? layout::kHistoryFirst : next);
    return slot;
}

}  // namespace velmora::emulator
