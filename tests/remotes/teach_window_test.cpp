/*
 * Runs the teaching and erasing of remotes and tokens from the page's own actions and checks what
 * the window shows and what the unit is sent. An action calls GuardedTeach or GuardedErase on one
 * shared context, and the results are read straight after trigger(), so button presses and the
 * look at the wait window have to be scheduled before it. The scheduled look copies the window's
 * state into seen and then ends the run. The last test examines the wait window by itself, without
 * a run.
 */
#include "remotes_harness.h"
#include "support/qt_print.h"

#include "emulator/emulated_transmitter.h"
#include "remotes/erase_records.h"
#include "remotes/remotes_page.h"
#include "remotes/remotes_window_view.h"
#include "remotes/teach_records.h"
#include "remotes/teaching_wait_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace velmora::testing {
namespace {

// Teaching with the real wait window and the real page, on a stand-in main window.
class TeachWindowTest : public RemotesHarness {
protected:
    TeachWindowTest()
    {
        mainWindow.resize(1040, 500);
        page->setGeometry(0, 0, 1040, 500);
        mainWindow.show();
        // The callbacks use context only when an action fires. By the constructor's body all
        // members exist, so capturing this is enough.
        BindRemotesPage(*page, {[this](RecordKind kind) { return GuardedTeach(context, kind); },
                                [this](RecordKind kind) { return GuardedErase(context, kind); }});
    }

    // Null when no top-level widget bears the name, which is how the tests see that a finished run
    // left no wait window behind.
    static TProgramowaniePilotToken* waitWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("ProgramowaniePilotToken"))
                return qobject_cast<TProgramowaniePilotToken*>(w);
        }
        return nullptr;
    }

    // What the run shows at 2.5 s, then how the fitter ends it.
    struct Seen {
        // The defaults are the opposite of what the test expects (mainEnabled true, the wait flags
        // false), so a look that never took place cannot pass for one that did.
        bool looked = false;
        bool mainEnabled = true;
        bool waitVisible = false;
        bool waitEnabled = false;
        bool stayOnTop = false;
        QString title;
        QString label1;
        QString label2;
        QPoint waitCentre;
    };
    void endRunAt(int ms, std::function<void(TProgramowaniePilotToken&)> end)
    {
        // To be called before trigger(). The function end is moved into the callback because it
        // runs after this call has returned.
        time.singleShot(ms, &unit, [this, end = std::move(end)] {
            TProgramowaniePilotToken* w = waitWindow();
            // A failed ASSERT leaves only this callback. Looked then stays false, and the test
            // stops on that.
            ASSERT_NE(w, nullptr);
            // The state is copied before end runs, since w may be gone once the run is over.
            seen.looked = true;
            seen.mainEnabled = mainWindow.isEnabled();
            seen.waitVisible = w->isVisible();
            seen.waitEnabled = w->isEnabled();
            seen.stayOnTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen.title = w->windowTitle();
            seen.label1 = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            seen.label2 = w->findChild<QLabel*>(QStringLiteral("Label2"))->text();
            seen.waitCentre = w->geometry().center();
            end(*w);
        });
    }

    QWidget mainWindow;
    // Owned by mainWindow as its Qt parent, so it is not deleted here. The order of these members
    // matters: page needs mainWindow, windowView needs both, and context needs windowView.
    RemotesPage* page = new RemotesPage(&mainWindow);
    // Status texts are passed to the harness's view, where lastStatus() finds them.
    RemotesWindowView windowView{mainWindow, *page, [this](const QString& text, StatusTone tone) {
                                     view.showStatus(text, tone);
                                 }};
    RemotesContext context{image, map, link, unitState, receivedCode, dialogs, windowView};
    Seen seen;
};

