/*
 * Checks how single values are packed into the device image: access codes in a three-byte field,
 * pulse times in one byte, and the option flags in a 24-bit word. Code tests go both ways, from
 * raw bytes to text with CodeToText and from text to bytes with TextToCode, and then check that a
 * stored code survives the round trip. A known background value and the sentinels of GuardedImage
 * reveal writes outside the field.
 */
#include "settings/encodings.h"
#include "settings/guarded_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

using testing::GuardedImage;
using Field = std::array<std::uint8_t, 3>;

constexpr std::size_t kAt = 66;  // MAP_CODE_PROGRAM
// Non-zero, so that a stray zero written to a neighbouring byte is noticed too.
constexpr std::uint8_t kBackground = 0x77;

// Places raw bytes without going through TextToCode, so that reading is tested independently of
// writing.
void putField(DeviceImage& image, std::size_t offset, const Field& f)
{
    for (std::size_t i = 0; i < f.size(); ++i)
        image.setByte(offset + i, f[i]);
}

Field getField(const DeviceImage& image, std::size_t offset)
{
    return {image.byte(offset), image.byte(offset + 1), image.byte(offset + 2)};
}

// The digits are packed two to a byte, lowest pair first. The low half of the third byte is the
// fifth digit and its high half is the digit count. So 45 23 51 holds the value 12345 with count
// 5.
struct CodeToTextCase {
    Field field;
    std::string text;
};

class CodeToTextTest : public ::testing::TestWithParam<CodeToTextCase> {};

