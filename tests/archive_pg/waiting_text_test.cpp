/*
 * Checks WaitingText against a table of counts, where zero and negative counts give an empty text
 * and the others a Polish sentence in the right plural form.
 */
#include "archive/archive_waiting.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace velmora::archive {
namespace {

struct WaitingCase {
    int count;
    const char* text;
};

// gtest finds this by argument-dependent lookup and prints the count in its messages; without it
// the struct would show as raw bytes.
void PrintTo(const WaitingCase& c, std::ostream* os)
{
    *os << c.count;
}

class WaitingTextTest : public ::testing::TestWithParam<WaitingCase> {};

TEST_P(WaitingTextTest, SaysTheCountWithItsPolishPluralForm)
{
    EXPECT_EQ(WaitingText(GetParam().count), QString::fromUtf8(GetParam().text));
}

// The table covers three forms: 1 alone takes "wpis czeka", a last digit of 2 to 4 takes "wpisy
// czekają", and the rest take "wpisów czeka". Endings 12 to 14 belong to the last form, so 112
// differs from 104 and 22, and 21 does not follow 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, WaitingTextTest,
    ::testing::Values(WaitingCase{0, ""}, WaitingCase{-3, ""},
                      WaitingCase{1, "Archiwum: 1 wpis czeka na wysłanie"},
                      WaitingCase{2, "Archiwum: 2 wpisy czekają na wysłanie"},
                      WaitingCase{3, "Archiwum: 3 wpisy czekają na wysłanie"},
                      WaitingCase{4, "Archiwum: 4 wpisy czekają na wysłanie"},
                      WaitingCase{5, "Archiwum: 5 wpisów czeka na wysłanie"},
                      WaitingCase{11, "Archiwum: 11 wpisów czeka na wysłanie"},
                      WaitingCase{12, "Archiwum: 12 wpisów czeka na wysłanie"},
                      WaitingCase{14, "Archiwum: 14 wpisów czeka na wysłanie"},
                      WaitingCase{21, "Archiwum: 21 wpisów czeka na wysłanie"},
                      WaitingCase{22, "Archiwum: 22 wpisy czekają na wysłanie"},
                      WaitingCase{104, "Archiwum: 104 wpisy czekają na wysłanie"},
                      WaitingCase{112, "Archiwum: 112 wpisów czeka na wysłanie"},
                      WaitingCase{1000, "Archiwum: 1000 wpisów czeka na wysłanie"}),
    [](const ::testing::TestParamInfo<WaitingCase>& info) {
        const int count = info.param.count;
        // A test name may not hold a minus sign, so -3 becomes "Minus3".
        return count < 0 ? "Minus" + std::to_string(-count) : "Count" + std::to_string(count);
    });

}  // namespace
}  // namespace velmora::archive
