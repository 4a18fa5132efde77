// Refusals as values: what the logic returns names the refusal, carries the texts of its box and
// its status line and says which comes first; the window's way of showing one keeps that order.
#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "access/programming_gate.h"
#include "guards/layout_refusal.h"
#include "monitor/status_report.h"
#include "settings/memory_map.h"
#include "support/fake_dialogs.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velmora {
namespace {

using testing::FakeDialogs;

// What the window shows for a refusal, in order: "box: text" and "status: text".
QStringList Shown(const Refusal& refusal)
{
    QStringList log;
    FakeDialogs dialogs;
    dialogs.onMessage = [&log](const FakeDialogs::Shown& s) {
        EXPECT_EQ(s.icon, Dialogs::Icon::Warning);
        EXPECT_EQ(s.title, kWarningTitle);
        log << QStringLiteral("box: ") + s.text;
    };
    ShowRefusal(refusal, dialogs, [&log](const QString& text, StatusTone tone) {
        EXPECT_EQ(tone, StatusTone::Error);
        log << QStringLiteral("status: ") + text;
    });
    return log;
}

// The window's order follows the value: box first, status first, or one of the two alone.
TEST(RefusalValue, TheWindowShowsBoxAndStatusLineInTheOrderTheValueGives)
{
    const QString box = QStringLiteral("Pole!\nDruga linia");
    const QString status = QStringLiteral("Linia stanu.");
    EXPECT_EQ(Shown({UnitOutcome::Armed, box, status, true}), (QStringList{"box: " + box, "status: " + status}));
    EXPECT_EQ(Shown({UnitOutcome::Armed, box, status, false}), (QStringList{"status: " + status, "box: " + box}));
    EXPECT_EQ(Shown({UnitOutcome::WrongPassword, box, QString(), true}), (QStringList{"box: " + box}));
    EXPECT_EQ(Shown({UnitOutcome::NoAnswer, QString(), status, false}), (QStringList{"status: " + status}));
}

UnitState StateWith(UnitCondition condition)
{
    UnitState s;
    s.armed = condition == UnitCondition::Armed;
    s.service = condition == UnitCondition::Service;
    s.antiTheftUnauthorised = condition == UnitCondition::AntiTheftLock;
    s.antiHijackUnauthorised = condition == UnitCondition::AntiHijackLock;
    return s;
}

// Every refusal of the guards' table, as a value: named by its outcome, with the table's texts
// and the table's order of box and status line.
TEST(RefusalValue, StateRefusalsKeepTheTablesTextsAndOrder)
{
    const UnitOperation operations[] = {
        UnitOperation::Read,         UnitOperation::Write,        UnitOperation::EnterProgramming,
        UnitOperation::ListHistory,  UnitOperation::ClearHistory, UnitOperation::TeachRemotes,
        UnitOperation::TeachTokens,  UnitOperation::EraseRemotes, UnitOperation::EraseTokens,
    };
    int refusals = 0;
    for (const UnitOperation op : operations) {
        for (const UnitCondition condition : kUnitConditions) {
            const bool answered = condition != UnitCondition::NoAnswer;
            const std::optional<UnitRefusal> table = RefusalOf(op, condition);
            const std::optional<Refusal> value = StateRefusal(op, answered, StateWith(condition));
            ASSERT_EQ(value.has_value(), table.has_value())
                << static_cast<int>(op) << "/" << static_cast<int>(condition);
            if (!value)
                continue;
            ++refusals;
            EXPECT_EQ(value->id, OutcomeOf(condition));
            EXPECT_EQ(value->box, table->box);
            EXPECT_EQ(value->status, table->status);
            EXPECT_EQ(value->boxFirst, table->boxFirst);
        }
    }
    EXPECT_GT(refusals, 20);
    EXPECT_FALSE(StateRefusal(UnitOperation::Write, true, UnitState{}));
}

// The refusals the logic hands the window, by what each is known to show today.
TEST(RefusalValue, EachRefusalNamesItselfAndKeepsItsOrder)
{
    MemoryMap map;
    map.select("V1.61");
    EXPECT_FALSE(LayoutRefusal(map, QStringLiteral("Zapis nie jest możliwy")));
    map.select("V9.99");
    const std::optional<Refusal> layout = LayoutRefusal(map, QStringLiteral("Zapis nie jest możliwy"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->id, UnitOutcome::NoLayout);
    EXPECT_EQ(Shown(*layout),
              (QStringList{"box: Nieznany układ pamięci centrali (oprogramowanie V9.99)!\nZapis nie jest możliwy",
                           "status: Nieznany układ pamięci (V9.99). Zapis nie jest możliwy."}));

    const QByteArray stored = ScramblePassword(PasswordBytes(QStringLiteral("Tajne")));
    const auto answering = [] { return true; };
    const auto silent = [] { return false; };
    EXPECT_FALSE(ProgrammingRefusal(answering, UnitState{}, QStringLiteral("Tajne"), stored));
    UnitState armed;
    armed.armed = true;
    const std::optional<Refusal> refusedArmed = ProgrammingRefusal(answering, armed, QStringLiteral("Tajne"), stored);
    ASSERT_TRUE(refusedArmed);
    EXPECT_EQ(refusedArmed->id, UnitOutcome::Armed);
    EXPECT_FALSE(refusedArmed->boxFirst);
    // A wrong password on a refused unit: the password's refusal alone.
    const std::optional<Refusal> wrong = ProgrammingRefusal(answering, armed, QStringLiteral("zle"), stored);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->id, UnitOutcome::WrongPassword);
    EXPECT_EQ(Shown(*wrong), (QStringList{"box: Hasło niepoprawne."}));

    const std::optional<Refusal> noAnswer = ProgrammingRefusal(silent, UnitState{}, QString(), stored);
    ASSERT_TRUE(noAnswer);
    EXPECT_EQ(noAnswer->id, UnitOutcome::NoAnswer);
    EXPECT_EQ(Shown(*noAnswer), (QStringList{"status: Błąd odczytu z urządzenia"}));

    const Refusal codes =
        CodesRefusal(CodeRefusal{CodeRefusal::Reason::CodesEqual, CodeKind::Program});
    EXPECT_EQ(codes.id, UnitOutcome::CodesRefused);
    EXPECT_EQ(Shown(codes), (QStringList{"box: " + CodeRefusalText(CodeRefusal::Reason::CodesEqual)}));
}

}  // namespace
}  // namespace velmora
