// The unit session driven without any widget: Qt Core, the session and the emulated unit.
#include "session/unit_session.h"

#include "access/password_scrambler.h"
#include "archive/archive_outcome.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_transmitter.h"
#include "emulator/emulated_unit.h"
#include "hid/hid_controller.h"
#include "platform/dialogs.h"
#include "platform/manual_time_source.h"
#include "remotes/remote_records.h"
#include "remotes/teach_records.h"
#include "settings/memory_map.h"
#include "support/session_rig.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using emulator::EmulatedTransmitter;
using Strings = std::vector<std::string>;

// Button 3 only: a taught remote's buttons 1 and 2 would arm and disarm the emulated alarm.
constexpr std::uint8_t kButton3 = 0x04;

class UnitSessionTest : public ::testing::Test, protected testing::SessionRig {
protected:
    void connect()
    {
        ASSERT_TRUE(SessionRig::connect());
    }
};

TEST_F(UnitSessionTest, ConnectReadsTheUnitAndItsHistory)
{
    ASSERT_TRUE(session.connect(controller->takeNext()));
    EXPECT_TRUE(session.answered());
    EXPECT_EQ(session.firmware(), QStringLiteral("V1.61"));
    EXPECT_TRUE(session.profile().hasDoorSwitchPolarity);
    EXPECT_TRUE(session.map().placesSelectedUnit());
    EXPECT_EQ(commands(), (Strings{"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24",
                                   "STATUS", "MONITOR 0"}));
    // All of it as read, but the clock slot, which the listing of the history sets to the
    // unit's clock.
    const std::size_t clockSlot = session.map()[MAP_CLOCK_REF];
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        if (i < clockSlot || i >= clockSlot + 3) {
            EXPECT_EQ(session.image().byte(i), unit.memory()[i]) << i;
        }
    }
    EXPECT_TRUE(session.historyListed());
}

TEST_F(UnitSessionTest, ReadIsJudgedByTheUnitsState)
{
    connect();
    unit.setArmed(true);
    EXPECT_EQ(session.read(), UnitOutcome::Armed);
    EXPECT_EQ(commands(), Strings{"STATUS"});
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], std::make_pair(QStringLiteral("Alarm w stanie uzbrojonym. Odczyt nie jest możliwy."),
                                          StatusTone::Error));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy")});

    unit.setArmed(false);
    unit.clearWireLog();
    statuses.clear();
    EXPECT_EQ(session.read(), UnitOutcome::Done);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Odczytano"), StatusTone::Success));
}

TEST_F(UnitSessionTest, EnterProgrammingThenWriteChangesTheUnit)
{
    connect();
    EXPECT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("4321")), UnitOutcome::WrongPassword);
    EXPECT_FALSE(session.programming());
    EXPECT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("1234")), UnitOutcome::Done);
    EXPECT_TRUE(session.programming());

    Settings wanted = session.settings();
    const QByteArray before(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
    unit.clearWireLog();
    wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
    EXPECT_EQ(session.write(wanted), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_NE(QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize), before);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Zapisano"), StatusTone::Success));

    // A unit in service mode refuses a write: the box comes first, nothing is written.
    unit.setService(true);
    unit.clearWireLog();
    EXPECT_EQ(session.write(wanted), UnitOutcome::Service);
    EXPECT_EQ(commands(), Strings{"STATUS"});
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Alarm w stanie serwisowym!\nZapis nie jest możliwy"));
}

