/*
 * Runs whole teaching sessions against the emulated unit on virtual time and checks what they
 * leave behind. A test first schedules button presses, then calls teach, which returns only when
 * the run has ended; the presses fire while it waits. Afterwards the unit's command log, its
 * memory, the session's image, the status lines and the beeps are compared with what the run
 * should have produced. The parameterized suites repeat the same checks for remotes and tokens,
 * whose tables differ in place and record length.
 */
#include "remotes_rig.h"

#include "emulator/emulated_transmitter.h"
#include "link/command_report.h"
#include "remotes/teach_records.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using emulator::EmulatedTransmitter;

// Button 3 only: a taught remote's buttons 1 and 2 would arm and disarm the emulated alarm.
constexpr std::uint8_t kButton3 = 0x04;

// Schedules presses, starts runs and checks records for the suites below. Scheduling must come
// before teach, since nothing else can be queued from the test body while the run is going on.
class TeachTest : public RemotesRig {
protected:
    // Presses t ms of virtual time from now.
    void pressAt(int ms, EmulatedTransmitter& t)
    {
        // The transmitter is held by reference because a press moves its counter on, and the tests
        // read that counter afterwards. It must therefore stay alive and in place until the run is
        // over.
        time.singleShot(ms, &unit, [this, &t] { unit.press(t, kButton3); });
    }
    void at(int ms, std::function<void()> fn) { time.singleShot(ms, &unit, std::move(fn)); }

    // For runs expected to go through; tests of a refusal or a missing answer call session.teach
    // themselves, as this helper fails on any outcome but Done.
    TeachingResult teach(RecordKind kind)
    {
        TeachingResult result;
        EXPECT_EQ(session.teach(kind, &result), UnitOutcome::Done);
        return result;
    }

    static std::string Row(int k, const EmulatedTransmitter& t, std::uint32_t counter)
    {
        return RowPrefix(k) + DescribeRecord(t.serial, counter);
    }

    // Tells records from erases by length: a record is 6 or 7 bytes, while an erase covers four
    // slots at once, 24 bytes for remotes and 28 for tokens.
    int recordWrites() const
    {
        const std::vector<emulator::WireEntry> all = writes();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [](const emulator::WireEntry& e) { return e.length() < 24; }));
    }

    // Checks the record in both places, the session's image and the unit's own memory, so a write
    // that reached only one of them shows. The offset must also lie on the kind's side of the
    // token table's start.
    void expectRecord(std::size_t offset, RecordKind kind, const EmulatedTransmitter& t, std::uint32_t counter) const
    {
        const std::size_t tokenTable = TokenTable(map()).start;
        EXPECT_EQ(ReadRecord(image(), offset, tokenTable), (Record{t.serial, counter})) << "image at " << offset;
        DeviceImage unitImage;
        // Copying the unit's memory into an image lets the same ReadRecord decode both sides.
        unitImage.store(0, unit.memory());
        const Record inUnit = ReadRecord(unitImage, offset, tokenTable);
        EXPECT_EQ(inUnit, (Record{t.serial, counter})) << "unit at " << offset;
        EXPECT_EQ(kind == RecordKind::Token, offset >= tokenTable);
    }
};

// What differs between the two kinds. The offsets are written out as numbers instead of being
// taken from the memory map, so a wrong map cannot agree with itself.
struct KindCase {
    const char* name;
    RecordKind kind;
    std::size_t table;
    std::size_t recordLength;
    std::size_t serialList;
    const char* caption;
    const char* prompt;
    const char* windowCount;  // with 0 taught
    const char* statusCount;  // with 4 taught
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The tables adjoin: four remotes of 6 bytes from 3 end at 27, where the tokens begin, and four
// tokens of 7 bytes end at 55. The serial lists adjoin too, with four words of 4 bytes from 92
// ending at 108.
const KindCase kKinds[] = {
    {"Remotes", RecordKind::Remote, 3, 6, 92, "Programowanie pilotów", "Czekanie na niezaprogramowanego pilota ...",
     "Ilość zaprogramowanych pilotów: 0", "Ilość zaprogramowanych pilotów: 4 "},
    {"Tokens", RecordKind::Token, 27, 7, 108, "Programowanie tokenów", "Czekanie na niezaprogramowanego tokena ...",
     "Ilość zaprogramowanych tokenów: 0", "Ilość zaprogramowanych tokenów: 4 "},
};

class TeachKindTest : public TeachTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Gives each k its own date, number and counter, so a record in the wrong slot cannot pass for
    // the right one. For k = 3 the number is 0x444, and the counter is 1300 for a remote or
    // 0x01F333 for a token.
    EmulatedTransmitter make(int k) const
    {
        // Tokens count past 16 bits, so their third counter byte travels too.
        const std::uint32_t counter = GetParam().kind == RecordKind::Token ? 0x01F000u + 0x111u * k : 1000u + 100u * k;
        const auto number = static_cast<std::uint16_t>(0x111 * (k + 1));
        return GetParam().kind == RecordKind::Token ? emulator::MakeToken(2009, 1 + k, 5 + k, number, counter)
                                                    : emulator::MakeRemote(2008, 3 + k, 10 + k, number, counter);
    }
};

