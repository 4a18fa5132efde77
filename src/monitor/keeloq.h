#pragma once

#include <cstdint>

namespace velmora {

// The KeeLoq block cipher: 32-bit blocks, 64-bit keys, 528 rounds of a nonlinear feedback
// shift register. Blocks and keys are little-endian integers of their byte arrays, so bit n
// here is bit n of the published algorithm.
std::uint32_t KeeLoqEncrypt(std::uint32_t block, std::uint64_t key);
std::uint32_t KeeLoqDecrypt(std::uint32_t block, std::uint64_t key);

// The key of one transmitter, derived from its 28-bit serial number and the manufacturer key:
// each half is the decryption of the serial with a 4-bit modifier in bits 28..31.
std::uint64_t DeriveDeviceKey(std::uint32_t serial28, std::uint64_t manufacturerKey,
                              std::uint8_t modifierLow, std::uint8_t modifierHigh);

}  // namespace velmora
