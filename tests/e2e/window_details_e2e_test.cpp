// Details of the main window on the desktop: closing it ends the program whatever other
// windows of it are open; page tabs as wide as their captions.
#include "e2e/app_fixture.h"

#include "app/texts.h"
#include "app/window_archive.h"
#include "archive_ui/archive_window.h"
#include "link/command_report.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace velmora::testing {
namespace {

// Far longer than closing takes; the program that never ends is stopped here.
constexpr int kEndsWithinMs = 10'000;
constexpr int kStillRunning = 99;

struct Closing {
    const char* name;
    bool withPendingChange;
    std::function<void(AppFixture&, QWidget& window)> close;
};

void PrintTo(const Closing& closing, std::ostream* out)
{
    *out << closing.name;
}

class WindowClosingTest : public AppFixture, public ::testing::WithParamInterface<Closing> {};

TEST_P(WindowClosingTest, ClosingTheMainWindowWithArchiwumOpenEndsTheProgram)
{
    startWithUnit();
    window->show();
    if (GetParam().withPendingChange) {
        enterProgrammingMode();
        child<QSpinBox>("SPE_CzasZwlokaPrzyUzbr")->setValue(45);
        dialogs.askAnswers = {QStringLiteral("Odrzuć zmiany")};
    }
    child<QToolButton>("B_Archiwum")->click();
    settle();
    ArchiveWindow* archiveWindow = window->archive().window();
    ASSERT_NE(archiveWindow, nullptr);
    ASSERT_TRUE(archiveWindow->isVisible());
    // Back to the main window, which takes the keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The program's own event loop, as the application runs it: it ends when the program does.
    QTimer::singleShot(0, window.get(), [this] { GetParam().close(*this, *window); });
    QTimer::singleShot(kEndsWithinMs, qApp, [] { QCoreApplication::exit(kStillRunning); });
    const int ended = QCoreApplication::exec();

    QStringList open;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    EXPECT_EQ(ended, 0) << "the program was still running " << kEndsWithinMs
                        << " ms after the close, with these windows open: " << open.join(u' ').toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(archiveWindow->isVisible());
    if (GetParam().withPendingChange) {
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].answered, QStringLiteral("Odrzuć zmiany"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowClosingTest,
    ::testing::Values(
        Closing{"CtrlQ", false,
                [](AppFixture&, QWidget& window) {
                    QWidget* focus = QApplication::focusWidget();
                    QTest::keyClick(focus ? focus : &window, Qt::Key_Q, Qt::ControlModifier);
                }},
        Closing{"CloseBox", false, [](AppFixture&, QWidget& window) { window.close(); }},
        Closing{"DiscardingChanges", true, [](AppFixture&, QWidget& window) { window.close(); }}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

class TabCaptionTest : public AppFixture {
protected:
    QTabBar* bar() const { return child<QTabWidget>("PageControl2")->tabBar(); }
};

// Page 6's short caption is padded to the long one's length; on the tab it takes the room of
// its words, and the window, as wide for every unit, holds the row with the long caption.
TEST_F(TabCaptionTest, PageSixsTabIsAsWideAsTheCaptionItShows)
{
    auto& v161 = addUnit(QStringLiteral("V1.61"));
    backend.plug(v161);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    enterProgrammingMode();
    const int windowWidth = window->width();
    const int longTab = bar()->tabRect(5).width();
    EXPECT_LE(bar()->tabRect(7).right(), child<QTabWidget>("PageControl2")->width() - 1) << "the whole row is shown";

    for (const char* version : {"V1.30", "V1.00"}) {
        SCOPED_TRACE(version);
        const int earlier = connections;
        const int released = releases;
        backend.unplug(*units.back());
        ASSERT_TRUE(waitForReleases(released + 1));
        auto& shorter = addUnit(QString::fromLatin1(version));
        backend.plug(shorter);
        ASSERT_TRUE(waitForConnections(earlier + 1));
        EXPECT_EQ(child<QTabWidget>("PageControl2")->tabText(5), texts::kPage6Short);
        // A tab is its caption and margins of its own: the two captions differ by their words.
        const QFontMetrics metrics = bar()->fontMetrics();
        const auto wide = [&](const QString& text) { return metrics.size(Qt::TextShowMnemonic, text).width(); };
        // (Within a few pixels the style rounds as it likes; the blanks were some 45 of them.)
        EXPECT_NEAR(bar()->tabRect(5).width(), longTab - wide(texts::kPage6Long) + wide(texts::kPage6Short.trimmed()),
                    6);
        EXPECT_EQ(window->width(), windowWidth);
        if (qEnvironmentVariableIsSet("VELMORA_PICTURES")) {
            enterProgrammingMode();
            window->grab().save(qEnvironmentVariable("VELMORA_PICTURES") + QStringLiteral("/page6-tab-%1.png").arg(version));
        }
    }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The texts a widget was painted with, in order.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel& label) : label_(label) { label.installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts << label_.text();
        return false;
    }

private:
    QLabel& label_;
};

constexpr int kSlowUnitMs = 1500;

class SlowUnitTest : public AppFixture {};

// A slow unit takes seconds to connect: all the while the window says it is connecting, not
// that a unit should be plugged in.
TEST_F(SlowUnitTest, WhileASlowUnitConnectsTheWindowSaysSo)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(kSlowUnitMs);
    startWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
    auto* label = child<QLabel>("Label1");
    ASSERT_EQ(label->text(), texts::kConnectMessage);
    PaintedTexts painted(*label);
    QStringList shownAtEachCommand;
    unit.onCommand = [&](int, const emulator::WireEntry&) {
        shownAtEachCommand << (painted.texts.isEmpty() ? QStringLiteral("(as before)") : painted.texts.back());
        // What the window shows while it waits, as painted (not painted afresh for the look).
        if (shownAtEachCommand.size() == 1 && qEnvironmentVariableIsSet("VELMORA_PICTURES"))
            window->screen()->grabWindow(window->winId())
                .save(qEnvironmentVariable("VELMORA_PICTURES") + QStringLiteral("/connecting.png"));
    };
    backend.plug(unit);
    ASSERT_TRUE(waitForConnections(1));
    unit.onCommand = nullptr;

    ASSERT_GE(shownAtEachCommand.size(), 6);
    for (const QString& shown : shownAtEachCommand)
        EXPECT_EQ(shown, texts::kConnectingMessage);
    settle();
    EXPECT_EQ(label->text(), texts::kConnectedMessage);
}

// A unit unplugged during Odczyt answers nothing more: the read ends there and then, its
// progress bar with it, not after the reply's timeout.
TEST_F(SlowUnitTest, UnpluggedDuringOdczytTheProgressBarGoesAtOnce)
{
    auto& unit = startWithUnit();
    enterProgrammingMode();
    unit.setReplyLatencyMs(200);
    auto* progress = child<QProgressBar>("ProgressBar1");
    qint64 unpluggedAt = -1;
    qint64 hiddenAt = -1;
    int reads = 0;
    unit.onCommand = [&](int, const emulator::WireEntry& entry) {
        if (entry.command() == CMD_READ && ++reads == 2) {
            EXPECT_TRUE(progress->isVisibleTo(window.get()));
            unpluggedAt = time.elapsedMs();
            backend.unplug(unit);
        }
    };
    const int released = releases;
    child<QPushButton>("B_Odczyt")->click();
    hiddenAt = progress->isVisibleTo(window.get()) ? -1 : time.elapsedMs();
    unit.onCommand = nullptr;

    ASSERT_GE(unpluggedAt, 0) << "the read never reached its second block";
    EXPECT_EQ(releases, released + 1);
    ASSERT_GE(hiddenAt, 0) << "the progress bar stayed";
    EXPECT_LT(hiddenAt - unpluggedAt, 1000) << "the read waited " << hiddenAt - unpluggedAt << " ms for the unplugged unit";
}

}  // namespace
}  // namespace velmora::testing
