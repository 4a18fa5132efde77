/*
 * Checks the faults the emulated unit can be told to produce: lost, misnamed and garbage replies,
 * failing writes, and a hook that sees commands. Tests push commands in with send() and then
 * collect with sent(), which hands over what has arrived since its previous call. A fault in the
 * reply leaves the command's effect in place, so tests look at memory or monitoring as well.
 */
#include "unit_fixture.h"

namespace velmora::emulator::testing {
namespace {

using FaultTest = UnitFixture;

TEST_F(FaultTest, DropReplyToNthCountsReportsReceivedFromNowOn)
{
    send(commandReport(kStatus));
    // The status command above is not counted: the first read is 1, the monitor command 2, the
    // second read 3.
    unit.dropReplyToNth(2);
    send(commandReport(kRead, 0, 1));
    send(commandReport(kMonitor, 1));
    send(commandReport(kRead, 1, 1));

    const auto r = sent();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(byteAt(r[0], 0), kReportStatus);
    // Read replies echo their offset in byte 4, so these two values show that the reply missing is
    // the one between the reads.
    EXPECT_EQ(byteAt(r[1], 4), 0);
    EXPECT_EQ(byteAt(r[2], 4), 1);
    EXPECT_TRUE(unit.monitoring()) << "the command whose reply was lost still took effect";

    send(commandReport(kMonitor, 1));
    EXPECT_EQ(sent().size(), 1u) << "only one reply is dropped";
}

TEST_F(FaultTest, DroppedWriteReplyStillStoresTheData)
{
    unit.dropReplyToNth(1);
    send(commandReport(kWrite, 10, 2, std::vector<std::uint8_t>{0x12, 0x34}));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(unit.memory()[10], 0x12);
    EXPECT_EQ(unit.memory()[11], 0x34);
}

TEST_F(FaultTest, DropRepliesToOneKindOfCommand)
{
    unit.dropRepliesTo(kRead);
    send(commandReport(kRead, 0, 58));
    send(commandReport(kStatus));
    send(commandReport(kRead, 58, 58));
    auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 0), kReportStatus);

    unit.dropRepliesTo(std::nullopt);
    send(commandReport(kRead, 0, 58));
    r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 0), kRead);
}

TEST_F(FaultTest, DroppingStatusRepliesSilencesMonitoringToo)
{
    send(commandReport(kMonitor, 1));
    unit.dropRepliesTo(kStatus);
    send(commandReport(kStatus));
    // With monitoring on, an input change and the passing of time bring status reports too; the
    // filter on kStatus swallows them along with the answer.
    unit.setInputs({.ignition = true});
    time.advance(1000);
    auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 0), kMonitor);

    unit.dropRepliesTo(std::nullopt);
    time.advance(250);
    r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 0), kReportStatus);
}

TEST_F(FaultTest, FailingWritesAreCountedDown)
{
    unit.setFailingWrites(2);
    EXPECT_TRUE(unit.consumeWriteFailure());
    EXPECT_TRUE(unit.consumeWriteFailure());
    EXPECT_FALSE(unit.consumeWriteFailure());
}

TEST_F(FaultTest, OnlyTheNthWriteFails)
{
    EXPECT_FALSE(unit.consumeWriteFailure());
    // The call above does not count; from here the second write fails and the third passes again.
    unit.failNthWrite(2);
    EXPECT_FALSE(unit.consumeWriteFailure());
    EXPECT_TRUE(unit.consumeWriteFailure());
    EXPECT_FALSE(unit.consumeWriteFailure());
    unit.failNthWrite(1);
    // Zero cancels the failure just requested for the next write.
    unit.failNthWrite(0);
    EXPECT_FALSE(unit.consumeWriteFailure());
}

TEST_F(FaultTest, AMisnamedReplyNamesAnotherCommandAndTheCommandStillActs)
{
    send(commandReport(kStatus));
    unit.misnameReplyToNth(2);
    send(commandReport(kRead, 0, 1));
    send(commandReport(kWrite, 10, 1, std::vector<std::uint8_t>{0x5A}));
    send(commandReport(kMonitor, 1));

    const auto r = sent();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(byteAt(r[0], 0), kReportStatus);
    EXPECT_EQ(byteAt(r[1], 0), kRead);
    EXPECT_EQ(byteAt(r[2], 0), kMonitor) << "the write's reply claims to answer CMD_MONITOR";
    EXPECT_EQ(byteAt(r[3], 0), kMonitor) << "only one reply is misnamed";
    EXPECT_EQ(unit.memory()[10], 0x5A);
    // A status command is truly answered with kReportStatus, not with its own code, so that is the
    // code its false name has to avoid.
    for (std::uint8_t command : {kStatus, kRead, kWrite, kMonitor})
        EXPECT_NE(EmulatedUnit::misnamedReplyCode(command), command == kStatus ? kReportStatus : command);
}

TEST_F(FaultTest, GarbageGoesOutAsItIsFromTheEventLoop)
{
    // The length is given because the data holds zero bytes; without it the array would end after
    // 0x81.
    const QByteArray garbage("\x81\x00\x00\x00\xF0\xFF", 6);
    unit.sendGarbage(garbage);
    EXPECT_TRUE(reports.empty());
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], garbage);
}

TEST_F(FaultTest, OnCommandSeesEveryCommandBeforeItsReply)
{
    std::vector<std::pair<int, std::uint8_t>> seen;
    unit.onCommand = [&](int number, const WireEntry& entry) {
        EXPECT_TRUE(reports.empty());
        seen.emplace_back(number, entry.command());
    };
    send(commandReport(kStatus));
    send(commandReport(kStatus, 0, 0, {}, 0));  // ignored, but counted
    send(commandReport(kRead, 0, 4));

    // Number 2 went to the command with the wrong guard, which the hook did not see.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::uint8_t>>{{1, kStatus}, {3, kRead}}));
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(FaultTest, OnCommandMayReplaceItselfAndDeleteTheUnitLater)
{
    auto* doomed = new EmulatedUnit(time);
    int replies = 0;
    QObject::connect(doomed, &EmulatedUnit::reportReady, [&replies] { ++replies; });
    doomed->onCommand = [doomed](int, const WireEntry&) {
        // Clearing the hook destroys the stored function while it is running, and the next line
        // still uses its capture, so receive() must keep the callable alive during the call.
        doomed->onCommand = nullptr;
        doomed->deleteLater();
    };
    const Report r = commandReport(kStatus);
    doomed->receive(r.data(), r.size());
    // processEvents() does not carry out deferred deletes here, so they are sent by hand first;
    // the unit is then gone before its queued reply could go out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(replies, 0);
}

}  // namespace
}  // namespace velmora::emulator::testing
