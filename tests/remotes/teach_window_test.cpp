// The wait window of teaching on its own; teaching from the page with it is driven through the
// real main window in tests/e2e/remotes_e2e_test.cpp.
#include "remotes/teaching_wait_window.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace velmora::testing {
namespace {

// Guards the layout against clipped or overlapping parts. The sizes are lower bounds because the
// window may grow to fit its texts, while equal minimum and maximum sizes keep the user from
// resizing it.
TEST(TeachingWaitWindowTest, FixedSizeWindowThatFitsItsTexts)
{
    TProgramowaniePilotToken w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Programowanie"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_GE(w.width(), TProgramowaniePilotToken::kClientWidth);
    EXPECT_GE(w.height(), TProgramowaniePilotToken::kClientHeight);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    w.setModalResultOk();
    // The texts are set before anything is measured, since the size hints below depend on them.
    w.setTexts(QStringLiteral("Czekanie na niezaprogramowanego tokena ...\nIlość zaprogramowanych tokenów: 4"),
               QStringLiteral("Pozostało 10 sekund."));
    // The parts are found by object name; a renamed one comes back null and would crash the loop
    // below.
    auto* label1 = w.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* label2 = w.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* button = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    for (QWidget* part : {static_cast<QWidget*>(label1), static_cast<QWidget*>(label2), static_cast<QWidget*>(button)}) {
        EXPECT_TRUE(w.rect().contains(part->geometry())) << part->objectName().toStdString();
        // A part smaller than its size hint would cut off its text.
        EXPECT_GE(part->width(), part->sizeHint().width()) << part->objectName().toStdString();
        EXPECT_GE(part->height(), part->sizeHint().height()) << part->objectName().toStdString();
    }
    EXPECT_GE(label1->height(), TProgramowaniePilotToken::kLabel1Height);
    EXPECT_FALSE(label1->geometry().intersects(label2->geometry()));
    EXPECT_FALSE(label2->geometry().intersects(button->geometry()));
    // Still false after setModalResultOk, so a run that ends by itself is not taken for one the
    // user broke off.
    EXPECT_FALSE(w.aborted());
}

}  // namespace
}  // namespace velmora::testing