// The plain full run: presses at 1, 3, 5 and 7 seconds fill the four slots in order. Monitoring is
// switched off around each record write and back on while a slot is still free.
TEST_P(TeachKindTest, FourTransmittersTaughtOneAfterTheOther)
{
    const KindCase& c = GetParam();
    std::vector<EmulatedTransmitter> ts;
    // All four are made before any press is scheduled, because growing the vector later would move
    // the transmitters that the presses refer to.
    for (int k = 0; k < 4; ++k)
        ts.push_back(make(k));
    for (int k = 0; k < 4; ++k)
        pressAt(1000 + 2000 * k, ts[static_cast<std::size_t>(k)]);

    const TeachingResult result = teach(c.kind);

    EXPECT_EQ(result.taught, 4);
    EXPECT_EQ(result.end, TeachingEnd::AllTaught);
    // Start of slot k counted from 0: 3, 9, 15 and 21 for remotes, 27, 34, 41 and 48 for tokens.
    const auto slot = [&c](int k) { return std::to_string(c.table + c.recordLength * static_cast<std::size_t>(k)); };
    const std::string record = "/" + std::to_string(c.recordLength);
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "STATUS", "MONITOR 1", "WRITE " + std::to_string(c.table) + "/" + std::to_string(4 * c.recordLength),
                              "MONITOR 0", "WRITE " + slot(0) + record, "MONITOR 1",  //
                              "MONITOR 0", "WRITE " + slot(1) + record, "MONITOR 1",  //
                              "MONITOR 0", "WRITE " + slot(2) + record, "MONITOR 1",  //
                              "MONITOR 0", "WRITE " + slot(3) + record,               // the fourth: monitoring stays off
                              "MONITOR 0"}));
    // The run ends at once after the fourth write.
    EXPECT_LT(timeOf("MONITOR 0", 4) - timeOf("WRITE " + slot(3) + record), 1000);
    EXPECT_FALSE(unit.monitoring());

    for (int k = 0; k < 4; ++k) {
        const EmulatedTransmitter& t = ts[static_cast<std::size_t>(k)];
        // Each record write carries exactly its record.
        const emulator::WireEntry w = writes().at(static_cast<std::size_t>(k) + 1);
        // The serial word travels low byte first in bytes 7 to 10. The top byte is widened to
        // unsigned before the shift, since a value of 0x80 or more would otherwise reach the sign
        // bit of an int.
        EXPECT_EQ(w.at(7) | w.at(8) << 8 | w.at(9) << 16 | static_cast<std::uint32_t>(w.at(10)) << 24, t.serial);
        // The press has already moved t.counter on, so this is the counter that was sent and not
        // the one make gave.
        expectRecord(c.table + c.recordLength * static_cast<std::size_t>(k), c.kind, t, t.counter);
        EXPECT_EQ(image().word32(c.serialList + 4 * static_cast<std::size_t>(k)), t.serial);
        EXPECT_EQ(rowsOf(c.kind)[static_cast<std::size_t>(k)], Row(k + 1, t, t.counter));
    }
    EXPECT_EQ(dialogs.beeps, 5);  // the erase and four records
    EXPECT_TRUE(dialogs.shown.empty());

    // Status line: cleared, the erase, then the count after every record.
    ASSERT_EQ(statuses.size(), 6u);
    EXPECT_EQ(statuses[0].first, QString());
    EXPECT_EQ(statuses[0].second, StatusTone::Information);
    for (int k = 1; k <= 4; ++k) {
        // The expected text is written for four taught, so its only digit is replaced by k.
        // Entries 0 and 1 are the clearing and the erase, which puts the count for k at k + 1.
        EXPECT_EQ(statuses[static_cast<std::size_t>(k) + 1].first,
                  QString::fromUtf8(c.statusCount).replace(QLatin1Char('4'), QString::number(k)));
        EXPECT_EQ(statuses[static_cast<std::size_t>(k) + 1].second, StatusTone::Success);
    }
    // The status line is cleared before the run's first command goes out.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2),
              (std::vector<std::string>{"unit STATUS", "status information: "}));
    EXPECT_EQ(log.back(), "unit MONITOR 0");

}

