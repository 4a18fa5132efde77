#include "link_test_fixture.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace velmora::testing {
namespace {

constexpr std::array<std::uint8_t, 4> kCommands = {CMD_STATUS, CMD_READ, CMD_WRITE, CMD_MONITOR};

// The reply a command waits for (a read reply that carries no data).
QByteArray ReplyFor(std::uint8_t command)
{
    // Write and monitor replies carry the code of their command, while a status command is
    // answered by a report with a code of its own.
    switch (command) {
    case CMD_STATUS: return ReplyOfKind(REPORT_STATUS);
    case CMD_READ: return ReadReply(0, {});
    default: return ReplyOfKind(command);
    }
}

bool FlagFor(const ReplyFlags& flags, std::uint8_t command)
{
    switch (command) {
    case CMD_STATUS: return flags.statusReplied;
    case CMD_READ: return flags.readReplied;
    case CMD_WRITE: return flags.writeReplied;
    default: return flags.monitorReplied;
    }
}

void AnswerEverything(FakeHidDevice& device)
{
    for (std::uint8_t c : kCommands)
        device.answer(c, ReplyFor(c));
}

// --- no unit -----------------------------------------------------------------------------

TEST_F(LinkTest, WithoutUnitEveryCommandFailsAtOnceAndSilently)
{
    auto expectRefused = [this] {
        for (std::uint8_t c : kCommands) {
            const Outcome o = send(c, 1, 10);
            EXPECT_FALSE(o.ok);
            EXPECT_EQ(o.elapsedMs, 0);
        }
        EXPECT_EQ(link.replyTimeout(), 0);
        EXPECT_TRUE(device.writes.empty());
        EXPECT_TRUE(dialogs.shown.empty());
    };
    expectRefused();

    // After a detach the link must refuse just as it did before the first attach. The device's log
    // is still empty at this point, because attaching and detaching write nothing.
    link.attach(&device);
    link.detach();
    expectRefused();
}

TEST_F(LinkTest, WithoutUnitNoFlagIsCleared)
{
    link.attach(&device);
    receive(ReplyOfKind(CMD_MONITOR));
    link.detach();
    EXPECT_FALSE(send(CMD_MONITOR).ok);
    // A refused command leaves the flag of an earlier reply set, so the result of the call, not
    // the flag, tells whether this command was answered.
    EXPECT_TRUE(link.replyFlags().monitorReplied);
}

// --- the report sent ---------------------------------------------------------------------

struct ReportCase {
    const char* name;
    std::uint8_t command, parameter, length;
    std::uint8_t sentParameter, sentLength;  // bytes 5 and 6; data = image[sentParameter..+sentLength-1]
};

class LinkReport : public LinkTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(LinkReport, CarriesCommandGuardParameterLengthAndImageData)
{
    const ReportCase& c = GetParam();
    fillPattern();
    AnswerEverything(device);
    link.attach(&device);

    EXPECT_TRUE(send(c.command, c.parameter, c.length).ok);

