// Closing the main window ends the program, whatever other windows of it are open.
#include "e2e/app_fixture.h"

#include "app/window_archive.h"
#include "archive_ui/archive_window.h"

#include <QApplication>
#include <QSpinBox>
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

    EXPECT_EQ(ended, 0) << "the program was still running " << kEndsWithinMs << " ms after the close";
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
