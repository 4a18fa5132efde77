#pragma once

#include <array>
#include <cstdint>

namespace velmora::emulator {

// What a remote or a token sends when a button is pressed, as the unit's radio hears it: the
// hopping half encrypted with the transmitter's own key, then the fixed half (serial and
// buttons). The transmitters are the unit's world, not the application's: the cipher and the
// layout here are written from the transmitters' datasheet, so that a mistake in the
// application's decoding shows up against them.
struct TransmitterPress {
    std::uint32_t serial = 0;  // 28 bits
    std::uint32_t counter = 0;
    std::uint8_t buttons = 0;  // 4 bits
    bool token = false;
};

inline constexpr std::size_t kTransmitterCodeBytes = 8;
std::array<std::uint8_t, kTransmitterCodeBytes> TransmitterCode(const TransmitterPress& press);

// The cipher itself, for the emulator's tests.
std::uint32_t TransmitterEncrypt(std::uint32_t plain, std::uint64_t key);
std::uint32_t TransmitterDecrypt(std::uint32_t hopping, std::uint64_t key);

}  // namespace velmora::emulator