    ASSERT_EQ(device.writes.size(), 1u);
    const std::vector<std::uint8_t>& r = device.writes[0];
    ASSERT_EQ(r.size(), kCommandReportSize);
    std::vector<std::uint8_t> expected(kCommandReportSize, 0);
    expected[1] = c.command;
    expected[2] = constants::CommandGuard & 0xFF;
    expected[3] = (constants::CommandGuard >> 8) & 0xFF;
    expected[4] = (constants::CommandGuard >> 16) & 0xFF;
    expected[5] = c.sentParameter;
    expected[6] = c.sentLength;
    // With a sent length of 0 this loop adds nothing, so the comparison also requires the whole
    // data field to be zero.
    for (std::size_t i = 0; i < c.sentLength; ++i)
        expected[7 + i] = Pattern(c.sentParameter + i);
    EXPECT_EQ(r, expected);
}

// Blocks are 58 bytes long, so the fourth starts at 3 * 58 = 174 and the fifth at 232, where only
// 256 - 232 = 24 bytes of the image are left.
INSTANTIATE_TEST_SUITE_P(
    Commands, LinkReport,
    ::testing::Values(ReportCase{"StatusIgnoresParameterAndLength", CMD_STATUS, 7, 9, 0, 0},
                      ReportCase{"MonitorOn", CMD_MONITOR, 1, 9, 1, 0},
                      ReportCase{"MonitorOff", CMD_MONITOR, 0, 0, 0, 0},
                      ReportCase{"ReadFirstBlock", CMD_READ, 0, 58, 0, 58},
                      ReportCase{"ReadFourthBlock", CMD_READ, 174, 58, 174, 58},
                      ReportCase{"ReadLastBlock", CMD_READ, 232, 24, 232, 24},
                      ReportCase{"WriteSettingsBlock", CMD_WRITE, 55, 34, 55, 34},
                      ReportCase{"WriteOneRecord", CMD_WRITE, 27, 7, 27, 7},
                      ReportCase{"WriteNothing", CMD_WRITE, 100, 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, GuardArgumentSendsItsLowThreeBytes)
{
    AnswerEverything(device);
    link.attach(&device);
    send(CMD_STATUS, 0, 0, 0xA1B2C3D4);
    ASSERT_EQ(device.writes.size(), 1u);
    EXPECT_EQ(device.writes[0][2], 0xD4);
    EXPECT_EQ(device.writes[0][3], 0xC3);
    EXPECT_EQ(device.writes[0][4], 0xB2);
    EXPECT_EQ(device.writes[0][5], 0x00);
}

TEST_F(LinkTest, WritesAsManyBytesAsTheDeviceDeclaresButNeverBeyondTheReport)
{
    image.fill(0xEE);
    // The size written is the smaller of the declared length and 65. A declared length of 9 leaves
    // room for the 7 header bytes and just 2 of the 58 data bytes.
    for (const auto& [declared, sent] : {std::pair{65, 65}, std::pair{100, 65}, std::pair{1000, 65},
                                         std::pair{64, 64}, std::pair{9, 9}}) {
        FakeHidDevice unit(time, 65, declared);
        AnswerEverything(unit);
        link.attach(&unit);
        EXPECT_TRUE(send(CMD_WRITE, 0, 58).ok);
        ASSERT_EQ(unit.writes.size(), 1u);
        EXPECT_EQ(unit.writes[0].size(), static_cast<std::size_t>(sent)) << "declared " << declared;
        EXPECT_EQ(unit.writes[0][1], CMD_WRITE);
        // The unit is destroyed at the end of each pass, so the link has to let go of it first.
        link.detach();
    }
}

// --- waiting for the reply ---------------------------------------------------------------

TEST_F(LinkTest, MatchingReplyEndsTheWaitWithTrue)
{
    link.attach(&device);
    for (std::uint8_t c : kCommands) {
        device.clearAnswers();
        // 1700 lies between two of the one-second ticks, so an elapsed time of exactly 1700 shows
        // that the reply itself ends the wait, not the next tick.
        device.answer(c, ReplyFor(c), 1700);
        const Outcome o = send(c);
        EXPECT_TRUE(o.ok) << std::hex << int(c);
        EXPECT_EQ(o.elapsedMs, 1700);
        EXPECT_TRUE(FlagFor(link.replyFlags(), c));
    }
}

TEST_F(LinkTest, ReplyThatComesAsSoonAsTheLoopRunsEndsTheWaitWithoutATick)
{
    // Time stands still, so the link's tick never wakes the wait; only a real-time watchdog
    // would. The reply goes through two queued steps (the device's reader, then the link's
    // queue) as every reply does: the loop must come back for it by itself.
    time.setAutoAdvance(false);
    AnswerEverything(device);
    link.attach(&device);
    int watchdogWakeUps = 0;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] { ++watchdogWakeUps; });
    watchdog.start(2000);
    for (std::uint8_t c : kCommands) {
        EXPECT_TRUE(send(c).ok) << std::hex << int(c);
        EXPECT_EQ(watchdogWakeUps, 0) << "the wait for " << std::hex << int(c) << " was never woken by its reply";
    }
}

TEST_F(LinkTest, ReplyOfAnotherKindNeverEndsTheWait)
{
    link.attach(&device);
    for (std::uint8_t awaited : kCommands) {
        device.clearAnswers();
        for (std::uint8_t other : kCommands)
            if (other != awaited)
                device.answer(awaited, ReplyFor(other), 100);

        const Outcome o = send(awaited);

        EXPECT_FALSE(o.ok) << std::hex << int(awaited);
        EXPECT_GT(o.elapsedMs, 4000);
        // The three other replies did arrive and set their own flags. From the second round on,
        // the awaited flag was already set by the round before, so finding it clear also shows
        // that the command cleared it before waiting.
        for (std::uint8_t other : kCommands)
            EXPECT_EQ(FlagFor(link.replyFlags(), other), other != awaited) << std::hex << int(other);
    }
}

class LinkTimeout : public LinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkTimeout, GivesUpAfterFourToFiveTicksWhateverThePhaseOfTheTimer)
{
    link.attach(&device);
    // Shifts the send against the one-second ticks. The countdown starts at 5 and loses one at
    // each tick, so a command sent at 250 gives up at the fifth tick, at 5000, after 4750 ms; one
    // sent right on a tick waits the full 5000.
    time.advance(GetParam());

