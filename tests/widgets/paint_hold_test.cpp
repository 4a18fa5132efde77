/*
 * Checks that a window's painting can be held back and made up for in a single paint after the
 * release. A window that counts its paint events is shown and settled first, then each test
 * changes it under a hold and compares the count.
 */
#include "widgets/paint_hold.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace velmora {
namespace {

class PaintedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

void settle()
{
    // Handling events can post new ones, so several passes are made.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

class PaintHoldTest : public ::testing::Test {
protected:
    PaintHoldTest()
    {
        window.resize(200, 100);
        window.show();
        settle();
        // Drops the paints caused by showing the window.
        window.paints = 0;
    }
    PaintedWindow window;
    PaintHold hold{window};
};

TEST_F(PaintHoldTest, ChangesWhileHeldArePaintedOnceAfterTheRelease)
{
    hold.hold();
    window.update();
    settle();
    // Unlike update(), this normally paints at once, so the hold has to stop it too.
    window.repaint();
    window.update(QRect(0, 0, 10, 10));
    settle();
    EXPECT_EQ(window.paints, 0);

    hold.release();
    EXPECT_EQ(window.paints, 0);  // at the next turn of the event loop
    settle();
    EXPECT_EQ(window.paints, 1);

    window.update();
    settle();
    EXPECT_EQ(window.paints, 2);
}

TEST_F(PaintHoldTest, NothingChangedNothingPaintedAtTheRelease)
{
    hold.hold();
    settle();
    hold.release();
    settle();
    EXPECT_EQ(window.paints, 0);
}

TEST_F(PaintHoldTest, AModalDialogEndsTheHoldSoTheWindowBehindItIsPainted)
{
    hold.hold();
    window.update();
    settle();
    EXPECT_EQ(window.paints, 0);

    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    settle();
    // Nobody called release(): showing the modal dialog ended the hold.
    EXPECT_FALSE(hold.holding());
    EXPECT_EQ(window.paints, 1);
}

}  // namespace
}  // namespace velmora
