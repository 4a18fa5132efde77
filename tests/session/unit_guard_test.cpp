/*
 * Holds the expected answer of the unit guard for each pairing of operation and condition, and
 * checks the guard against it. A parameterised test takes one row at a time and asks twice: once
 * about the bare condition, once about a unit in that condition alone, so both ways of asking must
 * agree. Other tests check that the rows are complete and in enum order, which condition wins when
 * several hold, and which outcome each condition maps to. The name arrays, the enum values and the
 * row order depend on each other, so a new operation or condition has to be added to all of them
 * together.
 */
#include "guards/unit_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Op = UnitOperation;
using Cond = UnitCondition;

// One cell of the table; an empty status means the condition does not stop the operation.
struct Cell {
    Op op;
    Cond condition;
    const char* status;
    // May be empty although the operation is refused: the NoAnswer rows expect a status line and
    // an empty box text.
    const char* box;
    // Compared only in rows that refuse, like the box text. It differs by operation as well as by
    // condition: an armed unit gives true for Write and false for Read.
    bool boxFirst;
};

// Shared by the NoAnswer rows of all operations except Write, which has its own text.
constexpr const char* kReadError = "Błąd odczytu z urządzenia";
// The lock texts serve both Write and EnterProgramming, so entering programming mode on a locked
// unit is refused with the wording for a write.
constexpr const char* kAntiTheftStatus = "Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.";
constexpr const char* kAntiTheftBox =
    "Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antykradzieżową";
constexpr const char* kAntiHijackStatus = "Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.";
constexpr const char* kAntiHijackBox =
    "Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antynapadową";

// Every operation in every condition.
const std::vector<Cell> kTable = {
    {Op::Read, Cond::NoAnswer, kReadError, "", false},
    {Op::Read, Cond::Armed, "Alarm w stanie uzbrojonym. Odczyt nie jest możliwy.",
     "Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy", false},
    {Op::Read, Cond::Service, "Alarm w stanie serwisowym. Odczyt nie jest możliwy.",
     "Alarm w stanie serwisowym!\nOdczyt nie jest możliwy", false},
    {Op::Read, Cond::AntiTheftLock, "", "", false},
    {Op::Read, Cond::AntiHijackLock, "", "", false},

    {Op::Write, Cond::NoAnswer, "Błąd zapisu do urządzenia", "", false},
    {Op::Write, Cond::Armed, "Alarm w stanie uzbrojonym. Zapis nie jest możliwy.",
     "Alarm w stanie uzbrojonym!\nZapis nie jest możliwy", true},
    {Op::Write, Cond::Service, "Alarm w stanie serwisowym. Zapis nie jest możliwy.",
     "Alarm w stanie serwisowym!\nZapis nie jest możliwy", true},
    {Op::Write, Cond::AntiTheftLock, kAntiTheftStatus, kAntiTheftBox, true},
    {Op::Write, Cond::AntiHijackLock, kAntiHijackStatus, kAntiHijackBox, true},

    {Op::EnterProgramming, Cond::NoAnswer, kReadError, "", false},
    {Op::EnterProgramming, Cond::Armed, "Alarm w stanie uzbrojonym. Tryb programowania niemożliwy.",
     "Nie można wejść do trybu programatora,\n gdy alarm jest w stanie uzbrojonym.", false},
    {Op::EnterProgramming, Cond::Service, "Alarm w stanie serwisowym. Tryb programowania niemożliwy.",
     "Nie można wejść do trybu programatora,\n gdy alarm jest w stanie serwisowym.", false},
    {Op::EnterProgramming, Cond::AntiTheftLock, kAntiTheftStatus, kAntiTheftBox, true},
    {Op::EnterProgramming, Cond::AntiHijackLock, kAntiHijackStatus, kAntiHijackBox, true},

    {Op::ListHistory, Cond::NoAnswer, kReadError, "", false},
    {Op::ListHistory, Cond::Armed, "", "", false},
    {Op::ListHistory, Cond::Service, "", "", false},
    {Op::ListHistory, Cond::AntiTheftLock, "", "", false},
    {Op::ListHistory, Cond::AntiHijackLock, "", "", false},

    {Op::ClearHistory, Cond::NoAnswer, kReadError, "", false},
    {Op::ClearHistory, Cond::Armed, "Alarm w stanie uzbrojonym. Skasowanie historii niemożliwe.",
     "Nie można skasować historii,\ngdy alarm jest w stanie uzbrojonym.", false},
    {Op::ClearHistory, Cond::Service, "Alarm w stanie serwisowym. Skasowanie historii niemożliwe.",
     "Nie można skasować historii,\ngdy alarm jest w stanie serwisowym.", false},
    {Op::ClearHistory, Cond::AntiTheftLock, "", "", false},
    {Op::ClearHistory, Cond::AntiHijackLock, "", "", false},

    {Op::TeachRemotes, Cond::NoAnswer, kReadError, "", false},
    {Op::TeachRemotes, Cond::Armed, "Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe.",
     "Nie można programować pilotów,\ngdy alarm jest w stanie uzbrojonym.", false},
    {Op::TeachRemotes, Cond::Service, "", "", false},
    {Op::TeachRemotes, Cond::AntiTheftLock, "", "", false},
    {Op::TeachRemotes, Cond::AntiHijackLock, "", "", false},

    {Op::TeachTokens, Cond::NoAnswer, kReadError, "", false},
    {Op::TeachTokens, Cond::Armed, "Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe.",
     "Nie można programować tokenów,\ngdy alarm jest w stanie uzbrojonym.", false},
    {Op::TeachTokens, Cond::Service, "", "", false},
    {Op::TeachTokens, Cond::AntiTheftLock, "", "", false},
    {Op::TeachTokens, Cond::AntiHijackLock, "", "", false},

    {Op::EraseRemotes, Cond::NoAnswer, kReadError, "", false},
    {Op::EraseRemotes, Cond::Armed, "Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe.",
     "Nie można skasować pilotów,\ngdy alarm jest w stanie uzbrojonym.", false},
    {Op::EraseRemotes, Cond::Service, "", "", false},
    {Op::EraseRemotes, Cond::AntiTheftLock, "", "", false},
    {Op::EraseRemotes, Cond::AntiHijackLock, "", "", false},

    {Op::EraseTokens, Cond::NoAnswer, kReadError, "", false},
    {Op::EraseTokens, Cond::Armed, "Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe.",
     "Nie można skasować tokenów,\ngdy alarm jest w stanie uzbrojonym.", false},
    {Op::EraseTokens, Cond::Service, "", "", false},
    {Op::EraseTokens, Cond::AntiTheftLock, "", "", false},
    {Op::EraseTokens, Cond::AntiHijackLock, "", "", false},
};

