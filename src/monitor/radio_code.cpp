/*
 * Converts between the eight radio code bytes of a status report and their decoded fields. Both
 * directions read the serial first, because the KeeLoq key is derived from it together with the
 * manufacturer key. The serial therefore travels in plain form beside the encrypted block.
 */
#include "monitor/radio_code.h"

#include "monitor/keeloq.h"

namespace velmora {

namespace {

namespace layout = radio_code_layout;

// Keeps bits 0..27; the top nibble of the fixed part carries the buttons and would otherwise
// change the derived key.
constexpr std::uint32_t kSerialMask = 0x0FFFFFFFu;

// Bytes 78 56 34 12 (hex) give 0x12345678, whatever the byte order of the machine.
std::uint32_t ReadLittleEndian32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16
           | std::uint32_t{p[3]} << 24;
}

void WriteLittleEndian32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t KeyFor(std::uint32_t serial, const RadioKeys& keys)
{
    return DeriveDeviceKey(serial, keys.manufacturerKey, keys.modifierLow, keys.modifierHigh);
}

}  // namespace

void DecodeRadioCode(const std::uint8_t* b, ReceivedCode& code, const RadioKeys& keys)
{
    const std::uint32_t serial = ReadLittleEndian32(b + layout::kSerialByte) & kSerialMask;
    const std::uint32_t plain = KeeLoqDecrypt(ReadLittleEndian32(b + layout::kEncryptedByte), KeyFor(serial, keys));

    code.recognised = (b[layout::kFlagsByte] & layout::kRecognised) != 0;
    code.fromRemote = (b[layout::kSourceByte] & layout::kFromRemote) != 0;
    code.fromToken = (b[layout::kSourceByte] & layout::kFromToken) != 0;
    code.serial = serial;
    code.counter = plain & 0xFFFFu;
    // Only a token has counter bits here; in a remote's block bits 16..23 belong to the serial.
    if (code.fromToken)
        code.counter |= plain & 0xFF0000u;
}

std::array<std::uint8_t, layout::kCodeBytes> EncodeRadioCode(const TransmitterPress& press, const RadioKeys& keys)
{
    const std::uint32_t serial = press.serial & kSerialMask;
    const std::uint32_t buttons = press.buttons & 0xFu;

    // With counter 0x1234, buttons 1 and serial 0x0ABCDEF a remote's block becomes 0x1DEF1234. A
    // token with counter 0x561234 gives 0x1F561234.
    std::uint32_t plain = (press.counter & 0xFFFFu) | buttons << 28;
    if (press.token)
        plain |= (press.counter & 0xFF0000u) | (serial & 0xFu) << 24;
    else
        plain |= (serial & 0xFFFu) << 16;

    std::array<std::uint8_t, layout::kCodeBytes> bytes{};
    WriteLittleEndian32(bytes.data(), KeeLoqEncrypt(plain, KeyFor(serial, keys)));
    WriteLittleEndian32(bytes.data() + 4, serial | buttons << 28);
    return bytes;
}

}  // namespace velmora
