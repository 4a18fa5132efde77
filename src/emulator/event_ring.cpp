/*
 * Appends events to a ring whose write position lives in the same memory image: a call reads the
 * pointer, fills that slot and stores the next.
 */
#include "emulator/event_ring.h"

#include "emulator/firmware_layout.h"

namespace velmora::emulator {

namespace {

bool namesSlot(const FirmwareLayout& l, std::size_t pointer)
{
    // The remainder rejects offsets inside a record: with historyFirst 168, 172 passes but 170
    // does not.
    return pointer >= l.historyFirst && pointer <= l.historyLastSlot
           && (pointer - l.historyFirst) % layout::kEventLength == 0;
}

}  // namespace

std::size_t RecordEvent(std::array<std::uint8_t, 256>& memory, std::uint32_t stamp, std::uint8_t code)
{
    return RecordEvent(kLayoutV130, memory, stamp, code);
}

std::size_t RecordEvent(const FirmwareLayout& l, std::array<std::uint8_t, 256>& memory, std::uint32_t stamp,
                        std::uint8_t code)
{
    std::size_t slot = memory[l.historyPointer];
    if (!namesSlot(l, slot))
        slot = l.historyFirst;
    // Low byte first, stamp bits above 24 dropped: 150001 (0x0249F1) is stored as F1 49 02.
    memory[slot] = static_cast<std::uint8_t>(stamp);
    memory[slot + 1] = static_cast<std::uint8_t>(stamp >> 8);
    memory[slot + 2] = static_cast<std::uint8_t>(stamp >> 16);
    memory[slot + 3] = code;
    const std::size_t next = slot + layout::kEventLength;
    // Compared before narrowing: after slot 252 next is 256, which a byte would turn into 0.
    memory[l.historyPointer] = static_cast<std::uint8_t>(next > l.historyLastSlot ? l.historyFirst : next);
    return slot;
}

}  // namespace velmora::emulator
