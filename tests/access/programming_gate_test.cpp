/*
 * Runs EnterProgrammingMode with a simulated unit and checks both its outcome and the exact
 * sequence of what the user sees. GateFixture supplies a status query that may refresh the unit
 * state, and it gathers boxes, status texts and the mode change in one log. The tables then pin
 * which refusal wins when several apply, that a report fetched during the call replaces older
 * state, and that the password comparison handles arbitrary bytes.
 */
#include "access/programming_gate.h"

#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "monitor/status_report.h"
#include "support/fake_dialogs.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velmora {
namespace {

using testing::FakeDialogs;

// Boxes, status texts and the mode change in the order they happened.
class RecordingView final : public ProgrammingGateView {
public:
    // Holds a reference to the fixture's log, so view events and dialog boxes land in one list and
    // their relative order can be checked.
    explicit RecordingView(QStringList& log) : log_(log) {}
    void showStatus(const QString& text, StatusTone tone) override
    {
        // A tone not expected by these tests is logged as other, so it fails the comparison with
        // the expected log instead of passing unnoticed.
        const QString name = tone == StatusTone::Error         ? QStringLiteral("error")
                             : tone == StatusTone::Information ? QStringLiteral("information")
                                                               : QStringLiteral("other");
        log_ << QStringLiteral("status %1: %2").arg(name, text);
    }
    void enterProgrammingMode() override { log_ << QStringLiteral("enter"); }

private:
    QStringList& log_;
};

class GateFixture {
public:
    GateFixture()
    {
        // The callback captures this and writes to the fixture's own log, so a copied or moved
        // fixture would still log into the original.
        dialogs.onMessage = [this](const FakeDialogs::Shown& s) {
            const QString icon = s.icon == Dialogs::Icon::Warning ? QStringLiteral("warning") : QStringLiteral("other");
            log << QStringLiteral("box %1 %2: %3").arg(icon, s.title, s.text);
        };
    }

    // The typed text is plain while stored is scrambled. The state member changes only inside the
    // query, and only when the unit answers, so the gate has to look at it after the query to see
    // the reported values.
    UnitOutcome run(bool answers, const UnitState& reported, const QString& typed, const QByteArray& stored)
    {
        const auto sendStatus = [&] {
            ++statusQueries;
            // The status report refreshes the state while the command waits.
            if (answers)
                state = reported;
            return answers;
        };
        return EnterProgrammingMode(sendStatus, state, typed, stored, dialogs, view);
    }

    // Declared before view, which is initialised with a reference to it.
    QStringList log;
    FakeDialogs dialogs;
    RecordingView view{log};
    UnitState state;
    int statusQueries = 0;
};

// The expected entries repeat the formats written above: a status line is the tone and the text, a
// box is the icon, title and text.
const QString kNoAnswer = QStringLiteral("status error: Błąd odczytu z urządzenia");
const QString kWrong = QStringLiteral("box warning Ostrzeżenie: Hasło niepoprawne.");
// Here the status line comes before the box. The two lock refusals further down use the opposite
// order, and because whole lists are compared, swapping the calls fails the test.
const QStringList kArmed = {
    QStringLiteral("status error: Alarm w stanie uzbrojonym. Tryb programowania niemożliwy."),
    QStringLiteral("box warning Ostrzeżenie: Nie można wejść do trybu programatora,\n gdy alarm jest w stanie uzbrojonym."),
};
const QStringList kService = {
    QStringLiteral("status error: Alarm w stanie serwisowym. Tryb programowania niemożliwy."),
    QStringLiteral("box warning Ostrzeżenie: Nie można wejść do trybu programatora,\n gdy alarm jest w stanie serwisowym."),
};
const QStringList kAntiTheft = {
    QStringLiteral("box warning Ostrzeżenie: Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\n"
                   "Autoryzuj blokadę antykradzieżową"),
    QStringLiteral("status error: Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy."),
};
const QStringList kAntiHijack = {
    QStringLiteral("box warning Ostrzeżenie: Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\n"
                   "Autoryzuj blokadę antynapadową"),
    QStringLiteral("status error: Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy."),
};
// The mode change comes first, followed by an empty status text with the information tone.
const QStringList kEntered = {QStringLiteral("enter"), QStringLiteral("status information: ")};

constexpr UnitState kIdle{};
constexpr UnitState kArmedState{.armed = true};
constexpr UnitState kServiceState{.service = true};
constexpr UnitState kAntiTheftState{.antiTheftUnauthorised = true};
constexpr UnitState kAntiHijackState{.antiHijackUnauthorised = true};
// With all four flags set, the outcome reveals which check is made first.
constexpr UnitState kEverything{true, true, true, true};

struct GateCase {
    const char* name;
    bool answers;
    // Takes effect only when answers is true; otherwise the state keeps its default values.
    UnitState reported;
    QString typed;
    UnitOutcome result;
    QStringList log;
};

class GateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTable, ShowsExactlyTheMessagesOfTheFirstRefusal)
{
    const GateCase& c = GetParam();
    GateFixture f;
    // Built the way a real stored password is: encoded to Windows-1250 first, then scrambled.
    const QByteArray stored = ScramblePassword(PasswordBytes(QStringLiteral("Tajne")));

