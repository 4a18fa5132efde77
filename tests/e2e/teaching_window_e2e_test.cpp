// What only the window shows of erasing and teaching: the rows of page 7 as a run writes them,
// the wait window itself, and the window's state at the moments the unit is told something.
#include "e2e/remotes_e2e_fixture.h"

#include "link/command_report.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"

#include <QPushButton>

namespace velmora::testing {
namespace {

using namespace remotes_e2e;

class TeachingWindowE2eTest : public RemotesE2eTest {};

// The window disabled and the wait window up before the erase goes out; both back before the
// unit is told to stop listening; then the page has the focus.
TEST_F(TeachingWindowE2eTest, TheWindowIsDisabledFromBeforeTheEraseUntilBeforeTheLastMonitorOff)
{
    struct At {
        std::string command;
        bool mainEnabled;
        bool waitVisible;
    };
    std::vector<At> at;
    unit->onCommand = [&](int, const emulator::WireEntry& e) {
        TProgramowaniePilotToken* w = waitWindow();
        at.push_back({DescribeCommand(e), window->isEnabled(), w && w->isVisible()});
    };
    pressAt(1505, remoteA);
    teach(Kind::Remotes);
    unit->onCommand = nullptr;

    ASSERT_EQ(at.size(), 7u);
    EXPECT_EQ(at[0].command, "STATUS");
    EXPECT_TRUE(at[0].mainEnabled);
    EXPECT_FALSE(at[0].waitVisible);
    EXPECT_EQ(at[2].command, "WRITE 3/24");
    EXPECT_FALSE(at[2].mainEnabled);
    EXPECT_TRUE(at[2].waitVisible);
    EXPECT_EQ(at.back().command, "MONITOR 0");
    EXPECT_TRUE(at.back().mainEnabled);
    EXPECT_FALSE(at.back().waitVisible);
    auto* page = window->findChild<RemotesPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->focusWidget(), page);
}

struct EndCase {
    const char* name;
    std::function<void(TProgramowaniePilotToken&)> end;
};

// What the wait window shows while it waits, and how the fitter ends the run from it.
TEST_F(TeachingWindowE2eTest, TheWaitWindowStaysOnTopOverTheMainWindowUntilTheFitterEndsTheRun)
{
    const std::vector<EndCase> cases = {
        {"P&rzerwij",
         [](TProgramowaniePilotToken& w) {
             auto* button = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
             EXPECT_EQ(button->text(), QStringLiteral("P&rzerwij"));
             button->click();
         }},
        {"close box", [](TProgramowaniePilotToken& w) { w.close(); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedTransmitter a = MakeRemote(2008, 4, 9, 0x321, 77);
        bool looked = false;
        pressAt(1000, a);
        at(2500, [&] {
            TProgramowaniePilotToken* w = waitWindow();
            ASSERT_NE(w, nullptr);
            looked = true;
            EXPECT_FALSE(window->isEnabled());
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->isEnabled());
            EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Programowanie pilotów"));
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), kWaitingForRemote.arg(1));
            EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label2"))->text().startsWith(QStringLiteral("Pozostało ")));
            EXPECT_LE((w->geometry().center() - window->frameGeometry().center()).manhattanLength(), 4);
            c.end(*w);
        });
        unit->clearWireLog();
        const qint64 took = teach(Kind::Remotes);

        ASSERT_TRUE(looked);
        // Ended at once, the taught remote kept, the window usable again, the wait window gone.
        EXPECT_LT(took - 2500, 300);
        EXPECT_EQ(Commands(unit->wireLog()).back(), "MONITOR 0");
        EXPECT_EQ(window->deviceImage().word32(3), a.serial);
        EXPECT_EQ(row(Kind::Remotes, 1), QString::fromStdString(RowPrefix(1) + DescribeRecord(a.serial, 78)));
        EXPECT_EQ(row(Kind::Remotes, 2), QStringLiteral("2."));
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(waitWindow(), nullptr);
    }
}

TEST_F(TeachingWindowE2eTest, ATokenRunWithoutAPressEndsWithTheTokensErased)
{
    const QStringList remotesBefore = rows(Kind::Remotes);
    teach(Kind::Tokens);

    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "MONITOR 1", "WRITE 27/28", "MONITOR 0"}));
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(rows(Kind::Remotes), remotesBefore);
    EXPECT_EQ(statusText(), QStringLiteral("Skasowano tokeny"));
    EXPECT_EQ(statusColour(), buttonText());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

// The erase-only actions of page 7: each empties its own rows and leaves the other kind's.
TEST_F(TeachingWindowE2eTest, EraseOnlyActionsEmptyTheirOwnRows)
{
    const QStringList tokensBefore = rows(Kind::Tokens);
    child<QPushButton>("BITBTN_KasPilot")->click();
    settle();
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(rows(Kind::Tokens), tokensBefore);
    EXPECT_EQ(statusText(), QStringLiteral("Skasowano piloty"));

    child<QPushButton>("BitBtn2")->click();
    settle();
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "WRITE 3/24", "STATUS", "WRITE 27/28"}));
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(statusText(), QStringLiteral("Skasowano tokeny"));
}

// A record whose answer was lost keeps its slot in the image, but the rows count the records
// written: the fourth code written fills the last slot, shown in row 3, and the run stops.
TEST_F(TeachingWindowE2eTest, TheRowsFollowTheRecordsWrittenWhenTheRunStopsAtTheFourthSlot)
{
    std::vector<EmulatedTransmitter> ts;
    for (int k = 0; k < 5; ++k)
        ts.push_back(MakeRemote(2008, 1 + k, 1, static_cast<std::uint16_t>(0x100 + k), 100));
    at(1000, [&] {
        unit->dropReplyToNth(2);
        unit->press(ts[0], kButton3);
    });
    pressAt(8000, ts[1]);
    pressAt(10000, ts[2]);
    pressAt(12000, ts[3]);
    pressAt(14000, ts[4]);  // after the run

    teach(Kind::Remotes);

    const Strings all = Commands(unit->wireLog());
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(Strings(all.end() - 4, all.end()), (Strings{"MONITOR 1", "MONITOR 0", "WRITE 21/6", "MONITOR 0"}));
    EXPECT_EQ(row(Kind::Remotes, 3), QString::fromStdString(RowPrefix(3) + DescribeRecord(ts[3].serial, 101)));
    EXPECT_EQ(row(Kind::Remotes, 4), QStringLiteral("4."));
    EXPECT_FALSE(unit->monitoring());
    EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace velmora::testing