// Indexed by the integer value of the operation, so the order must be that of the enum;
// EnterProgramming has to be 2. The array's length also serves as the number of operations in the
// tests below.
const char* const kOpNames[] = {"Read", "Write", "EnterProgramming", "ListHistory", "ClearHistory",
                                "TeachRemotes", "TeachTokens", "EraseRemotes", "EraseTokens"};
const char* const kConditionNames[] = {"NoAnswer", "Armed", "Service", "AntiTheftLock", "AntiHijackLock"};

// GoogleTest needs parameter names that are unique and made of letters, digits and underscores.
// Joining the two names gives that as long as no pair occurs twice: the row for Write and Service
// becomes Write_Service.
std::string CellName(const Cell& c)
{
    return std::string(kOpNames[static_cast<int>(c.op)]) + "_" + kConditionNames[static_cast<int>(c.condition)];
}

// Builds a unit in which the given condition is the sole one that holds, so no other condition can
// decide the judgement.
UnitConditions Only(Cond c)
{
    UnitConditions u;
    // The one inverted flag: silence is the absence of an answer. NoAnswer gives all flags false,
    // while Armed gives answered and armed both true.
    u.answered = c != Cond::NoAnswer;
    u.armed = c == Cond::Armed;
    u.service = c == Cond::Service;
    u.antiTheftUnauthorised = c == Cond::AntiTheftLock;
    u.antiHijackUnauthorised = c == Cond::AntiHijackLock;
    return u;
}

class GuardCell : public ::testing::TestWithParam<Cell> {};

TEST_P(GuardCell, RefusesAsTheTableSays)
{
    const Cell& c = GetParam();
    const std::optional<UnitRefusal> refusal = RefusalOf(c.op, c.condition);
    // The unit in this condition alone is judged by the same cell.
    const std::optional<UnitRefusal> judged = JudgeOperation(c.op, Only(c.condition));
    // An empty status expects no refusal at all, so the test ends here; there is no refusal whose
    // fields could be compared.
    if (QString::fromUtf8(c.status).isEmpty()) {
        EXPECT_FALSE(refusal.has_value());
        EXPECT_FALSE(judged.has_value());
        return;
    }
    // ASSERT rather than EXPECT, because it leaves the test on failure and the lines below
    // dereference the optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->condition, c.condition);
    // The expected texts hold Polish letters as UTF-8 bytes, so they are decoded before being
    // compared with a QString.
    EXPECT_EQ(refusal->status, QString::fromUtf8(c.status));
    EXPECT_EQ(refusal->box, QString::fromUtf8(c.box));
    EXPECT_EQ(refusal->boxFirst, c.boxFirst);
    ASSERT_TRUE(judged.has_value());
    EXPECT_EQ(judged->status, refusal->status);
}