    EXPECT_EQ(f.run(c.answers, c.reported, c.typed, stored), c.result);
    EXPECT_EQ(f.log, c.log);
    // One query per attempt, even when the password turns out to be wrong.
    EXPECT_EQ(f.statusQueries, 1);
}

// Together the cases fix the order of checks: answer, password, armed, service, anti-theft,
// anti-hijack. With all flags set, a wrong password gives WrongPassword and the right one gives
// Armed. Clearing armed gives Service, and clearing service as well gives AntiTheftLock.
INSTANTIATE_TEST_SUITE_P(
    Cases, GateTable,
    ::testing::Values(
        GateCase{"NoAnswer", false, kIdle, QStringLiteral("Tajne"), UnitOutcome::NoAnswer, {kNoAnswer}},
        // The password is not even compared when the unit does not answer.
        GateCase{"NoAnswerWrongPassword", false, kIdle, QStringLiteral("zle"), UnitOutcome::NoAnswer, {kNoAnswer}},
        GateCase{"WrongPassword", true, kIdle, QStringLiteral("zle"), UnitOutcome::WrongPassword, {kWrong}},
        GateCase{"WrongCase", true, kIdle, QStringLiteral("tajne"), UnitOutcome::WrongPassword, {kWrong}},
        GateCase{"Prefix", true, kIdle, QStringLiteral("Tajn"), UnitOutcome::WrongPassword, {kWrong}},
        GateCase{"WrongPasswordOnRefusedUnit", true, kEverything, QStringLiteral("zle"), UnitOutcome::WrongPassword,
                 {kWrong}},
        GateCase{"Armed", true, kArmedState, QStringLiteral("Tajne"), UnitOutcome::Armed, kArmed},
        GateCase{"Service", true, kServiceState, QStringLiteral("Tajne"), UnitOutcome::Service, kService},
        GateCase{"ArmedAndService", true, UnitState{.armed = true, .service = true}, QStringLiteral("Tajne"),
                 UnitOutcome::Armed, kArmed},
        GateCase{"EverythingAtOnce", true, kEverything, QStringLiteral("Tajne"), UnitOutcome::Armed, kArmed},
        GateCase{"ServiceAndLocks", true, UnitState{false, true, true, true}, QStringLiteral("Tajne"),
                 UnitOutcome::Service, kService},
        GateCase{"AntiTheft", true, kAntiTheftState, QStringLiteral("Tajne"), UnitOutcome::AntiTheftLock, kAntiTheft},
        GateCase{"BothLocks", true, UnitState{false, false, true, true}, QStringLiteral("Tajne"),
                 UnitOutcome::AntiTheftLock, kAntiTheft},
        GateCase{"AntiHijack", true, kAntiHijackState, QStringLiteral("Tajne"), UnitOutcome::AntiHijackLock,
                 kAntiHijack},
        GateCase{"Passes", true, kIdle, QStringLiteral("Tajne"), UnitOutcome::Done, kEntered}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(ProgrammingGate, JudgesTheStateTheFreshReportBrought)
{
    GateFixture f;
    f.state = kArmedState;  // what an earlier report said
    // The idle report overrides the armed state set above, so entry succeeds. An empty typed text
    // matches empty stored bytes, which keeps the password out of this test.
    EXPECT_EQ(f.run(true, kIdle, QString(), QByteArray()), UnitOutcome::Done);

    GateFixture g;
    // The reverse direction: the state starts idle and only the new report brings the service flag
    // that refuses entry.
    EXPECT_EQ(g.run(true, kServiceState, QString(), QByteArray()), UnitOutcome::Service);
}

struct PasswordCase {
    const char* name;
    // Holds the bytes before scrambling, already in Windows-1250.
    QByteArray plain;
    QString typed;
};

class GatePasswords : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(GatePasswords, AnyStoredBytesCompareByteForByte)
{
    GateFixture f;
    EXPECT_EQ(f.run(true, kIdle, GetParam().typed, ScramblePassword(GetParam().plain)), UnitOutcome::Done);
    EXPECT_EQ(f.log, kEntered);
}

// The explicit lengths matter: 5 keeps the zero byte after the a, where a plain C string would
// stop. On the typed side arg puts a zero character at the same place. The bytes BF F3 B3 followed
// by w are the Windows-1250 form of the Polish word typed beside them.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatePasswords,
    ::testing::Values(PasswordCase{"Empty", QByteArray(), QString()},
                      PasswordCase{"ZeroAndNonLetters", QByteArray("a\0#7 ", 5), QString(QStringLiteral("a%1#7 ")).arg(QChar(0))},
                      PasswordCase{"PolishLetters", QByteArray("\xBF\xF3\xB3w", 4), QStringLiteral("żółw")}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