TEST_F(UnitSessionTest, HistoryIsListedAndCleared)
{
    connect();
    // Gives the history at least one event, so the list checked below cannot be empty for want of
    // events.
    unit.recordEvent(1);
    EXPECT_EQ(session.listHistory(), UnitOutcome::Done);
    // Just the first command is pinned; what the listing sends after it is left open.
    EXPECT_EQ(commands().front(), "STATUS");
    EXPECT_FALSE(session.events().empty());

    unit.setArmed(true);
    unit.clearWireLog();
    // The refusal has to come before anything is written, since clearing overwrites the unit's
    // memory.
    EXPECT_EQ(session.clearHistory(), UnitOutcome::Armed);
    EXPECT_EQ(commands(), Strings{"STATUS"});

    unit.setArmed(false);
    unit.clearWireLog();
    EXPECT_EQ(session.clearHistory(), UnitOutcome::Done);
    // The two writes meet and run to the end of the image: 164 + 58 = 222 and 222 + 34 = 256, so
    // 92 bytes are overwritten.
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 164/58", "WRITE 222/34"}));
    // The session's own list is emptied by the clearing itself; no new listing is asked for here.
    EXPECT_TRUE(session.events().empty());
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Skasowano historię zdarzeń"), StatusTone::Success));
}

TEST_F(UnitSessionTest, TeachThenEraseRemotes)
{
    connect();
    EmulatedTransmitter remote = emulator::MakeRemote(2008, 1, 1, 0x001, 50);
    // The press is scheduled before teach() is called, because teach() returns only when teaching
    // has ended. At 500 on the manual clock it falls inside the teaching. The remote is captured
    // by reference and outlives the call.
    time.singleShot(500, &unit, [&] { unit.press(remote, kButton3); });

    TeachingResult result;
    // The result pointer may be left out, as the armed case at the end of this test does.
    EXPECT_EQ(session.teach(RecordKind::Remote, &result), UnitOutcome::Done);
    EXPECT_EQ(result.taught, 1);
    // Asks the unit itself, so the count reported by the session is not the sole evidence that the
    // remote was stored.
    EXPECT_TRUE(unit.recognises(remote));
    // The space after the number is part of the text, and the comparison fails without it.
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Ilość zaprogramowanych pilotów: 1 "), StatusTone::Success));

    EXPECT_EQ(session.erase(RecordKind::Remote), UnitOutcome::Done);
    EXPECT_FALSE(unit.recognises(remote));
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Skasowano piloty"), StatusTone::Success));

    // While armed, neither is done and the unit gets the status query alone.
    unit.setArmed(true);
    unit.clearWireLog();
    EXPECT_EQ(session.erase(RecordKind::Token), UnitOutcome::Armed);
    EXPECT_EQ(session.teach(RecordKind::Token), UnitOutcome::Armed);
    // One query for each of the two refused operations, with no write for the erase and no
    // teaching command.
    EXPECT_EQ(commands(), (Strings{"STATUS", "STATUS"}));
}

TEST_F(UnitSessionTest, AUnitThatDoesNotAnswerIsToldAsAnError)
{
    connect();
    // Read and write both begin with the status query, so silencing that one reply makes both fail
    // at their first step. The outcome is the same NoAnswer, while the text tells which operation
    // failed.
    unit.dropRepliesTo(CMD_STATUS);
    EXPECT_EQ(session.read(), UnitOutcome::NoAnswer);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error));
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::NoAnswer);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Błąd zapisu do urządzenia"), StatusTone::Error));
}

// Which writes leave the unit's memory unknown: one that sent a report and did not end, until
// the next whole read or a write the unit took; never one that sent nothing.
TEST_F(UnitSessionTest, AWriteThatStoppedPartWayLeavesTheUnitsMemoryUnknownUntilItIsRead)
{
    struct Case {
        const char* name;
        int unansweredReport;  // 1 = the guard's state query, 2 and 3 the writes
        bool known;
    };
    const Case cases[] = {{"state query", 1, true}, {"first write", 2, false}, {"second write", 3, false}};
    connect();
    struct Told final : UnitSessionObserver {
        void openFailed(const QString&, const QString&) override {}
        void memoryUnknown() override { ++count; }
        int count = 0;
    } observer;
    int& told = observer.count;
    session.addObserver(&observer);
    ASSERT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("1234")),
              UnitOutcome::Done);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told = 0;
        Settings wanted = session.settings();
        wanted.set(u"locks.unlock.a1_ms", wanted.number(u"locks.unlock.a1_ms") == 1200 ? 1400 : 1200);
        unit.dropReplyToNth(c.unansweredReport);
        EXPECT_EQ(session.write(wanted), UnitOutcome::NoAnswer);
        EXPECT_EQ(session.unitMemoryKnown(), c.known);
        EXPECT_EQ(told, c.known ? 0 : 1);

        unit.dropReplyToNth(0);
        EXPECT_EQ(session.write(wanted), UnitOutcome::Done);
        EXPECT_TRUE(session.unitMemoryKnown());
        unit.dropReplyToNth(3);
        EXPECT_EQ(session.write(wanted), UnitOutcome::NoAnswer);
        EXPECT_FALSE(session.unitMemoryKnown());
        unit.dropReplyToNth(0);
        EXPECT_EQ(session.read(), UnitOutcome::Done);
        EXPECT_TRUE(session.unitMemoryKnown());
        EXPECT_EQ(told, c.known ? 1 : 2);
    }
    session.removeObserver(&observer);
}

