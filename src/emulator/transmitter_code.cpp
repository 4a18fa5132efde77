#include "emulator/transmitter_code.h"

#include "velmora/build_constants.h"

namespace velmora::emulator {

namespace {

// The nonlinear function of the cipher as its datasheet prints it: the output for each of the
// 32 combinations of its five inputs, the first input the most significant.
constexpr std::array<std::uint8_t, 32> kNlf = {0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0,
                                               0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0};

// The register's taps into the nonlinear function, first input first, and its linear taps.
constexpr std::array<int, 5> kNlfTaps = {31, 26, 20, 9, 1};
constexpr int kLinearTap = 16;
constexpr int kCycles = 528;

int bitOf(std::uint32_t word, int n)
{
    return static_cast<int>((word >> n) & 1u);
}

int nlf(std::uint32_t state, int offset)
{
    int index = 0;
    for (int tap : kNlfTaps)
        index = index << 1 | bitOf(state, tap - offset);
    return kNlf[static_cast<std::size_t>(index)];
}

int keyBit(std::uint64_t key, int cycle)
{
    return static_cast<int>((key >> (cycle % 64)) & 1u);
}

void putLittleEndian(std::array<std::uint8_t, kTransmitterCodeBytes>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each transmitter is programmed with a key made from its serial and the manufacturer's key.
std::uint64_t transmitterKey(std::uint32_t serial)
{
    const auto half = [serial](std::uint8_t modifier) {
        return std::uint64_t{TransmitterDecrypt((serial & 0x0FFFFFFFu) | std::uint32_t{modifier & 0xFu} << 28,
                                                constants::ManufacturerKey)};
    };
    return half(constants::KeyModifierHigh) << 32 | half(constants::KeyModifierLow);
}

}  // namespace

std::uint32_t TransmitterEncrypt(std::uint32_t plain, std::uint64_t key)
{
    std::uint32_t state = plain;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const int in = nlf(state, 0) ^ bitOf(state, kLinearTap) ^ bitOf(state, 0) ^ keyBit(key, cycle);
        state = state >> 1 | static_cast<std::uint32_t>(in) << 31;
    }
    return state;
}

std::uint32_t TransmitterDecrypt(std::uint32_t hopping, std::uint64_t key)
{
    std::uint32_t state = hopping;
    for (int cycle = kCycles - 1; cycle >= 0; --cycle) {
        // The register as it stood before this cycle, shifted one place: every tap one lower,
        // and the bit that left at the bottom comes back from the top one.
        const int out = nlf(state, 1) ^ bitOf(state, kLinearTap - 1) ^ bitOf(state, 31) ^ keyBit(key, cycle);
        state = state << 1 | static_cast<std::uint32_t>(out);
    }
    return state;
}

std::array<std::uint8_t, kTransmitterCodeBytes> TransmitterCode(const TransmitterPress& press)
{
    const std::uint32_t serial = press.serial & 0x0FFFFFFFu;
    const std::uint32_t buttons = press.buttons & 0xFu;
    // A remote's hopping half carries 16 bits of counter and 12 of its serial; a token's carries
    // 24 bits of counter and 4 of its serial.
    std::uint32_t plain = buttons << 28 | (press.counter & 0xFFFFu);
    plain |= press.token ? (serial & 0xFu) << 24 | (press.counter & 0xFF0000u) : (serial & 0xFFFu) << 16;

    std::array<std::uint8_t, kTransmitterCodeBytes> code{};
    putLittleEndian(code, 0, TransmitterEncrypt(plain, transmitterKey(serial)));
    putLittleEndian(code, 4, serial | buttons << 28);
    return code;
}

}  // namespace velmora::emulator