// The same transmitter is pressed at 1 and 4 seconds. The second press must neither take another
// slot, nor update the stored counter, nor give the run more time.
TEST_P(TeachKindTest, TaughtTransmitterPressedAgainIsIgnoredAndTheCountdownRunsOn)
{
    const KindCase& c = GetParam();
    EmulatedTransmitter t = make(0);
    // Worked out before the presses, as the second one moves t.counter past the value that was
    // recorded: a remote starting at 1000 is stored with 1001 and ends at 1002.
    const std::uint32_t firstCounter = t.counter + 1;
    pressAt(1000, t);
    pressAt(4000, t);

    const TeachingResult result = teach(c.kind);

    EXPECT_EQ(result.taught, 1);
    EXPECT_EQ(result.end, TeachingEnd::TimedOut);
    EXPECT_EQ(recordWrites(), 1);
    expectRecord(c.table, c.kind, t, firstCounter);
    EXPECT_EQ(rowsOf(c.kind)[0], Row(1, t, firstCounter));
    EXPECT_EQ(image().word32(c.table + c.recordLength), 0u) << "the second slot stays empty";
    // Ten seconds from the end of the handled code, not from the second press.
    const qint64 countdown = timeOf("MONITOR 0", 1) - timeOf("MONITOR 1", 1);
    EXPECT_GT(countdown, 9000);
    EXPECT_LE(countdown, 10000);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TeachKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of one kind and what is pressed during it; press is separate from RecordKind because it
// also needs a value for no press at all.
struct IgnoredCase {
    const char* name;
    RecordKind run;
    enum { Nothing, Remote, Token } press;
};

void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }

const IgnoredCase kIgnoredCases[] = {
    {"NothingPressed", RecordKind::Remote, IgnoredCase::Nothing},
    {"TokenInRemoteRun", RecordKind::Remote, IgnoredCase::Token},
    {"RemoteInTokenRun", RecordKind::Token, IgnoredCase::Remote},
};

class TeachIgnoredTest : public TeachTest, public ::testing::WithParamInterface<IgnoredCase> {};