// Each part of a window listens for itself: every observer is told each status line with its
// tone and each history row, in the order added, the command line's callback as before; one
// removed is told nothing more.
TEST_F(UnitSessionTest, EveryObserverIsToldWhatHappensInTheOrderAdded)
{
    std::vector<std::string> told;
    struct Listener final : UnitSessionObserver {
        Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void status(const QString& text, StatusTone) override { log.push_back(name + ": " + text.toStdString()); }
        void historyListed(const std::vector<EventRow>& rows) override
        {
            log.push_back(name + ": " + std::to_string(rows.size()) + " rows");
        }
        std::vector<std::string>& log;
        std::string name;
    } first(told, "first"), second(told, "second");
    session.addObserver(&first);
    session.addObserver(&second);
    session.addObserver(&first);  // once is enough
    connect();
    ASSERT_GE(told.size(), 2u);
    ASSERT_EQ(told.size() % 2, 0u);
    for (std::size_t i = 0; i < told.size(); i += 2) {
        EXPECT_EQ(told[i].substr(0, 7), "first: ");
        EXPECT_EQ(told[i + 1], "second: " + told[i].substr(7));
    }

    told.clear();
    session.removeObserver(&first);
    EXPECT_EQ(session.read(), UnitOutcome::Done);
    ASSERT_FALSE(told.empty());
    for (const std::string& line : told)
        EXPECT_EQ(line.substr(0, 8), "second: ");
    EXPECT_NE(std::find(told.begin(), told.end(), "second: " + lastStatus().first.toStdString()), told.end());
    session.removeObserver(&second);
}

// A copy of the whole memory at the moment of the call. Tests take it before an operation and
// again after it, so it must not follow later changes of the unit.
QByteArray MemoryOf(const emulator::EmulatedUnit& unit)
{
    return QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
}

// The session told to record: every entry it hands over is kept, the records of intent apart,
// each with the number of write reports the unit had received when it came.
class UnitSessionRecordingTest : public UnitSessionTest {
protected:
    UnitSessionRecordingTest()
    {
        session.setRecorder([this](archive::Entry entry) {
            if (entry.result == archive::Result::Interrupted) {
                intents.push_back(std::move(entry));
                writesAtIntent.push_back(WritesReceived());
            } else {
                entries.push_back(std::move(entry));
            }
        });
    }

    int WritesReceived() const
    {
        int count = 0;
        for (const auto& frame : unit.wireLog())
            count += frame.command() == CMD_WRITE;
        return count;
    }

    // Connected, in programming mode, nothing recorded yet.
    void program()
    {
        connect();
        ASSERT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("1234")),
                  UnitOutcome::Done);
        entries.clear();
        intents.clear();
        writesAtIntent.clear();
        unit.clearWireLog();
    }

    // A remote or token taught while teaching runs.
    UnitOutcome teachOne(EmulatedTransmitter& transmitter, RecordKind kind)
    {
        // Scheduled first for the same reason as in the plain teaching test: teach() does not
        // return until it is over. The transmitter belongs to the caller and has to live until
        // then.
        time.singleShot(500, &unit, [&] { unit.press(transmitter, kButton3); });
        return session.teach(kind);
    }

    std::vector<archive::Entry> entries;
    std::vector<archive::Entry> intents;
    std::vector<int> writesAtIntent;
};