struct EndCase {
    const char* name;
    std::function<void(TProgramowaniePilotToken&)> end;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TeachWindowEndTest : public TeachWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TeachWindowEndTest, FitterEndsTheRunFromTheWaitWindow)
{
    emulator::EmulatedTransmitter a = emulator::MakeRemote(2008, 4, 9, 0x321, 77);
    // The press at 1000 ms comes ahead of the look at 2500 ms, so label1 already counts 1 taught
    // remote by then.
    time.singleShot(1000, &unit, [&] { unit.press(a, 0x04); });
    endRunAt(2500, GetParam().end);

    page->actionProgramPilot()->trigger();

    ASSERT_TRUE(seen.looked);
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_TRUE(seen.waitVisible);
    EXPECT_TRUE(seen.waitEnabled);
    EXPECT_TRUE(seen.stayOnTop);
    EXPECT_EQ(seen.title, QStringLiteral("Programowanie pilotów"));
    EXPECT_EQ(seen.label1,
              QStringLiteral("Czekanie na niezaprogramowanego pilota ...\nIlość zaprogramowanych pilotów: 1"))
        << seen.label1.toStdString();
    EXPECT_TRUE(seen.label2.startsWith(QStringLiteral("Pozostało "))) << seen.label2.toStdString();
    // The Manhattan length adds both axes: 2 pixels across and 2 down still pass, 3 and 2 do not.
    EXPECT_LE((seen.waitCentre - mainWindow.frameGeometry().center()).manhattanLength(), 4);

    // Ended at once, the taught remote kept, the window usable again, the wait window gone.
    EXPECT_LT(commandTimes.back() - 2500, 300);
    EXPECT_EQ(commands().back(), "MONITOR 0");
    // The remote was made with 77 and pressed once; the record kept holds 78.
    EXPECT_EQ(ReadRecord(image, 3, 27), (Record{a.serial, 78}));
    EXPECT_EQ(page->row(RecordKind::Remote, 1)->text(), QString::fromStdString("1. " + DescribeRecord(a.serial, 78)));
    // The bare row number shows that the single press filled one row and no more.
    EXPECT_EQ(page->row(RecordKind::Remote, 2)->text(), QStringLiteral("2."));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

// The button and the close box must leave the same state behind, so both go through the same
// checks.
INSTANTIATE_TEST_SUITE_P(
    Ends, TeachWindowEndTest,
    ::testing::Values(EndCase{"Przerwij", [](TProgramowaniePilotToken& w) {
                                  auto* button = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
                                  EXPECT_EQ(button->text(), QStringLiteral("P&rzerwij"));
                                  button->click();
                              }},
                      EndCase{"CloseBox", [](TProgramowaniePilotToken& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeachWindowTest, TokenRunTimesOutOnThePage)
{
    // No transmitter is pressed and no end is scheduled, so the run has to finish by itself.
    page->actionProgramToken()->trigger();

    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "MONITOR 1", "WRITE 27/28", "MONITOR 0"}));
    // With nothing taught, the old tokens are still gone: all four rows show the erased text, and
    // the status reports the erasing as a success.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(page->row(RecordKind::Token, k)->text(), QString::fromStdString(ErasedRowText(k)));
    EXPECT_EQ(view.lastStatus().text, QStringLiteral("Skasowano tokeny"));
    EXPECT_EQ(view.lastStatus().tone, StatusTone::Success);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

TEST_F(TeachWindowTest, EraseOnlyActionsRunFromThePage)
{
    page->actionKasowaniePilot()->trigger();
    page->actionKasowanieToken()->trigger();

    // Each action asks for STATUS anew before its write, and neither sends a MONITOR command as
    // teaching does.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "WRITE 3/24", "STATUS", "WRITE 27/28"}));
    EXPECT_EQ(page->row(RecordKind::Remote, 1)->text(), QStringLiteral("1."));
    EXPECT_EQ(page->row(RecordKind::Token, 4)->text(), QStringLiteral("4."));
}

TEST(TeachingWaitWindowTest, FixedSizeWindowThatFitsItsTexts)
{
    TProgramowaniePilotToken w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Programowanie"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // Lower bounds, not exact sizes, so the window may be larger where its texts need the room.
    EXPECT_GE(w.width(), TProgramowaniePilotToken::kClientWidth);
    EXPECT_GE(w.height(), TProgramowaniePilotToken::kClientHeight);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    w.setModalResultOk();
    // The texts are set before any geometry is read, so the checks below hold for the layout with
    // real texts in it.
    w.setTexts(QStringLiteral("Czekanie na niezaprogramowanego tokena ...\nIlość zaprogramowanych tokenów: 4"),
               QStringLiteral("Pozostało 10 sekund."));
    auto* label1 = w.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* label2 = w.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* button = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    // The casts give the list a single element type; a range-for cannot deduce one from mixed
    // pointer types.
    for (QWidget* part : {static_cast<QWidget*>(label1), static_cast<QWidget*>(label2), static_cast<QWidget*>(button)}) {
        EXPECT_TRUE(w.rect().contains(part->geometry())) << part->objectName().toStdString();
        // A part smaller than its size hint would cut off its text.
        EXPECT_GE(part->width(), part->sizeHint().width()) << part->objectName().toStdString();
        EXPECT_GE(part->height(), part->sizeHint().height()) << part->objectName().toStdString();
    }
    EXPECT_GE(label1->height(), TProgramowaniePilotToken::kLabel1Height);
    EXPECT_FALSE(label1->geometry().intersects(label2->geometry()));
    EXPECT_FALSE(label2->geometry().intersects(button->geometry()));
    // Neither the button nor the close box was used, so the window must not count as aborted.
    EXPECT_FALSE(w.aborted());
}

}  // namespace
}  // namespace velmora::testing
