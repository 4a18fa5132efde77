/*
 * Checks how a password goes from typed text to stored bytes and how the two are compared.
 * PasswordBytes turns text into Windows-1250 bytes, ScramblePassword XORs those bytes with the
 * key, and PasswordMatches takes stored scrambled bytes together with plain typed text.
 */
#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "velmora/build_constants.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Taking unsigned char lets values above 0x7F be listed without narrowing, and appending one at a
// time keeps zero bytes.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (unsigned char b : list)
        out.append(static_cast<char>(b));
    return out;
}

TEST(ScramblePassword, XorsEveryByteWithEachKeyByteInTurn)
{
    // The key bytes fold to 0xF0, so each byte comes out XORed with 0xF0.
    const PasswordKeyTable key = {0x11, 0x22, 0x44, 0x88, 0x01, 0x02, 0x04, 0x08};
    // The first four key bytes XOR to 0xFF and the last four to 0x0F, which gives 0xF0. So 0x61
    // becomes 0x91, and 0xF0 becomes a zero byte that must not end the result.
    EXPECT_EQ(ScramblePassword(bytes({0x61, 0x62, 0x00, 0xF0, 0xFF}), key), bytes({0x91, 0x92, 0xF0, 0x00, 0x0F}));
    EXPECT_EQ(ScramblePassword(QByteArray(), key), QByteArray());
}

TEST(ScramblePassword, AppliedTwiceGivesEveryByteBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QByteArray scrambled = ScramblePassword(all);
    EXPECT_EQ(scrambled.size(), all.size());
    EXPECT_EQ(ScramblePassword(scrambled), all);
    // Leaving out the key must mean the same as passing constants::PasswordKey.
    EXPECT_EQ(scrambled, ScramblePassword(all, constants::PasswordKey));
}

TEST(PasswordMatches, ComparesByteForByteOverTheWholeLength)
{
    const QByteArray stored = ScramblePassword(QByteArrayLiteral("Tajne1"));
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("Tajne1")));
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("tajne1")));
    // One character too few and one too many are both refused, so neither side may be compared as
    // a mere prefix.
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("Tajne")));
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("Tajne12")));
    EXPECT_TRUE(PasswordMatches(QByteArray(), QString()));
    EXPECT_FALSE(PasswordMatches(QByteArray(), QStringLiteral("a")));
}

struct TextCase {
    const char* name;
    QString text;
    QByteArray expected;
};

class PasswordBytesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PasswordBytesTest, UsesWindows1250)
{
    EXPECT_EQ(PasswordBytes(GetParam().text), GetParam().expected);
}

// A character with no Windows-1250 byte becomes one question mark. The emoji takes two UTF-16
// units yet also gives a single mark, so the text must be converted by code point.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordBytesTest,
    ::testing::Values(
        TextCase{"Ascii", QStringLiteral("Abc 19#~"), QByteArrayLiteral("Abc 19#~")},
        TextCase{"PolishSmall", QStringLiteral("ąćęłńóśźż"), bytes({0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF})},
        TextCase{"PolishCapital", QStringLiteral("ĄĆĘŁŃÓŚŹŻ"), bytes({0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF})},
        TextCase{"OtherCentralEuropean", QStringLiteral("€Šé×ß˙"), bytes({0x80, 0x8A, 0xE9, 0xD7, 0xDF, 0xFF})},
        // Latin-1 letters that Windows-1250 does not have must not take a Polish letter's byte.
        TextCase{"Latin1NotIn1250", QStringLiteral("¹³¼"), QByteArrayLiteral("???")},
        TextCase{"ZeroCharacter", QString(QChar(0)) + u'x', bytes({0x00, 'x'})},
        TextCase{"OutsideTheCodePage", QStringLiteral("日😀a"), QByteArrayLiteral("??a")}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
