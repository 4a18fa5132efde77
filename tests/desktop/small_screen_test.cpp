// The real window on a 1024 x 768 screen under a window manager (run by
// with_window_manager.sh): smaller than the window, which must fit it and scroll.
#include "e2e/app_fixture.h"

#include "app/ui_state_file.h"
#include "app/window_archive.h"
#include "archive_ui/archive_window.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace velmora::testing {
namespace {

// The X server and the window manager answer in their own time, not the test's.
constexpr int kDesktopAnswersMs = 10'000;

class SmallScreenTest : public AppFixture {
protected:
    QRect available() const { return window->screen()->availableGeometry(); }
    QScrollArea* area() const { return child<QScrollArea>("WindowScrollArea"); }

    // Shown, framed by the window manager, and fitted to the room the frame leaves.
    void waitUntilFramedAndFitted()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kDesktopAnswersMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return window->frameGeometry() != window->geometry() && available().contains(window->frameGeometry()); },
            kDesktopAnswersMs))
            << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    }

    // Scrolls the widget into view as the fitter would, then checks that the point is
    // on the window and that the widget is what lies there.
    QPoint reach(QWidget* widget, QPoint inWidget)
    {
        const QPoint inContent = widget->mapTo(area()->widget(), inWidget);
        area()->ensureVisible(inContent.x(), inContent.y());
        const QPoint inWindow = widget->mapTo(window.get(), inWidget);
        EXPECT_TRUE(window->rect().contains(inWindow)) << widget->objectName().toStdString();
        EXPECT_EQ(window->childAt(inWindow), widget) << widget->objectName().toStdString();
        return inWidget;
    }

    // Each tab brought into view and clicked, from the first to the last.
    void clickEveryTab(QTabWidget* pages)
    {
        QTabBar* bar = pages->tabBar();
        for (int i = 0; i < pages->count(); ++i) {
            SCOPED_TRACE(pages->tabText(i).toStdString());
            const QPoint at = reach(bar, bar->tabRect(i).center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
            settle();
            EXPECT_EQ(pages->currentIndex(), i);
        }
    }
};

TEST_F(SmallScreenTest, TheWindowFitsTheAvailableAreaWithAScrollBar)
{
    startWindow();
    waitUntilFramedAndFitted();
    const QSize content = area()->widget()->size();
    ASSERT_GT(content.width(), available().width()) << "this screen holds the window";
    EXPECT_LT(window->width(), content.width());
    EXPECT_TRUE(area()->horizontalScrollBar()->isVisible());
    // All of the content is within the scroll bars' reach.
    EXPECT_EQ(area()->horizontalScrollBar()->maximum(), content.width() - area()->viewport()->width());
    EXPECT_EQ(area()->verticalScrollBar()->isVisible(), content.height() > area()->viewport()->height());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(SmallScreenTest, EveryPageAndBottomButtonCanBeReached)
{
    startWithUnit();
    waitUntilFramedAndFitted();
    enterProgrammingMode();
    // Each ends on its last page: "&Programowanie", then "&8 Historia zdarzeń", with every
    // bottom button shown.
    clickEveryTab(child<QTabWidget>("PageControl1"));
    clickEveryTab(child<QTabWidget>("PageControl2"));
    for (const char* name : {"B_Odczyt", "B_Zapis", "B_Zmiany", "B_Przywroc", "BTN_KasowanieHistorii"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(shown(name));
        auto* button = child<QPushButton>(name);
        reach(button, button->rect().center());
    }
    // With both scroll bars at their ends, the status bar's far corner, where the progress
    // bar runs, is in view.
    QWidget* content = area()->widget();
    const QPoint corner(content->width() - 1, content->height() - 1);
    area()->horizontalScrollBar()->setValue(area()->horizontalScrollBar()->maximum());
    area()->verticalScrollBar()->setValue(area()->verticalScrollBar()->maximum());
    settle();
    EXPECT_TRUE(area()->viewport()->rect().contains(content->mapTo(area()->viewport(), corner)));
}

// Archiwum, larger than a small screen as designed, opens within the available area with all
// of its buttons on it; where the screen leaves it room, it opens again where it was closed,
// in the next run too.
TEST_F(SmallScreenTest, ArchiwumOpensWithinTheScreenAndWhereItWasClosed)
{
    startWindow();
    waitUntilFramedAndFitted();
    const auto open = [this]() -> ArchiveWindow* {
        child<QToolButton>("B_Archiwum")->click();
        ArchiveWindow* archive = window->archive().window();
        if (!archive)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(archive, kDesktopAnswersMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return archive->frameGeometry() != archive->geometry(); }, kDesktopAnswersMs));
        settle();
        return archive;
    };
    ArchiveWindow* archive = open();
    ASSERT_NE(archive, nullptr);
    // The whole screen as the fitter sees it, frames and all, when pictures are asked for.
    if (qEnvironmentVariableIsSet("VELMORA_PICTURES"))
        archive->screen()->grabWindow(0).save(qEnvironmentVariable("VELMORA_PICTURES") +
                                              QStringLiteral("/archiwum-%1x%2.png")
                                                  .arg(available().width())
                                                  .arg(available().height()));
    const QRect frame = archive->frameGeometry();
    EXPECT_TRUE(available().contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                             << frame.height();
    for (const char* name : {"B_Szukaj", "B_Roznice", "B_ZapiszAlm", "B_Raport", "B_Przywroc", "B_ZapiszPojazd"}) {
        auto* button = archive->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        if (!button->isVisible())
            continue;  // on a page not shown
        const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(available().contains(onScreen)) << name;
    }

    // Moved by the fitter where the screen has room for that, and closed.
    const QSize room = available().size() - frame.size();
    const QPoint moved = available().topLeft() + QPoint(std::min(40, room.width()), std::min(30, room.height()));
    archive->move(moved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return archive->frameGeometry().topLeft() == moved; }, kDesktopAnswersMs));
    archive->close();
    settle();
    const QString ini = exeDir() + QStringLiteral("Velmora.ini");
    EXPECT_EQ(ReadWindowPosition(ini, WindowArchive::kPositionSection), moved);

    // The main window's own close keeps the Archiwum's section, and the next run opens it there.
    window->close();
    EXPECT_EQ(ReadWindowPosition(ini, WindowArchive::kPositionSection), moved);
    window.reset();
    startWindow();
    waitUntilFramedAndFitted();
    archive = open();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return archive->frameGeometry().topLeft() == moved; }, kDesktopAnswersMs))
        << "opened at " << archive->frameGeometry().x() << "," << archive->frameGeometry().y();
    EXPECT_TRUE(available().contains(archive->frameGeometry()));
}

}  // namespace
}  // namespace velmora::testing
