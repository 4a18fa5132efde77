// The write and the read as they leave through a unit session and the real command transaction.
#include "link/command_report.h"
#include "support/session_rig.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(TransferThroughLink, WriteSendsTwoIdenticalReportsOfSettingsBlock)
{
    SessionRig rig(QStringLiteral("V1.30"));
    ASSERT_TRUE(rig.connect());

    EXPECT_EQ(rig.session.write(rig.session.settings()), UnitOutcome::Done);

    const std::vector<emulator::WireEntry>& wire = rig.unit.wireLog();
    // One STATUS comes ahead of the two writes. The size is asserted because the lines below index
    // the list.
    ASSERT_EQ(wire.size(), 3u);
    EXPECT_EQ(wire[0].command(), CMD_STATUS);
    for (std::size_t w = 1; w < 3; ++w) {
        const emulator::WireEntry& report = wire[w];
        ASSERT_EQ(report.report.size(), 65);
        EXPECT_EQ(report.command(), CMD_WRITE);
        EXPECT_EQ(report.parameter(), 55);
        EXPECT_EQ(report.length(), 34);
        // Settings start at report byte 7, so image byte 55 + i lies at 7 + i and the last, image
        // byte 88, at 40. Bytes 41 to 64 have to be zero. Both reports are held against the same
        // image, which ties them to each other.
        for (int i = 0; i < 34; ++i)
            EXPECT_EQ(report.at(7 + i), rig.session.image().byte(55 + static_cast<std::size_t>(i))) << "byte " << 55 + i;
        for (int i = 7 + 34; i < report.report.size(); ++i)
            EXPECT_EQ(report.at(i), 0) << "report byte " << i;
    }
    EXPECT_EQ(rig.log.back(), "status success: Zapisano");
}

TEST(TransferThroughLink, ReadWithoutAUnitFailsAndChangesNothing)
{
    SessionRig rig;
    const DeviceImage before = rig.session.image();

    // No connect() came before. The failure is to show in the status line alone, without a box.
    EXPECT_NE(rig.session.read(), UnitOutcome::Done);

    EXPECT_EQ(rig.lastStatus(), std::make_pair(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error));
    EXPECT_TRUE(rig.dialogs.shown.empty());
    EXPECT_EQ(rig.session.image(), before);
    EXPECT_FALSE(rig.session.historyListed());
}

TEST(TransferThroughLink, ReadFailsAtTheFirstBlockTheUnitLeavesUnanswered)
{
    SessionRig rig;
    ASSERT_TRUE(rig.connect());
    ASSERT_EQ(rig.session.listHistory(), UnitOutcome::Done);
    const std::vector<EventRow> listed = rig.session.events();
    // The replies are cut only now, because connecting and listing the history had to succeed
    // first.
    rig.forget();
    rig.unit.dropRepliesTo(CMD_READ);

    EXPECT_NE(rig.session.read(), UnitOutcome::Done);

    // The state query is still answered; the first block is not, and no second block is asked for.
    EXPECT_EQ(rig.commands(), (std::vector<std::string>{"STATUS", "READ 0/58"}));
    EXPECT_EQ(rig.lastStatus(), std::make_pair(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error));
    EXPECT_TRUE(rig.dialogs.shown.empty());
    EXPECT_EQ(rig.session.events(), listed) << "nothing decoded";
}

}  // namespace
}  // namespace velmora::testing