// A code of the other kind counts for as little as silence: no record is written, and the run
// still ends ten seconds after the erase.
TEST_P(TeachIgnoredTest, TenSecondsWithoutAnAcceptedCodeEndTheRunWithEmptySlots)
{
    const IgnoredCase& c = GetParam();
    EmulatedTransmitter remote = emulator::MakeRemote(2007, 7, 7, 0x777);
    EmulatedTransmitter token = emulator::MakeToken(2007, 7, 7, 0x777);
    if (c.press == IgnoredCase::Remote)
        pressAt(2000, remote);
    if (c.press == IgnoredCase::Token)
        pressAt(2000, token);

    const TeachingResult result = teach(c.run);

    EXPECT_EQ(result.taught, 0);
    EXPECT_EQ(result.end, TeachingEnd::TimedOut);
    const RecordTable table = TableOf(c.run, map());
    EXPECT_EQ(writes().size(), 1u);  // the erase only
    // Both copies held a nonzero pattern before the run, so zeros here prove that the erase
    // reached the image as well as the unit.
    for (std::size_t i = table.start; i < table.end(); ++i) {
        EXPECT_EQ(image().byte(i), 0) << i;
        EXPECT_EQ(unit.memory()[i], 0) << i;
    }
    const qint64 afterErase =
        timeOf("MONITOR 0") - timeOf("WRITE " + std::to_string(table.start) + "/" + std::to_string(table.length()));
    // A press at 2 seconds that restarted the countdown would push this to about 12 seconds.
    EXPECT_GT(afterErase, 9000);
    EXPECT_LE(afterErase, 10000);
    EXPECT_EQ(commands().back(), "MONITOR 0");
    EXPECT_EQ(dialogs.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeachIgnoredTest, ::testing::ValuesIn(kIgnoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A write without an answer still uses up its slot: A stays in the image at 3, and B goes to 9
// instead of overwriting it. Only B counts as taught.
TEST_F(TeachTest, FailedRecordWriteKeepsTheRecordInTheImageAndMovesToTheNextSlot)
{
    EmulatedTransmitter a = emulator::MakeRemote(2008, 1, 1, 0x00A, 10);
    EmulatedTransmitter b = emulator::MakeRemote(2008, 2, 2, 0x00B, 20);
    // The unit takes A's record but its answer is lost: the reports after the press are
    // MONITOR 0 and then the record's WRITE.
    at(1000, [&] {
        unit.dropReplyToNth(2);
        unit.press(a, kButton3);
    });
    // More than ten seconds after the erase: accepted only because the countdown restarted
    // after the failed write.
    pressAt(12000, b);

    const TeachingResult result = teach(RecordKind::Remote);

    EXPECT_EQ(result.taught, 1);
    EXPECT_EQ(result.end, TeachingEnd::TimedOut);
    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "MONITOR 1", "WRITE 3/24",  //
                                                    "MONITOR 0", "WRITE 3/6", "MONITOR 1",    // no answer
                                                    "MONITOR 0", "WRITE 9/6", "MONITOR 1",    //
                                                    "MONITOR 0"}));
    // The counter is 11 because the press moved it on from 10 before sending.
    EXPECT_EQ(ReadRecord(image(), 3, 27), (Record{a.serial, 11}));
    EXPECT_EQ(image().word32(92), a.serial);
    expectRecord(9, RecordKind::Remote, b, 21);
    EXPECT_EQ(image().word32(96), b.serial);
    EXPECT_EQ(recordWrites(), 2);
    // One beep for the erase and one for B's record; the failed write gives none.
    EXPECT_EQ(dialogs.beeps, 2);

    ASSERT_EQ(statuses.size(), 4u);
    EXPECT_EQ(statuses[2], std::make_pair(QStringLiteral("Błąd zapisu do urządzenia"), StatusTone::Error));
    EXPECT_EQ(statuses[3], std::make_pair(QStringLiteral("Ilość zaprogramowanych pilotów: 1 "), StatusTone::Success));
}

// The end depends on slots used, not on records confirmed. The first write loses its answer, so
// the fourth code fills the last slot with only three taught, and a run waiting for a fourth
// success would write at 27, into the token table.
TEST_F(TeachTest, RunStopsOnceTheFourthSlotIsUsedSoNoRecordLandsBeyondTheTable)
{
    std::vector<EmulatedTransmitter> ts;
    for (int k = 0; k < 5; ++k)
        ts.push_back(emulator::MakeRemote(2008, 1 + k, 1, static_cast<std::uint16_t>(0x100 + k), 100));
    at(1000, [&] {
        unit.dropReplyToNth(2);
        unit.press(ts[0], kButton3);
    });
    pressAt(8000, ts[1]);
    pressAt(10000, ts[2]);
    pressAt(12000, ts[3]);
    pressAt(14000, ts[4]);  // after the run
    const DeviceImage before = image();

    const TeachingResult result = teach(RecordKind::Remote);

    EXPECT_EQ(result.taught, 3);
    // TableFull, unlike AllTaught, means that the slots ran out with at least one write
    // unconfirmed.
    EXPECT_EQ(result.end, TeachingEnd::TableFull);
    const std::vector<std::string> all = commands();
    EXPECT_EQ(std::vector<std::string>(all.end() - 4, all.end()),
              (std::vector<std::string>{"MONITOR 1", "MONITOR 0", "WRITE 21/6", "MONITOR 0"}));
    EXPECT_EQ(recordWrites(), 4);
    // The erase, 3 + 24, and the last record, 21 + 6, both end exactly at 27.
    for (const emulator::WireEntry& w : writes())
        EXPECT_LE(w.parameter() + w.length(), 27);
    // Outside the remote table, 3 to 26, and the remote serial list, 92 to 107, the image must be
    // as it was before the run.
    for (std::size_t i = 27; i < 92; ++i)
        EXPECT_EQ(image().byte(i), before.byte(i)) << i;
    for (std::size_t i = 108; i < DeviceImage::kSize; ++i)
        EXPECT_EQ(image().byte(i), before.byte(i)) << i;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(image().word32(92 + 4 * static_cast<std::size_t>(k)), ts[static_cast<std::size_t>(k)].serial);
    // The record whose answer was lost keeps the first slot; the fourth code the last one.
    EXPECT_EQ(ReadRecord(image(), 3, 27).serialWord, ts[0].serial);
    expectRecord(21, RecordKind::Remote, ts[3], 101);
    EXPECT_FALSE(unit.monitoring());
}

