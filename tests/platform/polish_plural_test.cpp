/*
 * Checks the choice among the three forms a Polish noun takes after a number. A table of counts
 * runs through PolishCount, which puts the number in front of the word, and a plain test covers
 * PolishPlural and PolishPluralForm, which give the word or the form alone.
 */
#include "platform/polish_plural.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct PluralCase {
    long long count;
    const char* expected;
};

class PolishCountTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PolishCountTest, TakesTheFormThatGoesWithTheNumber)
{
    const PluralCase c = GetParam();
    EXPECT_EQ(PolishCount(c.count, QStringLiteral("sekunda"), QStringLiteral("sekundy"), QStringLiteral("sekund")),
              QString::fromUtf8(c.expected));
}

// Just 1 takes the singular; 21 and 101 do not. A last digit of 2 to 4 takes the second form, as
// in 22 and 104, unless the number ends in 12 to 14, as 112 does. A negative count keeps its sign
// and goes by its magnitude.
INSTANTIATE_TEST_SUITE_P(Seconds, PolishCountTest,
                         ::testing::Values(PluralCase{0, "0 sekund"}, PluralCase{1, "1 sekunda"},
                                           PluralCase{2, "2 sekundy"}, PluralCase{3, "3 sekundy"},
                                           PluralCase{4, "4 sekundy"}, PluralCase{5, "5 sekund"},
                                           PluralCase{10, "10 sekund"}, PluralCase{11, "11 sekund"},
                                           PluralCase{12, "12 sekund"}, PluralCase{14, "14 sekund"},
                                           PluralCase{21, "21 sekund"}, PluralCase{22, "22 sekundy"},
                                           PluralCase{25, "25 sekund"}, PluralCase{101, "101 sekund"},
                                           PluralCase{104, "104 sekundy"}, PluralCase{112, "112 sekund"},
                                           PluralCase{1000, "1000 sekund"}, PluralCase{-2, "-2 sekundy"}));

TEST(PolishPlural, GivesTheWordAlone)
{
    EXPECT_EQ(PolishPlural(1, QStringLiteral("centrali"), QStringLiteral("central"), QStringLiteral("central")),
              QStringLiteral("centrali"));
    EXPECT_EQ(PolishPlural(3, QStringLiteral("bajt"), QStringLiteral("bajty"), QStringLiteral("bajtów")),
              QStringLiteral("bajty"));
    EXPECT_EQ(PolishPluralForm(256), PluralForm::Many);
}

}  // namespace
}  // namespace velmora