    const Outcome o = send(CMD_STATUS);

    EXPECT_FALSE(o.ok);
    EXPECT_GT(o.elapsedMs, 4000);
    EXPECT_LE(o.elapsedMs, 5000);
    EXPECT_EQ(link.replyTimeout(), 0);
    EXPECT_EQ(device.writes.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(SendPhases, LinkTimeout, ::testing::Values(0, 1, 250, 500, 999, 1000, 1001, 3999, 12345));

TEST_F(LinkTest, CountdownStopsAtZeroWhenNothingWaits)
{
    link.attach(&device);
    send(CMD_MONITOR, 1);
    // The unanswered command has already run the countdown down to 0; ten more seconds of ticks
    // must not take it below that.
    time.advance(10'000);
    EXPECT_EQ(link.replyTimeout(), 0);
}

// A reply that comes after its transaction gave up.
TEST_F(LinkTest, LateReplyBeforeTheNextCommandIsClearedByIt)
{
    link.attach(&device);
    // The command gives up at 5000, so a reply at 5500 finds no wait in progress.
    device.answer(CMD_MONITOR, ReplyFor(CMD_MONITOR), 5500);
    EXPECT_FALSE(send(CMD_MONITOR, 1).ok);

    time.advance(1000);
    // Advancing the time only makes the device emit the report. The link handles it from its
    // queue, and with no wait running the event loop, the posted call has to be run here.
    QCoreApplication::sendPostedEvents(&link, QEvent::MetaCall);
    EXPECT_TRUE(link.replyFlags().monitorReplied);

    // Commands of other kinds leave the flag alone.
    device.clearAnswers();
    device.answer(CMD_STATUS, ReplyFor(CMD_STATUS));
    EXPECT_TRUE(send(CMD_STATUS).ok);
    EXPECT_TRUE(link.replyFlags().monitorReplied);

    // No answer is registered for this command, so only the flag left by the late reply could end
    // its wait early. The full timeout shows that the flag was cleared first.
    const Outcome o = send(CMD_MONITOR, 0);
    EXPECT_FALSE(o.ok);
    EXPECT_GT(o.elapsedMs, 4000);
    EXPECT_FALSE(link.replyFlags().monitorReplied);
}

TEST_F(LinkTest, LateReplyAfterTheNextCommandClearedTheFlagSatisfiesIt)
{
    link.attach(&device);
    device.answer(CMD_MONITOR, ReplyFor(CMD_MONITOR), 6000);
    const Outcome first = send(CMD_MONITOR, 1);
    EXPECT_FALSE(first.ok);

    device.clearAnswers();
    // Sent at 5000, when the first command gave up, and with no answer of its own. The first
    // command's reply arrives at 6000, after this command cleared the flag, and ends this wait
    // after 1000 ms: a reply is matched by its kind, not to one particular write.
    const Outcome second = send(CMD_MONITOR, 1);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(first.elapsedMs + second.elapsedMs, 6000);
    EXPECT_EQ(device.writes.size(), 2u);
}

// --- a failing write ---------------------------------------------------------------------

TEST_F(LinkTest, FailedWriteShowsOneErrorBoxAndStillWaits)
{
    link.attach(&device);
    device.failWrites(31, QStringLiteral("Urządzenie nie działa"));

    const Outcome o = send(CMD_WRITE, 55, 34);

    EXPECT_FALSE(o.ok);
    // These are the limits of any unanswered command: a failed write does not cut the wait short.
    EXPECT_GT(o.elapsedMs, 4000);
    EXPECT_LE(o.elapsedMs, 5000);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa (1F)"));
}

TEST_F(LinkTest, FailedWriteIsSatisfiedByAnUnpromptedStatusReport)
{
    link.attach(&device);
    device.failWrites(31, QStringLiteral("x"));
    // Queued with deliver() because a failed write triggers no canned answer. The send follows
    // without any virtual time passing, so the delay of 2500 is also the elapsed time expected.
    device.deliver(ReplyOfKind(REPORT_STATUS), 2500);  // monitoring is on: the unit reports anyway

    const Outcome o = send(CMD_STATUS);

    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.elapsedMs, 2500);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(LinkTest, ErrorCodeIsUpperCaseHexWithoutPrefixOrLeadingZeros)
{
    link.attach(&device);
    for (const auto& [code, shown] : {std::pair{31u, "1F"}, std::pair{5u, "5"}, std::pair{0x100u, "100"},
                                      std::pair{0xDEADBEEFu, "DEADBEEF"}}) {
        // Each pass fails one write and adds one box, so the list is emptied to make entry 0 the
        // box for the current code.
        dialogs.shown.clear();
        device.failWrites(code, QStringLiteral("E"));
        send(CMD_STATUS);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Błąd zapisu do USB: E (%1)").arg(QLatin1String(shown)));
    }
}

// --- what the replies do -----------------------------------------------------------------

TEST_F(LinkTest, ReadReplyFillsTheRequestedBlock)
{
    fillPattern();
    const DeviceImage before = image;
    std::vector<std::uint8_t> data(58);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(0xFF - i);
    device.answer(CMD_READ, ReadReply(174, data), 300);
    link.attach(&device);

    EXPECT_TRUE(send(CMD_READ, 174, 58).ok);

    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        // 58 bytes from 174 end at 174 + 57 = 231; the bytes on both sides must keep their old
        // values.
        const bool inBlock = i >= 174 && i <= 231;
        ASSERT_EQ(image.byte(i), inBlock ? data[i - 174] : before.byte(i)) << i;
    }
}

TEST_F(LinkTest, ReadReplyWithoutDataEndsTheWaitAndChangesNothing)
{
    fillPattern();
    const DeviceImage before = image;
    device.answer(CMD_READ, ReadReply(174, {}), 300);
    link.attach(&device);

    EXPECT_TRUE(send(CMD_READ, 174, 58).ok);
    EXPECT_EQ(image, before);
}

TEST_F(LinkTest, ReadReplyIsStoredWhereItSaysNotWhereItWasAsked)
{
    device.answer(CMD_READ, ReadReply(100, {1, 2, 3}));
    link.attach(&device);

    EXPECT_TRUE(send(CMD_READ, 0, 58).ok);
    // A link that stored the data at the offset it asked for would leave 1 here.
    EXPECT_EQ(image.byte(0), 0);
    EXPECT_EQ(image.byte(100), 1);
    EXPECT_EQ(image.byte(102), 3);
}

TEST_F(LinkTest, StatusReportIsHandledBeforeStatusRepliedIsSet)
{
    QByteArray report = ReplyOfKind(REPORT_STATUS);
    for (int i = 5; i < 63; ++i)
        report[i] = static_cast<char>(i);
    device.answer(CMD_STATUS, report);
    link.attach(&device);
    std::vector<bool> flagDuringSignal;
    QByteArray handed;
    QObject::connect(&link, &Link::statusReport, [&](const QByteArray& r) {
        // Sampled inside the signal: the flag is still clear while the slots run, so a sender
        // waiting on it goes on only after the status has been handled.
        flagDuringSignal.push_back(link.replyFlags().statusReplied);
        handed = r;
    });

    EXPECT_TRUE(send(CMD_STATUS).ok);

    EXPECT_EQ(flagDuringSignal, std::vector<bool>{false});
    EXPECT_EQ(handed.left(report.size()), report);
}

// --- transactions inside transactions -----------------------------------------------------

TEST_F(LinkTest, MonitorSentDuringAReadCompletesAndSoDoesTheRead)
{
    device.answer(CMD_READ, ReadReply(0, {1, 2, 3}), 2500);
    device.answer(CMD_MONITOR, ReplyFor(CMD_MONITOR), 300);
    link.attach(&device);
    Outcome inner{false, -1};
    // A page change handled while the read waits.
    QMetaObject::invokeMethod(
        &link, [&] { inner = send(CMD_MONITOR, 0); }, Qt::QueuedConnection);

    // The queued monitor command runs as soon as this wait turns the event loop, still at time 0.
    // Its reply at 300 ends the inner wait only; the read has a flag of its own, which stays clear
    // until 2500.
    const Outcome outer = send(CMD_READ, 0, 3);

    EXPECT_TRUE(inner.ok);
    EXPECT_EQ(inner.elapsedMs, 300);
    EXPECT_TRUE(outer.ok);
    EXPECT_EQ(outer.elapsedMs, 2500);
    ASSERT_EQ(device.writes.size(), 2u);
    EXPECT_EQ(device.writes[0][1], CMD_READ);
    EXPECT_EQ(device.writes[1][1], CMD_MONITOR);
    EXPECT_EQ(image.byte(0), 1);
    EXPECT_EQ(image.byte(2), 3);
}

TEST_F(LinkTest, OuterWaitGoesOnWithTheCountdownTheNestedOneLeft)
{
    device.answer(CMD_MONITOR, ReplyFor(CMD_MONITOR), 200);  // the read is never answered
    link.attach(&device);
    Outcome inner{false, -1};
    int countdownAfterInner = -1;
    // By 3500 three ticks have taken the read's countdown from 5 to 2. The nested command sets the
    // same countdown back to 5.
    time.singleShot(3500, &link, [&] {
        inner = send(CMD_MONITOR, 1);
        countdownAfterInner = link.replyTimeout();
    });

    const Outcome outer = send(CMD_READ, 0, 58);

    EXPECT_TRUE(inner.ok);
    // The nested reply comes at 3700, before the tick at 4000, so nothing has been taken off the
    // restarted countdown yet.
    EXPECT_EQ(countdownAfterInner, 5);
    // Sent at 0 with ticks at 1000, 2000, ...: restarted at 3500, it runs out at the fifth tick
    // after that, at 8000.
    EXPECT_FALSE(outer.ok);
    EXPECT_EQ(outer.elapsedMs, 8000);
}

TEST_F(LinkTest, OuterReplyHandledDuringANestedWaitCountsWhenTheNestedOneReturns)
{
    // The inner command is never answered; when it gives up the counter is at 0, so the
    // outer wait ends too unless its reply has already been handled.
    device.answer(CMD_READ, ReadReply(0, {9}), 1500);
    link.attach(&device);
    Outcome inner{true, -1};
    // Sent at 500, the inner command gives up at the fifth tick, at 5000. The read's reply at 1500
    // is handled by the event loop of this inner wait and sets the read flag there.
    time.singleShot(500, &link, [&] { inner = send(CMD_MONITOR, 1); });

    const Outcome outer = send(CMD_READ, 0, 1);

    EXPECT_FALSE(inner.ok);
    EXPECT_TRUE(outer.ok);
    // The nested call sits on top of the outer one in the call stack, so the outer wait cannot
    // look at its flag before the inner one returns: 500 + 4500 = 5000, although the reply came at
    // 1500.
    EXPECT_EQ(outer.elapsedMs, 500 + inner.elapsedMs);
    EXPECT_EQ(image.byte(0), 9);
}

}  // namespace
}  // namespace velmora::testing