INSTANTIATE_TEST_SUITE_P(Table, GuardCell, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return CellName(info.param); });

TEST(UnitGuard, TheTableHasEveryCell)
{
    // Nine operations times five conditions make 45 rows.
    EXPECT_EQ(kTable.size(), std::size(kOpNames) * std::size(kConditionNames));
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        // Rows are grouped by operation, with the conditions cycling inside each group. Row 7 must
        // be operation 7 / 5 = 1, Write, and condition 7 % 5 = 2, Service. A missing, repeated or
        // swapped row breaks this even when the total is right.
        EXPECT_EQ(static_cast<std::size_t>(kTable[i].op), i / std::size(kConditionNames)) << i;
        EXPECT_EQ(static_cast<std::size_t>(kTable[i].condition), i % std::size(kConditionNames)) << i;
    }
}

TEST(UnitGuard, AUnitThatAnswersInNoConditionIsRefusedNothing)
{
    // NoAnswer refuses each operation in the table, so this passes only if a default
    // UnitConditions counts as answered.
    for (int op = 0; op < static_cast<int>(std::size(kOpNames)); ++op)
        EXPECT_FALSE(JudgeOperation(static_cast<Op>(op), UnitConditions{}).has_value()) << kOpNames[op];
}

// The first condition in table order that refuses decides: no answer before any state, armed
// before service, service before the locks, the anti-theft lock before the anti-hijack lock.
TEST(UnitGuard, TheFirstConditionThatRefusesDecides)
{
    // The first flag is answered, so false here makes all five conditions hold at once. Write is
    // used because each of its cells refuses; clearing the current winner must then reveal the
    // next one.
    UnitConditions all{false, true, true, true, true};
    EXPECT_EQ(JudgeOperation(Op::Write, all)->condition, Cond::NoAnswer);
    all.answered = true;
    EXPECT_EQ(JudgeOperation(Op::Write, all)->condition, Cond::Armed);
    all.armed = false;
    EXPECT_EQ(JudgeOperation(Op::Write, all)->condition, Cond::Service);
    all.service = false;
    EXPECT_EQ(JudgeOperation(Op::Write, all)->condition, Cond::AntiTheftLock);
    all.antiTheftUnauthorised = false;
    EXPECT_EQ(JudgeOperation(Op::Write, all)->condition, Cond::AntiHijackLock);
}

// A condition that does not stop an operation lets a later one decide.
TEST(UnitGuard, AConditionThatDoesNotRefuseLetsTheNextDecide)
{
    // Of the two conditions set, only Armed refuses TeachRemotes.
    const UnitConditions serviceAndArmed{true, true, true, false, false};
    EXPECT_EQ(JudgeOperation(Op::TeachRemotes, serviceAndArmed)->condition, Cond::Armed);
    const UnitConditions serviceAndLock{true, false, true, true, false};
    // Two conditions hold, yet neither stops EraseTokens, so the result is empty.
    EXPECT_FALSE(JudgeOperation(Op::EraseTokens, serviceAndLock).has_value());
    // The same unit with another operation: both Service and the anti-theft lock refuse
    // EnterProgramming, and Service comes earlier.
    EXPECT_EQ(JudgeOperation(Op::EnterProgramming, serviceAndLock)->condition, Cond::Service);
}

// Keeps the mapping one to one, so a caller that gets only the outcome can still tell which
// condition refused.
TEST(UnitGuard, EachConditionHasItsOutcome)
{
    EXPECT_EQ(OutcomeOf(Cond::NoAnswer), UnitOutcome::NoAnswer);
    EXPECT_EQ(OutcomeOf(Cond::Armed), UnitOutcome::Armed);
    EXPECT_EQ(OutcomeOf(Cond::Service), UnitOutcome::Service);
    EXPECT_EQ(OutcomeOf(Cond::AntiTheftLock), UnitOutcome::AntiTheftLock);
    EXPECT_EQ(OutcomeOf(Cond::AntiHijackLock), UnitOutcome::AntiHijackLock);
}

}  // namespace
}  // namespace velmora