// The count sets a minimum width and never cuts digits: 07 00 30 gives "007", while 45 23 21 still
// gives "12345" despite a count of 2. Blank memory has count 15, hence ten zeros before FFFFF.
TEST_P(CodeToTextTest, FormatsValuePaddedToDigitCount)
{
    DeviceImage image;
    image.fill(kBackground);
    putField(image, kAt, GetParam().field);
    EXPECT_EQ(CodeToText(image, kAt), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeToTextTest,
    ::testing::Values(CodeToTextCase{{0x00, 0x00, 0x00}, "0"},       // value 0, count 0
                      CodeToTextCase{{0x00, 0x00, 0x10}, "0"},       // value 0, count 1
                      CodeToTextCase{{0x00, 0x00, 0x50}, "00000"},   // count keeps the zeros
                      CodeToTextCase{{0x45, 0x23, 0x51}, "12345"},   //
                      CodeToTextCase{{0x07, 0x00, 0x30}, "007"},     // leading zeros kept
                      CodeToTextCase{{0x34, 0x12, 0x00}, "1234"},    // count 0: value in full
                      CodeToTextCase{{0x45, 0x23, 0x21}, "12345"},   // more digits than count
                      CodeToTextCase{{0xEF, 0xCD, 0x0A}, "ACDEF"},   // upper case
                      CodeToTextCase{{0xFF, 0xFF, 0xFF}, "0000000000FFFFF"}));  // blank memory

// The text read back may differ from the text given, since dropped characters do not return and an
// empty code reads as "0".
struct TextToCodeCase {
    std::string text;
    Field field;
    std::string readBack;  // CodeToText of the stored field
};

class TextToCodeTest : public ::testing::TestWithParam<TextToCodeCase> {};

// The count is taken after non-digits are dropped: "1a2-3 4" keeps four digits and stores 34 12
// 40. The bytes directly before and after the field must keep the background.
TEST_P(TextToCodeTest, StoresDigitsAndCountOnly)
{
    const TextToCodeCase& c = GetParam();
    GuardedImage g;
    g.image.fill(kBackground);

    TextToCode(g.image, kAt, c.text);

    EXPECT_EQ(getField(g.image, kAt), c.field);
    EXPECT_EQ(g.image.byte(kAt - 1), kBackground);
    EXPECT_EQ(g.image.byte(kAt + 3), kBackground);
    EXPECT_EQ(CodeToText(g.image, kAt), c.readBack);
    EXPECT_TRUE(g.sentinelsIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextToCodeTest,
    ::testing::Values(TextToCodeCase{"", {0x00, 0x00, 0x00}, "0"},
                      TextToCodeCase{"00000", {0x00, 0x00, 0x50}, "00000"},
                      TextToCodeCase{"12345", {0x45, 0x23, 0x51}, "12345"},
                      TextToCodeCase{"99999", {0x99, 0x99, 0x59}, "99999"},
                      TextToCodeCase{"0012", {0x12, 0x00, 0x40}, "0012"},
                      TextToCodeCase{"9", {0x09, 0x00, 0x10}, "9"},
                      TextToCodeCase{"1a2-3 4", {0x34, 0x12, 0x40}, "1234"},      // non-digits dropped
                      TextToCodeCase{"1\xC4\x85" "2", {0x12, 0x00, 0x20}, "12"},  // "1ą2" in UTF-8
                      TextToCodeCase{"ABCDEF", {0x00, 0x00, 0x00}, "0"},          // hex letters too
                      TextToCodeCase{"000000000012345", {0x45, 0x23, 0xF1}, "000000000012345"}));

TEST(CodeFieldTest, TextOfEveryStoredFiveDigitCodeComesBackUnchanged)
{
    // A code read from the unit and written back must not change, whatever its digits.
    DeviceImage image;
    for (const Field f : {Field{0x00, 0x00, 0x50}, Field{0x01, 0x00, 0x50}, Field{0x90, 0x78, 0x56},
                          Field{0x00, 0x00, 0x20}}) {
        putField(image, kAt, f);
        const std::string text = CodeToText(image, kAt);
        // Clears the old field so that the comparison cannot succeed on bytes left over from
        // putField.
        image.fill(0);
        TextToCode(image, kAt, text);
        EXPECT_EQ(getField(image, kAt), f) << text;
    }
}

// The field takes three bytes, so at 254 its last byte would be 256, one past the end. Starting at
// 256 must throw even for a one-digit code.
TEST(CodeFieldTest, FieldBeyondTheImageThrows)
{
    GuardedImage g;
    EXPECT_THROW(CodeToText(g.image, 254), std::out_of_range);
    EXPECT_THROW(TextToCode(g.image, 254, "12345"), std::out_of_range);
    EXPECT_THROW(TextToCode(g.image, 256, "1"), std::out_of_range);
    EXPECT_TRUE(g.sentinelsIntact());
}

// The largest byte gives 255 * 200 = 51000 ms, so the result needs a type wider than the stored
// byte.
TEST(PulseTimeTest, CountsSteps200Ms)
{
    DeviceImage image;
    for (const auto& [stored, ms] : {std::pair{0, 0}, std::pair{1, 200}, std::pair{7, 1400}, std::pair{255, 51000}}) {
        image.setByte(58, static_cast<std::uint8_t>(stored));
        EXPECT_EQ(PulseTime(image, 58), ms) << stored;
    }
    EXPECT_THROW(PulseTime(image, 256), std::out_of_range);
}

TEST(OptionFlagsTest, MasksAreDisjointAndCoverTheWord)
{
    using namespace option_flags;
    const std::uint32_t masks[] = {ConfirmBySound, ConfirmByTurnSignals, TurnSignalShortDetectionOff,
                                   SequentialTurnSignals, SequenceContinuous, Rearming, LockAfterIgnition,
                                   AntiTheft, AntiTheftAuthorisation, AntiTheftIgnitionSignal, AntiHijack,
                                   AntiHijackAuthorisation, AntiHijackByDoorSwitch1, AntiHijackByDoorSwitch2,
                                   AuxChannelIsBoot, DoorSwitch1Plus, DoorSwitch2Plus, Unassigned};
    std::uint32_t seen = 0;
    for (std::uint32_t m : masks) {
        // Tested before the mask is merged, because afterwards the overlap could not be told
        // apart.
        EXPECT_EQ(seen & m, 0u) << std::hex << m;
        seen |= m;
    }
    EXPECT_EQ(seen, 0xFFFFFFu);
    // After the shift a two-bit field must sit at bit 0, where its largest value is 3.
    EXPECT_EQ(AntiTheftAuthorisation >> AntiTheftAuthorisationShift, 3u);
    EXPECT_EQ(AntiHijackAuthorisation >> AntiHijackAuthorisationShift, 3u);
}

}  // namespace
}  // namespace velmora
