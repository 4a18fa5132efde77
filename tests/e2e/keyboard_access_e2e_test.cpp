// The tool bar's shortcuts and the bottom buttons' Tab order, pressed on the real window.
#include "e2e/app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <algorithm>

namespace velmora::testing {
namespace {

class KeyboardAccessTest : public AppFixture {
protected:
    // A unit connected, programming mode entered, the window active so that it takes keys.
    void startProgramming()
    {
        AppFixture::startProgramming();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

struct Shortcut {
    const char* action;
    Qt::Key key;
    const char* shown;
};

const Shortcut kShortcuts[] = {
    {"ActionOpeAlarmSettings", Qt::Key_O, "Ctrl+O"},
    {"ActionSaveAlarmSettings", Qt::Key_S, "Ctrl+S"},
    {"ActionRaport", Qt::Key_P, "Ctrl+P"},
    {"ActionWyjscie", Qt::Key_Q, "Ctrl+Q"},
};

TEST_F(KeyboardAccessTest, EachToolBarShortcutTriggersItsAction)
{
    startProgramming();
    for (const Shortcut& s : kShortcuts) {
        SCOPED_TRACE(s.action);
        auto* action = child<QAction>(s.action);
        ASSERT_TRUE(action->isEnabled());
        QSignalSpy triggered(action, &QAction::triggered);
        // Pressed where the keyboard is, as a fitter would: on whatever has the focus.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, s.key, Qt::ControlModifier);
        settle();
        EXPECT_EQ(triggered.count(), 1);
    }
    // Ctrl+Q closed the window as Wyjście does; the file and report dialogs were cancelled.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
}

TEST_F(KeyboardAccessTest, HintsOfTheToolBarButtonsNameTheirShortcuts)
{
    startWindow();
    const QString hints[] = {QStringLiteral("Odczyt ustawień alarmu z pliku (Ctrl+O)"),
                             QStringLiteral("Zapis ustawień alarmu do pliku (Ctrl+S)"),
                             QStringLiteral("Raport ustawień do pliku PDF (Ctrl+P)"),
                             QStringLiteral("Wyjście z programu (Ctrl+Q)")};
    auto* bar = child<QToolBar>("ToolBar1");
    for (std::size_t i = 0; i < std::size(kShortcuts); ++i) {
        SCOPED_TRACE(kShortcuts[i].action);
        auto* action = child<QAction>(kShortcuts[i].action);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(kShortcuts[i].shown)));
        EXPECT_EQ(action->toolTip(), hints[i]);
        EXPECT_EQ(bar->widgetForAction(action)->toolTip(), hints[i]);
    }
}

TEST_F(KeyboardAccessTest, TabVisitsTheBottomButtonsFromLeftToRight)
{
    startProgramming();
    child<QTabWidget>("PageControl2")->setCurrentIndex(7);
    settle();
    std::vector<QPushButton*> buttons;
    for (const char* name : {"BTN_KasowanieHistorii", "B_Zapis", "B_Odczyt", "B_Zmiany", "B_Przywroc"}) {
        ASSERT_TRUE(shown(name)) << name;
        buttons.push_back(child<QPushButton>(name));
    }
    const auto left = [this](const QWidget* w) { return w->mapTo(window.get(), QPoint()).x(); };
    std::sort(buttons.begin(), buttons.end(), [&](QWidget* a, QWidget* b) { return left(a) < left(b); });
    ASSERT_EQ(buttons.front()->objectName(), QStringLiteral("BTN_KasowanieHistorii"));

    buttons.front()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), buttons.front());
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), buttons[i])
            << "after " << buttons[i - 1]->objectName().toStdString() << " came "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}


// The programming pages are made after the rest of the window; the Tab key still leaves a
// page's last control for the bottom buttons, not for the tool bar's end.
TEST_F(KeyboardAccessTest, TabGoesFromThePagesControlsToTheBottomButtons)
{
    startProgramming();
    child<QTabWidget>("PageControl2")->setCurrentIndex(7);
    settle();
    auto* list = child<QWidget>("LV_Historia");
    std::vector<QString> order;
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain()) {
        if (w == list || w->objectName().startsWith(QStringLiteral("B")))
            order.push_back(w->objectName());
    }
    const auto at = [&](const char* name) {
        return std::find(order.begin(), order.end(), QString::fromLatin1(name)) - order.begin();
    };
    EXPECT_LT(at("B_HasloOK"), at("LV_Historia"));
    for (const char* button : {"BTN_KasowanieHistorii", "B_Zapis", "B_Odczyt", "B_Zmiany", "B_Przywroc"})
        EXPECT_LT(at("LV_Historia"), at(button)) << button;
}

// The history list is a list of rows, not a form of cells: Tab leaves it for the bottom
// buttons, Shift+Tab comes back to it, and the arrow keys still move between its rows.
TEST_F(KeyboardAccessTest, TabLeavesTheHistoryListForTheBottomButtons)
{
    startProgramming();
    child<QTabWidget>("PageControl2")->setCurrentIndex(7);
    settle();
    auto* list = child<QTableWidget>("LV_Historia");
    ASSERT_GT(list->rowCount(), 2) << "the list has rows to move between";
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentCell(0, 0);
    ASSERT_EQ(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BTN_KasowanieHistorii"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

}  // namespace
}  // namespace velmora::testing