TEST_F(UnitSessionRecordingTest, TheConnectionsReadIsRecordedAsTheUnitHeldIt)
{
    // The fixture's connect() clears statuses and wire log but not the entries, so the entry made
    // during the connection is still there. Exactly one is expected, which means that listing the
    // history on connecting adds none.
    connect();
    ASSERT_EQ(entries.size(), 1u);
    const archive::Entry& e = entries[0];
    EXPECT_EQ(e.operation, archive::Operation::ConnectRead);
    EXPECT_TRUE(e.succeeded);
    EXPECT_EQ(e.outcome, QStringLiteral("Odczytano"));
    EXPECT_EQ(e.firmware, QStringLiteral("V1.61"));
    // As read: before the history listing puts the unit's clock into the image.
    EXPECT_EQ(e.imageBefore, MemoryOf(unit));
    EXPECT_TRUE(e.imageAfter.isEmpty());
}

// Each operation that reached the unit gives one entry: the unit's memory before it and, where
// it writes, after it, and the serials taught when it ended.
TEST_F(UnitSessionRecordingTest, EachOperationIsOneEntryWithTheUnitsMemoryBeforeAndAfter)
{
    EmulatedTransmitter remote = emulator::MakeRemote(2008, 1, 1, 0x001, 50);
    EmulatedTransmitter token = emulator::MakeToken(2009, 2, 3, 0x002, 70);
    struct Case {
        const char* name;
        std::function<UnitOutcome()> run;
        archive::Operation operation;
        QString outcome;
        bool writes;
        std::vector<quint32> remotes;
        std::vector<quint32> tokens;
    };
    const std::vector<Case> cases = {
        {"read", [&] { return session.read(); }, archive::Operation::Read, QStringLiteral("Odczytano"), false, {}, {}},
        {"write",
         [&] {
             Settings wanted = session.settings();
             wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
             return session.write(wanted);
         },
         archive::Operation::Write, QStringLiteral("Zapisano"), true, {}, {}},
        {"teach a remote", [&] { return teachOne(remote, RecordKind::Remote); }, archive::Operation::TeachRemote,
         QStringLiteral("Ilość zaprogramowanych pilotów: 1 "), true, {remote.serial}, {}},
        {"teach a token", [&] { return teachOne(token, RecordKind::Token); }, archive::Operation::TeachToken,
         QStringLiteral("Ilość zaprogramowanych tokenów: 1 "), true, {remote.serial}, {token.serial}},
        {"erase the remotes", [&] { return session.erase(RecordKind::Remote); }, archive::Operation::EraseRemotes,
         QStringLiteral("Skasowano piloty"), true, {}, {token.serial}},
        {"erase the tokens", [&] { return session.erase(RecordKind::Token); }, archive::Operation::EraseTokens,
         QStringLiteral("Skasowano tokeny"), true, {}, {}},
        {"clear the history", [&] { return session.clearHistory(); }, archive::Operation::ClearHistory,
         QStringLiteral("Skasowano historię zdarzeń"), true, {}, {}},
    };
    program();
    // The unit as it left the factory holds a remote: a clean start shows each serial arrive.
    ASSERT_EQ(session.erase(RecordKind::Remote), UnitOutcome::Done);
    ASSERT_EQ(session.erase(RecordKind::Token), UnitOutcome::Done);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entries.clear();
        intents.clear();
        writesAtIntent.clear();
        const int writesBefore = WritesReceived();
        const QByteArray before = MemoryOf(unit);
        ASSERT_EQ(c.run(), UnitOutcome::Done);
        ASSERT_EQ(entries.size(), 1u);
        const archive::Entry& e = entries[0];
        EXPECT_EQ(e.operation, c.operation);
        EXPECT_TRUE(e.succeeded);
        EXPECT_EQ(e.result, archive::Result::Finished);
        // What changes the unit is announced before its first write report reaches it, and
        // its end closes that record (the same uid).
        if (c.writes) {
            ASSERT_EQ(intents.size(), 1u);
            EXPECT_EQ(writesAtIntent[0], writesBefore);
            EXPECT_EQ(intents[0].uid, e.uid);
            EXPECT_FALSE(e.uid.isEmpty());
            EXPECT_EQ(intents[0].operation, c.operation);
            EXPECT_FALSE(intents[0].succeeded);
            EXPECT_EQ(intents[0].imageBefore, before);
        } else {
            EXPECT_TRUE(intents.empty());
        }
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.outcome, statuses.back().first);
        // Kept as data, and rendered back in Polish to exactly the line the session showed.
        EXPECT_EQ(e.outcomeKind, QStringLiteral("done"));
        EXPECT_FALSE(e.outcomeId.isEmpty());
        EXPECT_EQ(archive::PolishOutcomeText(e.outcomeId, e.outcomeArgs), statuses.back().first);
        EXPECT_EQ(archive::OutcomeText(e), statuses.back().first);
        EXPECT_EQ(e.firmware, QStringLiteral("V1.61"));
        EXPECT_EQ(e.imageBefore, before);
        if (c.writes) {
            EXPECT_NE(MemoryOf(unit), before);
            EXPECT_EQ(e.imageAfter, MemoryOf(unit));
        } else {
            EXPECT_TRUE(e.imageAfter.isEmpty());
        }
        EXPECT_EQ(e.remotes, c.remotes);
        EXPECT_EQ(e.tokens, c.tokens);
    }
}

