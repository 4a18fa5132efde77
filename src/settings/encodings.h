#pragma once

#include "settings/device_image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// A pulse-time byte counts 200 ms steps.
inline constexpr int kPulseStepMs = 200;

// The byte at offset, in milliseconds.
int PulseTime(const DeviceImage& image, std::size_t offset);

// The text of the 3-byte CodeField at offset: its 20-bit value in upper-case hexadecimal
// (one digit per decimal digit of the code), left-padded with '0' to the stored digit count.
std::string CodeToText(const DeviceImage& image, std::size_t offset);
// Stores the decimal digits of text (everything else dropped) into the CodeField at offset.
void TextToCode(DeviceImage& image, std::size_t offset, std::string_view text);

// OptionFlags bits (24-bit word at MAP_FLAGS and MAP_FLAGS_COPY).
namespace option_flags {
inline constexpr std::uint32_t ConfirmBySound = 0x1;
inline constexpr std::uint32_t ConfirmByTurnSignals = 0x2;
inline constexpr std::uint32_t TurnSignalShortDetectionOff = 0x4;
inline constexpr std::uint32_t SequentialTurnSignals = 0x8;
inline constexpr std::uint32_t SequenceContinuous = 0x10;
inline constexpr std::uint32_t Rearming = 0x20;
inline constexpr std::uint32_t LockAfterIgnition = 0x40;
inline constexpr std::uint32_t AntiTheft = 0x80;
inline constexpr std::uint32_t AntiTheftAuthorisation = 0x300;  // 1..3 = item 0..2, 0 = none
inline constexpr int AntiTheftAuthorisationShift = 8;
inline constexpr std::uint32_t AntiTheftIgnitionSignal = 0x400;
inline constexpr std::uint32_t AntiHijack = 0x800;
inline constexpr std::uint32_t AntiHijackAuthorisation = 0x3000;  // 1..3 = item 0..2, 0 = none
inline constexpr int AntiHijackAuthorisationShift = 12;
inline constexpr std::uint32_t AntiHijackByDoorSwitch1 = 0x4000;
inline constexpr std::uint32_t AntiHijackByDoorSwitch2 = 0x8000;
inline constexpr std::uint32_t AuxChannelIsBoot = 0x10000;
inline constexpr std::uint32_t DoorSwitch1Plus = 0x20000;
inline constexpr std::uint32_t DoorSwitch2Plus = 0x40000;
inline constexpr std::uint32_t Unassigned = 0xF80000;  // carried through unchanged
}  // namespace option_flags

}  // namespace velmora
