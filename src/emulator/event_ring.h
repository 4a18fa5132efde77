#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::emulator {

struct FirmwareLayout;

// Records one event into the history ring of the unit's memory, as the firmware does:
// stamp and code go into the slot the history pointer names, and the pointer moves on to
// the next slot, from the last slot back to the first. A pointer that names no slot
// (0 before the first event, or anything a write left there) starts over at the first.
// Returns the offset of the slot written.
std::size_t RecordEvent(std::array<std::uint8_t, 256>& memory, std::uint32_t stamp, std::uint8_t code);
std::size_t RecordEvent(const FirmwareLayout& layout, std::array<std::uint8_t, 256>& memory, std::uint32_t stamp,
                        std::uint8_t code);

}  // namespace velmora::emulator