TEST_F(UnitSessionRecordingTest, RefusedOperationsAreNotRecorded)
{
    program();
    // Armed only after program(), so the session is in programming mode and the armed state is the
    // reason for each refusal below.
    unit.setArmed(true);
    EXPECT_EQ(session.read(), UnitOutcome::Armed);
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Armed);
    EXPECT_EQ(session.teach(RecordKind::Remote), UnitOutcome::Armed);
    EXPECT_EQ(session.erase(RecordKind::Token), UnitOutcome::Armed);
    EXPECT_EQ(session.clearHistory(), UnitOutcome::Armed);
    // One status query per refused operation, five in a row. An entry is made only once an
    // operation gets past this query.
    EXPECT_EQ(commands(), Strings(5, "STATUS"));
    EXPECT_TRUE(entries.empty());
}

// The unit took the write but its reply never came: the entry says it failed, and what the
// unit now holds.
TEST_F(UnitSessionRecordingTest, AWriteThatReachedTheUnitAndFailedIsRecordedAsFailed)
{
    program();
    const QByteArray before = MemoryOf(unit);
    Settings wanted = session.settings();
    wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
    unit.dropRepliesTo(CMD_WRITE);
    EXPECT_EQ(session.write(wanted), UnitOutcome::NoAnswer);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].operation, archive::Operation::Write);
    EXPECT_FALSE(entries[0].succeeded);
    EXPECT_EQ(entries[0].outcome, QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(entries[0].outcomeKind, QStringLiteral("no-answer"));
    EXPECT_EQ(entries[0].outcomeId, QStringLiteral("write-error"));
    EXPECT_EQ(archive::PolishOutcomeText(entries[0].outcomeId, entries[0].outcomeArgs), statuses.back().first);
    EXPECT_EQ(entries[0].imageBefore, before);
    EXPECT_EQ(entries[0].imageAfter, MemoryOf(unit));
    EXPECT_NE(entries[0].imageAfter, before);
    // A write report went out before the failure: the unit may hold part of it.
    EXPECT_EQ(entries[0].result, archive::Result::Uncertain);
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].uid, entries[0].uid);
}

