#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "velmora/build_constants.h"

namespace velmora {

// The last radio code a status report carried.
struct ReceivedCode {
    std::uint32_t serial = 0;   // 28 bits
    std::uint32_t counter = 0;  // 16 bits from a remote, 24 bits from a token
    bool recognised = false;    // the unit knows the transmitter as taught
    bool fromRemote = false;
    bool fromToken = false;

    bool operator==(const ReceivedCode&) const = default;
};

// The secrets the transmitters of the system are made with.
struct RadioKeys {
    std::uint64_t manufacturerKey = constants::ManufacturerKey;
    std::uint8_t modifierLow = constants::KeyModifierLow;
    std::uint8_t modifierHigh = constants::KeyModifierHigh;
};

// Where the radio code sits in a status report (data bytes, report ID not counted).
namespace radio_code_layout {
inline constexpr std::size_t kFlagsByte = 13;
inline constexpr std::uint8_t kCodeAttached = 0x10;
inline constexpr std::uint8_t kRecognised = 0x20;
inline constexpr std::uint8_t kWeakBattery = 0x80;
inline constexpr std::size_t kSourceByte = 14;
inline constexpr std::uint8_t kButtons = 0x0F;
inline constexpr std::uint8_t kFromRemote = 0x30;
inline constexpr std::uint8_t kFromToken = 0x80;
inline constexpr std::size_t kEncryptedByte = 15;  // 4 bytes, little-endian
inline constexpr std::size_t kSerialByte = 19;     // 28 bits in 4 bytes, little-endian
inline constexpr std::size_t kCodeBytes = 8;
// A report must hold this many bytes for its radio code to be read.
inline constexpr std::size_t kEnd = kSerialByte + 4;
}  // namespace radio_code_layout

// Decrypts the code in b[15..22] with the transmitter's derived key and fills every field of
// code. The unit's verdict (recognised) is taken as it is; nothing here checks it.
// b holds the report's data bytes, at least radio_code_layout::kEnd of them.
void DecodeRadioCode(const std::uint8_t* b, ReceivedCode& code, const RadioKeys& keys = {});

// One press of a transmitter, as the emulated unit's radio hears it.
struct TransmitterPress {
    std::uint32_t serial = 0;   // 28 bits; higher bits are dropped
    std::uint32_t counter = 0;  // a remote sends bits 0..15, a token bits 0..23
    std::uint8_t buttons = 0;   // bits 0..3: buttons 1..4
    bool token = false;
};

// The inverse of DecodeRadioCode for the emulated transmitters: report bytes 15..22.
//
// Plain block, as a real hopping-code encoder lays it out:
//   bits 0..15   counter bits 0..15
//   bits 16..27  remote: the low 12 bits of the serial (a discrimination value the receiver
//                can compare after decrypting); token: bits 16..23 are counter bits 16..23
//                and bits 24..27 the low 4 bits of the serial
//   bits 28..31  the buttons pressed
// Fixed part (bytes 19..22): the 28-bit serial, with the buttons again in the high nibble of
// byte 22, which receivers ignore when they read the serial.
std::array<std::uint8_t, radio_code_layout::kCodeBytes> EncodeRadioCode(const TransmitterPress& press,
                                                                        const RadioKeys& keys = {});

}  // namespace velmora
