/*
 * Runs the check of four codes over a table of code sets and compares whether a set is refused,
 * for what reason, and which code gets the focus. A set may have several faults, and the rows pin
 * which one is reported first.
 */
#include "settings/code_checks.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using R = CodeRefusal::Reason;
using K = CodeKind;

struct Case {
    CodeTexts codes;
    bool refused;
    R reason;
    K focus;
};

TEST(CodeChecks, FirstFaultInOrder)
{
    // Equality comes before zeros: three codes of "00000" give CodesEqual. Exactly five zeros
    // count as AllZeros, so "0000" and "000000" pass. Codes are compared as text: "12" and "012"
    // differ, while two empty ones are equal.
    const Case cases[] = {
        {{"1", "2", "3", "4"}, false, {}, {}},
        {{"5", "2", "5", "5"}, true, R::CodesEqual, K::AntiHijack},
        {{"5", "2", "3", "5"}, true, R::CodesEqual, K::AntiTheft},
        {{"5", "5", "3", "4"}, true, R::CodesEqual, K::Emergency},
        {{"1", "2", "3", "3"}, true, R::CodesEqual, K::AntiHijack},
        {{"1", "2", "2", "4"}, true, R::CodesEqual, K::AntiHijack},
        {{"1", "2", "3", "2"}, true, R::CodesEqual, K::AntiTheft},
        {{"00000", "00000", "3", "4"}, true, R::CodesEqual, K::Emergency},
        {{"1", "00000", "00000", "00000"}, true, R::CodesEqual, K::AntiHijack},
        {{"1", "2", "00000", "4"}, true, R::AllZeros, K::AntiHijack},
        {{"1", "00000", "3", "00000x"}, true, R::AllZeros, K::Emergency},
        {{"0000", "000000", "0", ""}, false, {}, {}},
        {{"", "", "3", "4"}, true, R::CodesEqual, K::Emergency},
        {{"12", "012", "0012", "00012"}, false, {}, {}},
    };
    for (const Case& k : cases) {
        const auto refusal = CheckCodes(k.codes);
        ASSERT_EQ(refusal.has_value(), k.refused) << k.codes.program << "/" << k.codes.emergency;
        if (refusal) {
            EXPECT_EQ(refusal->reason, k.reason) << k.codes.program << "/" << k.codes.emergency;
            EXPECT_EQ(refusal->focus, k.focus) << k.codes.program << "/" << k.codes.emergency;
        }
    }
}

}  // namespace
}  // namespace velmora