// The first write report never left (the device refused it): nothing reached the unit, the
// intent is closed as failed, not left as if the program had been killed.
TEST_F(UnitSessionRecordingTest, AWriteWhoseFirstReportNeverLeftClosesItsIntentAsFailed)
{
    program();
    const QByteArray before = MemoryOf(unit);
    Settings wanted = session.settings();
    wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
    unit.failNthWrite(2);  // the status query first, then the first write report
    EXPECT_NE(session.write(wanted), UnitOutcome::Done);
    ASSERT_EQ(intents.size(), 1u);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].uid, intents[0].uid);
    EXPECT_EQ(entries[0].result, archive::Result::Failed);
    EXPECT_EQ(MemoryOf(unit), before);
}

// "Failing writes" set on the unit once the first write report has gone in: the reply says it
// failed, yet the unit holds it. The entry is uncertain, with the memory the write reports that
// went out would leave.
TEST_F(UnitSessionRecordingTest, AWriteThatFailedPartWayIsRecordedAsUncertain)
{
    program();
    const QByteArray before = MemoryOf(unit);
    Settings wanted = session.settings();
    wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
    bool armed = false;
    unit.onCommand = [&](int, const emulator::WireEntry& entry) {
        if (entry.command() == CMD_WRITE && !armed) {
            armed = true;
            unit.setFailingWrites(1);
        }
    };
    EXPECT_NE(session.write(wanted), UnitOutcome::Done);
    unit.onCommand = nullptr;
    ASSERT_GE(WritesReceived(), 1);
    ASSERT_EQ(intents.size(), 1u);
    ASSERT_EQ(entries.size(), 1u);
    const archive::Entry& e = entries[0];
    EXPECT_EQ(e.uid, intents[0].uid);
    EXPECT_EQ(e.result, archive::Result::Uncertain);
    EXPECT_FALSE(e.succeeded);
    EXPECT_EQ(e.imageBefore, before);
    EXPECT_NE(e.imageAfter, before);
    EXPECT_NE(MemoryOf(unit), before);  // the first write went in
}

// An archived image: other settings and a remote and a token taught, then the unit changed
// back to settings and records of its own.
class RestoreTest : public UnitSessionRecordingTest {
protected:
    void archiveThenChange()
    {
        program();
        // A copy, kept so that the unit can be given back its first settings after the archive has
        // been taken.
        const Settings original = session.settings();
        Settings other = original;
        other.set("arming.rearm", !other.isOn("arming.rearm"));
        ASSERT_EQ(session.write(other), UnitOutcome::Done);
        ASSERT_EQ(teachOne(archivedRemote, RecordKind::Remote), UnitOutcome::Done);
        ASSERT_EQ(teachOne(archivedToken, RecordKind::Token), UnitOutcome::Done);
        // Taken while the flipped setting and both archived transmitters are on the unit; from
        // here on the unit moves away from it.
        archived = MemoryOf(unit);

        // The archived transmitters have to go, otherwise the unit would recognise them after a
        // restore that did nothing.
        ASSERT_EQ(session.erase(RecordKind::Remote), UnitOutcome::Done);
        ASSERT_EQ(session.erase(RecordKind::Token), UnitOutcome::Done);
        ASSERT_EQ(teachOne(ownRemote, RecordKind::Remote), UnitOutcome::Done);
        ASSERT_EQ(session.write(original), UnitOutcome::Done);
        // Brings the session's image in line with the unit, so a restore starts from what the unit
        // really holds.
        ASSERT_EQ(session.read(), UnitOutcome::Done);
        // A check on the setup itself: with equal settings the restore tests could pass without
        // anything being restored.
        ASSERT_NE(settingsOf(MemoryOf(unit)), settingsOf(archived));
        unit.clearWireLog();
        entries.clear();
    }

    // Cuts the settings block out of a memory copy, at the place the session's map gives for it.
    // The map is the session's, so both slicing helpers need a connected session.
    QByteArray settingsOf(const QByteArray& memory) const
    {
        return memory.mid(static_cast<qsizetype>(session.map()[MAP_FLAGS]), kSettingsBlockLength);
    }
    // Joins the table of remotes and the table of tokens into one array, so a single comparison
    // covers both.
    QByteArray tablesOf(const QByteArray& memory) const
    {
        const RecordTable remotes = RemoteTable(session.map());
        const RecordTable tokens = TokenTable(session.map());
        return memory.mid(static_cast<qsizetype>(remotes.start), static_cast<qsizetype>(remotes.length()))
               + memory.mid(static_cast<qsizetype>(tokens.start), static_cast<qsizetype>(tokens.length()));
    }

