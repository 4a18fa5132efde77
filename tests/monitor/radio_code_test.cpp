/*
 * Checks the radio code decoder and encoder against each other and against blocks built by hand.
 * The decoding tests place eight code bytes at 15..22 of a report, with flags in byte 13 and the
 * transmitter kind in byte 14, and compare the ReceivedCode that comes out. A round trip alone
 * would miss a mistake made the same way on both sides, so some tests call the KeeLoq functions
 * directly to choose or read the plain block. All but the last test pass fixed keys.
 */
#include "monitor/keeloq.h"
#include "monitor/radio_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {
namespace {

// Passed explicitly so that the results do not depend on the keys of the build.
constexpr RadioKeys kKeys{0x0123456789ABCDEF, 0x3, 0xA};

using Report = std::array<std::uint8_t, 64>;

// Bytes 15..18 of the result hold the encrypted block and 19..22 the fixed part in clear. Bytes
// not set here are zero.
Report ReportWith(std::uint8_t flags, std::uint8_t source, const std::array<std::uint8_t, 8>& code)
{
    Report b{};
    b[0] = 0x84;
    b[13] = flags;
    b[14] = source;
    std::copy(code.begin(), code.end(), b.begin() + 15);
    return b;
}

// A report whose encrypted block decrypts to `plain` for the transmitter with `serial`.
Report ReportWithPlainBlock(std::uint32_t serial, std::uint32_t plain, std::uint8_t source)
{
    // The device key depends on the serial, so the decoder has to read the serial from the clear
    // half before it can decrypt the other one.
    const std::uint32_t cipher = KeeLoqEncrypt(plain, DeriveDeviceKey(serial, kKeys.manufacturerKey,
                                                                      kKeys.modifierLow, kKeys.modifierHigh));
    std::array<std::uint8_t, 8> code{};
    // Both words go in least significant byte first: serial 0x1234567 becomes 67 45 23 01 in
    // report bytes 19..22.
    for (int i = 0; i < 4; ++i) {
        code[i] = static_cast<std::uint8_t>(cipher >> (8 * i));
        code[4 + i] = static_cast<std::uint8_t>(serial >> (8 * i));
    }
    return ReportWith(0x10, source, code);
}

TEST(DecodeRadioCode, ReadsSerialAndCounterOfARemote)
{
    // The button takes the top four bits of the fixed part, 0x10A1B2C3 here, so reading back
    // 0x0A1B2C3 shows that the button is masked out of the serial.
    const TransmitterPress press{0x0A1B2C3, 0x4321, 0x1, false};
    const Report b = ReportWith(0x30, 0x11, EncodeRadioCode(press, kKeys));
    ReceivedCode code;
    DecodeRadioCode(b.data(), code, kKeys);
    EXPECT_EQ(code, (ReceivedCode{0x0A1B2C3, 0x4321, true, true, false}));
}

TEST(DecodeRadioCode, ReadsTheWideCounterOfAToken)
{
    // The counter needs 24 bits. If it were cut to the 16 bits of a remote, it would come back as
    // 0xCDEF.
    const TransmitterPress press{0x0FEDCBA, 0xABCDEF, 0x0, true};
    const Report b = ReportWith(0x10, 0x80, EncodeRadioCode(press, kKeys));
    ReceivedCode code;
    DecodeRadioCode(b.data(), code, kKeys);
    EXPECT_EQ(code, (ReceivedCode{0x0FEDCBA, 0xABCDEF, false, false, true}));
}

// Bits 16..31 of the plain block belong to the counter only for tokens.
TEST(DecodeRadioCode, CounterWidthFollowsTheTransmitterKind)
{
    struct Case {
        std::uint8_t source;
        std::uint32_t plain;
        std::uint32_t counter;
    };
    // 0x5A5A1234 gives 0x1234 for a remote and 0x5A1234 for a token, whose top byte is dropped as
    // well. Source 0xB0 has both remote and token bits and still gets the wide counter, while 0x00
    // has neither and gets the narrow one.
    constexpr Case cases[] = {
        {0x10, 0xFFFFFFFF, 0xFFFF},   {0x20, 0xFFFFFFFF, 0xFFFF}, {0x30, 0x5A5A1234, 0x1234},
        {0x80, 0xFFFFFFFF, 0xFFFFFF}, {0x80, 0x5A5A1234, 0x5A1234}, {0xB0, 0xF0ABCDEF, 0xABCDEF},
        {0x00, 0xFFFFFFFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        const Report b = ReportWithPlainBlock(0x1234567, c.plain, c.source);
        ReceivedCode code;
        DecodeRadioCode(b.data(), code, kKeys);
        EXPECT_EQ(code.counter, c.counter) << std::hex << "source " << int(c.source) << " plain " << c.plain;
        if (!(c.source & 0x80)) {
            EXPECT_LE(code.counter, 65535u);
        }
    }
}

TEST(DecodeRadioCode, FlagsComeFromBytes13And14)
{
    struct Case {
        std::uint8_t flags, source;
        bool recognised, fromRemote, fromToken;
    };
    // Bit 0x20 of the flags means recognised, either of 0x10 and 0x20 in the source means remote,
    // and 0x80 means token. The last row sets every flag except 0x20 and none of the three source
    // bits, so neighbouring bits must not leak in.
    constexpr Case cases[] = {
        {0x10, 0x00, false, false, false}, {0x30, 0x10, true, true, false}, {0x10, 0x20, false, true, false},
        {0x30, 0x80, true, false, true},   {0xF0, 0xBF, true, true, true},  {0xDF, 0x4F, false, false, false},
    };
    for (const Case& c : cases) {
        const Report b = ReportWith(c.flags, c.source, EncodeRadioCode({0x123, 7, 0, false}, kKeys));
        ReceivedCode code;
        DecodeRadioCode(b.data(), code, kKeys);
        EXPECT_EQ(code.recognised, c.recognised) << std::hex << int(c.flags) << ' ' << int(c.source);
        EXPECT_EQ(code.fromRemote, c.fromRemote) << std::hex << int(c.flags) << ' ' << int(c.source);
        EXPECT_EQ(code.fromToken, c.fromToken) << std::hex << int(c.flags) << ' ' << int(c.source);
    }
}

TEST(DecodeRadioCode, HighNibbleOfByte22ChangesNothing)
{
    const Report plain = ReportWith(0x30, 0x10, EncodeRadioCode({0x7654321, 0xBEEF, 0x0, false}, kKeys));
    ReceivedCode reference;
    DecodeRadioCode(plain.data(), reference, kKeys);
    // The loop only compares codes with this reference, so it has to be right first; two equally
    // wrong results would also match.
    ASSERT_EQ(reference.serial, 0x7654321u);
    ASSERT_EQ(reference.counter, 0xBEEFu);
    for (int nibble = 1; nibble < 16; ++nibble) {
        Report b = plain;
        // The button is 0, so byte 22 starts as 0x07 and the OR gives 0x17 up to 0xF7. If the
        // nibble reached the serial, the derived key and with it the counter would change too.
        b[22] = static_cast<std::uint8_t>(b[22] | nibble << 4);
        ReceivedCode code;
        DecodeRadioCode(b.data(), code, kKeys);
        EXPECT_EQ(code, reference) << "nibble " << nibble;
    }
}

TEST(DecodeRadioCode, OverwritesEveryFieldOfTheLastCode)
{
    const Report b = ReportWith(0x10, 0x00, EncodeRadioCode({0x0000001, 0x0002, 0x0, false}, kKeys));
    // Every field starts at a value the report must change, so one that the decoder fails to write
    // is noticed.
    ReceivedCode code{0xFFFFFFFF, 0xFFFFFFFF, true, true, true};
    DecodeRadioCode(b.data(), code, kKeys);
    EXPECT_EQ(code, (ReceivedCode{0x0000001, 0x0002, false, false, false}));
}

TEST(DecodeRadioCode, UsesTheKeyOfTheTransmitter)
{
    const Report b = ReportWith(0x10, 0x10, EncodeRadioCode({0x1234567, 0x0102, 0x0, false}, kKeys));
    ReceivedCode right;
    DecodeRadioCode(b.data(), right, kKeys);
    ReceivedCode wrong;
    // One flipped bit in the manufacturer key is enough to spoil the counter. The serial is not
    // compared, because it is sent unencrypted.
    DecodeRadioCode(b.data(), wrong, RadioKeys{kKeys.manufacturerKey ^ 1, kKeys.modifierLow, kKeys.modifierHigh});
    EXPECT_EQ(right.counter, 0x0102u);
    EXPECT_NE(wrong.counter, 0x0102u);
}

TEST(EncodeRadioCode, LaysOutThePlainBlockAndFixedPart)
{
    struct Case {
        TransmitterPress press;
        std::uint32_t plain;
        std::uint32_t fixed;
    };
    // In the first row the plain block is button 5, serial bits 0x123, then counter 0x5678. In the
    // token row the counter keeps 24 bits, 0x345678, which leaves room for only the lowest serial
    // digit, 3, below button 9.
    const Case cases[] = {
        {{0x0ABC123, 0x12345678, 0x5, false}, 0x51235678, 0x50ABC123},  // remote: serial's low 12 bits in 16..27
        {{0x0ABC123, 0x12345678, 0x9, true}, 0x93345678, 0x90ABC123},   // token: counter bits 16..23
        {{0xFFFFFFFF, 0, 0xF0, false}, 0x0FFF0000, 0x0FFFFFFF},         // extra serial and button bits dropped
    };
    for (const Case& c : cases) {
        const auto bytes = EncodeRadioCode(c.press, kKeys);
        // The top byte is widened first, because shifting a promoted int by 24 could reach the
        // sign bit.
        const std::uint32_t cipher = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
        const std::uint32_t fixed = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | std::uint32_t{bytes[7]} << 24;
        const std::uint64_t key = DeriveDeviceKey(c.press.serial, kKeys.manufacturerKey, kKeys.modifierLow,
                                                  kKeys.modifierHigh);
        EXPECT_EQ(KeeLoqDecrypt(cipher, key), c.plain) << std::hex << c.press.serial;
        EXPECT_EQ(fixed, c.fixed) << std::hex << c.press.serial;
    }
}

// Neither call names any keys, so the serial and counter survive only if both functions default to
// the same ones.
TEST(EncodeRadioCode, DefaultsToTheBuildKeys)
{
    const Report b = ReportWith(0x10, 0x80, EncodeRadioCode({0x0C0FFEE, 0x00A5A5A5, 0x0, true}));
    ReceivedCode code;
    DecodeRadioCode(b.data(), code);
    EXPECT_EQ(code.serial, 0x0C0FFEEu);
    EXPECT_EQ(code.counter, 0xA5A5A5u);
}

}  // namespace
}  // namespace velmora
