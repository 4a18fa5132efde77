#include "monitor/keeloq.h"

namespace velmora {

namespace {

constexpr int kRounds = 528;
// Truth table of the five-input nonlinear function, indexed by its inputs as bits 4..0.
constexpr std::uint32_t kNonlinearFunction = 0x3A5C742E;

constexpr std::uint32_t Bit(std::uint32_t value, int n)
{
    return (value >> n) & 1u;
}

constexpr std::uint32_t Nonlinear(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                  std::uint32_t e)
{
    return Bit(kNonlinearFunction, static_cast<int>(a << 4 | b << 3 | c << 2 | d << 1 | e));
}

constexpr std::uint32_t KeyBit(std::uint64_t key, int n)
{
    return static_cast<std::uint32_t>(key >> (n & 63)) & 1u;
}

}  // namespace

std::uint32_t KeeLoqEncrypt(std::uint32_t block, std::uint64_t key)
{
    std::uint32_t y = block;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t feedback = Nonlinear(Bit(y, 31), Bit(y, 26), Bit(y, 20), Bit(y, 9), Bit(y, 1))
                                       ^ Bit(y, 16) ^ Bit(y, 0) ^ KeyBit(key, round);
        y = (y >> 1) | (feedback << 31);
    }
    return y;
}

// Undoes the encryption rounds last to first: after a round the register is shifted right by
// one, so every tap sits one position lower, and the bit that fell out at position 0 is the
// one to recover. Round r used key bit r mod 64; the last round (527) used bit 15.
std::uint32_t KeeLoqDecrypt(std::uint32_t block, std::uint64_t key)
{
    std::uint32_t y = block;
    for (int step = 0; step < kRounds; ++step) {
        const int round = kRounds - 1 - step;
        const std::uint32_t lost = Nonlinear(Bit(y, 30), Bit(y, 25), Bit(y, 19), Bit(y, 8), Bit(y, 0))
                                   ^ Bit(y, 15) ^ Bit(y, 31) ^ KeyBit(key, round);
        y = (y << 1) | lost;
    }
    return y;
}

std::uint64_t DeriveDeviceKey(std::uint32_t serial28, std::uint64_t manufacturerKey,
                              std::uint8_t modifierLow, std::uint8_t modifierHigh)
{
    const std::uint32_t serial = serial28 & 0x0FFFFFFFu;
    const std::uint32_t low = KeeLoqDecrypt(serial | std::uint32_t{modifierLow & 0xFu} << 28, manufacturerKey);
    const std::uint32_t high = KeeLoqDecrypt(serial | std::uint32_t{modifierHigh & 0xFu} << 28, manufacturerKey);
    return std::uint64_t{high} << 32 | low;
}

}  // namespace velmora