    EmulatedTransmitter archivedRemote = emulator::MakeRemote(2010, 5, 6, 0x123, 40);
    EmulatedTransmitter archivedToken = emulator::MakeToken(2011, 7, 8, 0x234, 90);
    // Differs from the archived remote, so recognising one or the other tells whose table the unit
    // holds.
    EmulatedTransmitter ownRemote = emulator::MakeRemote(2020, 1, 2, 0x345, 10);
    QByteArray archived;
};

TEST_F(RestoreTest, SettingsAndRecordsGoOntoTheUnitWithTheNextZapis)
{
    archiveThenChange();
    session.restoreFrom(archived, session.firmware(), true);
    EXPECT_TRUE(session.recordsPending());
    EXPECT_TRUE(unit.wireLog().empty());  // nothing is sent before Zapis

    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34", "WRITE 3/24", "WRITE 27/28"}));
    EXPECT_EQ(settingsOf(MemoryOf(unit)), settingsOf(archived));
    EXPECT_EQ(tablesOf(MemoryOf(unit)), tablesOf(archived));
    EXPECT_TRUE(unit.recognises(archivedRemote));
    EXPECT_TRUE(unit.recognises(archivedToken));
    EXPECT_FALSE(unit.recognises(ownRemote));
    EXPECT_FALSE(session.recordsPending());
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Zapisano"), StatusTone::Success));
    // The write's entry holds what the unit now holds, records included.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].imageAfter, MemoryOf(unit));
    EXPECT_EQ(entries[0].remotes, std::vector<quint32>{archivedRemote.serial});

    // The next Zapis writes the settings alone.
    unit.clearWireLog();
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
}

TEST_F(RestoreTest, WithoutRecordsOnlyTheSettingsAreWritten)
{
    archiveThenChange();
    const QByteArray tablesBefore = tablesOf(MemoryOf(unit));
    session.restoreFrom(archived, session.firmware(), false);
    EXPECT_FALSE(session.recordsPending());
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_EQ(settingsOf(MemoryOf(unit)), settingsOf(archived));
    EXPECT_EQ(tablesOf(MemoryOf(unit)), tablesBefore);
}

// Reading the unit again puts what it holds back in place of a restore not yet written.
TEST_F(RestoreTest, AReadDropsARestoreNotYetWritten)
{
    archiveThenChange();
    const QByteArray tablesBefore = tablesOf(MemoryOf(unit));
    session.restoreFrom(archived, session.firmware(), true);
    EXPECT_EQ(session.read(), UnitOutcome::Done);
    EXPECT_FALSE(session.recordsPending());
    unit.clearWireLog();
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_EQ(tablesOf(MemoryOf(unit)), tablesBefore);
    EXPECT_NE(settingsOf(MemoryOf(unit)), settingsOf(archived));
}

TEST_F(RestoreTest, ARestoreIsForTheUnitItWasMeantFor)
{
    archiveThenChange();
    session.restoreFrom(archived, session.firmware(), true);
    ASSERT_TRUE(session.recordsPending());
    session.release();
    EXPECT_FALSE(session.recordsPending());
    EXPECT_TRUE(session.unitMemory().isEmpty());
}

// Refused by the guard, the restore waits: the unit gets the status query alone, and the
// records go with the next Zapis that is let through.
TEST_F(RestoreTest, TheGuardStopsARestoreLikeAnyZapis)
{
    archiveThenChange();
    session.restoreFrom(archived, session.firmware(), true);
    unit.setArmed(true);
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Armed);
    EXPECT_EQ(commands(), Strings{"STATUS"});
    EXPECT_TRUE(session.recordsPending());
    unit.setArmed(false);
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(tablesOf(MemoryOf(unit)), tablesOf(archived));
}