// The code is in hand when switching monitoring off fails, so its record is never written and the
// run stops instead of waiting for another press.
TEST_F(TeachTest, MonitorSwitchThatTimesOutDropsTheCodeAndEndsTheRun)
{
    EmulatedTransmitter a = emulator::MakeRemote(2008, 1, 1, 0x00A, 10);
    at(1000, [&] {
        // Set only now, at 1 second, so that the MONITOR 1 that starts the run has still been
        // answered.
        unit.dropRepliesTo(CMD_MONITOR);
        unit.press(a, kButton3);
    });

    const TeachingResult result = teach(RecordKind::Remote);

    EXPECT_EQ(result.taught, 0);
    EXPECT_EQ(result.end, TeachingEnd::TimedOut);
    // The first MONITOR 0 is the one that got no answer, the second is sent as the run ends. No
    // record write stands between them.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0", "MONITOR 0"}));
    EXPECT_EQ(image().word32(3), 0u);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Błąd zapisu do urządzenia"), StatusTone::Error));
    // Ended by the command's own timeout, before the ten seconds were up.
    EXPECT_LT(timeOf("MONITOR 0", 1) - timeOf("WRITE 3/24"), 7000);
}

// The refusal's words for each kind: status for the status line, box for the warning dialog.
struct GuardCase {
    const char* name;
    RecordKind kind;
    const char* status;
    const char* box;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

const GuardCase kGuardCases[] = {
    {"Remotes", RecordKind::Remote, "Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe.",
     "Nie można programować pilotów,\ngdy alarm jest w stanie uzbrojonym."},
    {"Tokens", RecordKind::Token, "Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe.",
     "Nie można programować tokenów,\ngdy alarm jest w stanie uzbrojonym."},
};

class TeachGuardTest : public TeachTest, public ::testing::WithParamInterface<GuardCase> {};

// The armed state is learned from the STATUS answer, before anything is erased, so a refusal must
// leave both the command log and the image without a trace of a run.
TEST_P(TeachGuardTest, ArmedUnitRefuses)
{
    const GuardCase& c = GetParam();
    unit.setArmed(true);
    const DeviceImage before = image();

    EXPECT_EQ(session.teach(c.kind), UnitOutcome::Armed);

    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_EQ(image(), before);
    EXPECT_FALSE(unit.monitoring()) << "no run";
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, QString::fromUtf8(c.status));
    EXPECT_EQ(statuses[0].second, StatusTone::Error);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(c.box));
}

// Service mode, unlike the armed state, does not stop teaching and brings up no dialog.
TEST_P(TeachGuardTest, UnitInServiceIsTaught)
{
    const GuardCase& c = GetParam();
    unit.setService(true);
    EmulatedTransmitter t = c.kind == RecordKind::Remote ? emulator::MakeRemote(2008, 1, 1, 0x00A, 10)
                                                         : emulator::MakeToken(2008, 1, 1, 0x00A, 10);
    pressAt(1000, t);

    TeachingResult result;
    EXPECT_EQ(session.teach(c.kind, &result), UnitOutcome::Done);

    EXPECT_EQ(result.taught, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    expectRecord(TableOf(c.kind, map()).start, c.kind, t, 11);
}

// Without a STATUS answer it is unknown whether the unit is armed, so the run must not start.
TEST_P(TeachGuardTest, UnitThatDoesNotAnswerGetsTheReadError)
{
    const GuardCase& c = GetParam();
    unit.dropRepliesTo(CMD_STATUS);

    EXPECT_EQ(session.teach(c.kind), UnitOutcome::NoAnswer);

    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_FALSE(unit.monitoring()) << "no run";
    EXPECT_EQ(lastStatus(), std::make_pair(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TeachGuardTest, ::testing::ValuesIn(kGuardCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