// Records go onto a unit only past the programmer password: without it, Zapis writes the
// settings as ever and the records wait.
TEST_F(UnitSessionRecordingTest, RecordsAreRestoredOnlyInProgrammingMode)
{
    connect();
    QByteArray archived = MemoryOf(unit);
    const auto remoteSlot = static_cast<qsizetype>(RemoteTable(session.map()).start);
    archived[remoteSlot] = static_cast<char>(archived[remoteSlot] ^ 0x5A);
    const QByteArray before = MemoryOf(unit);
    session.restoreFrom(archived, session.firmware(), true);
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_EQ(MemoryOf(unit).mid(remoteSlot, 24), before.mid(remoteSlot, 24));
    EXPECT_TRUE(session.recordsPending());
}

// A session that follows the devices, as the window's does: what a password opened and
// monitoring turned on belong to the unit, and go with it.
class WatchingSessionTest : public ::testing::Test {
protected:
    // The event loop turned until the session holds a unit (or none), within a bound.
    bool waitForUnit(bool held)
    {
        QElapsedTimer timer;
        timer.start();
        while ((session.link().currentDevice() != nullptr) != held) {
            if (timer.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    Strings commands() const { return rig.commands(); }
    UnitOutcome givePassword()
    {
        return session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("1234"));
    }

    // Plugged in when the session starts watching.
    testing::SessionRig rig{QStringLiteral("V1.61"), QDateTime(QDate(2026, 3, 15), QTime(12, 0)),
                            Connection::Mode::Watching};
    emulator::EmulatedUnit& unit = rig.unit;
    emulator::EmulatedBackend& backend = rig.backend;
    UnitSession& session = rig.session;
};

TEST_F(WatchingSessionTest, AnUnplugEndsTheProgrammingModeAndMonitoring)
{
    ASSERT_TRUE(waitForUnit(true));
    EXPECT_FALSE(session.programming());
    ASSERT_EQ(givePassword(), UnitOutcome::Done);
    session.setMonitoring(true);
    EXPECT_TRUE(session.programming());
    EXPECT_TRUE(session.monitoring());

    backend.unplug(unit);
    ASSERT_TRUE(waitForUnit(false));
    EXPECT_FALSE(session.programming());
    EXPECT_FALSE(session.monitoring());

    // Back on the desk, the unit asks for the password again.
    backend.plug(unit);
    ASSERT_TRUE(waitForUnit(true));
    EXPECT_FALSE(session.programming());
}

// The archived records go onto a unit only while the session says the password was given for
// it: given before an unplug, it does not open the unit plugged in again.
TEST_F(WatchingSessionTest, RecordsRestoredOnlyWhileThePasswordHolds)
{
    ASSERT_TRUE(waitForUnit(true));
    ASSERT_EQ(givePassword(), UnitOutcome::Done);
    backend.unplug(unit);
    ASSERT_TRUE(waitForUnit(false));
    backend.plug(unit);
    ASSERT_TRUE(waitForUnit(true));

    QByteArray archived = MemoryOf(unit);
    const auto remoteSlot = static_cast<qsizetype>(RemoteTable(session.map()).start);
    archived[remoteSlot] = static_cast<char>(archived[remoteSlot] ^ 0x5A);
    const QByteArray before = MemoryOf(unit);
    session.restoreFrom(archived, session.firmware(), true);
    unit.clearWireLog();
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_EQ(MemoryOf(unit).mid(remoteSlot, 24), before.mid(remoteSlot, 24));
    EXPECT_TRUE(session.recordsPending());

    ASSERT_EQ(givePassword(), UnitOutcome::Done);
    unit.clearWireLog();
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34", "WRITE 3/24", "WRITE 27/28"}));
    EXPECT_EQ(MemoryOf(unit).mid(remoteSlot, 24), archived.mid(remoteSlot, 24));
    EXPECT_FALSE(session.recordsPending());
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv)
{
    // Created before the first test and alive until the last has ended, since Qt expects one
    // application object for its event handling. It keeps references to argc and argv, which live
    // as long as main().
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
