/*
 * Drives the spin edits of the settings pages by keys, wheel, mouse and single steps, and checks
 * the shown value, the step size and the bytes that end up in the device image. A change first
 * lives in the edit; encode() carries it into the image, to a field and to its copy 69 bytes
 * further on. The growing step depends on acceleration state shared by the edits and on virtual
 * time, so tests about it enter an edit first and advance the clock between clicks.
 */
#include "pages_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <set>

namespace velmora::testing {
namespace {

class SpinEditTest : public PagesFixture {
protected:
    void enter(SpinEdit* edit)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
    }
    // One click of the up button, or one auto-repeat of a held one.
    void click(SpinEdit* edit) { edit->stepBy(1); }
};

TEST_F(SpinEditTest, NumberCannotBeTypedOnlyStepped)
{
    SpinEdit* edit = spin(SPIN_AUX_PULSE);
    edit->setValue(1000);
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(edit->value(), 1000);
    EXPECT_TRUE(edit->findChild<QLineEdit*>()->isReadOnly());

    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->value(), 1100);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->value(), 900);
    // Page Up and the wheel notch below must both leave 900 as it is; a plain QSpinBox would react
    // to either.
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(edit->value(), 900);

    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);
    EXPECT_EQ(edit->value(), 900);
}

TEST_F(SpinEditTest, ValuesAreClampedToTheRange)
{
    SpinEdit* edit = spin(SPIN_LOCK_A1);
    edit->setValue(5000);
    EXPECT_EQ(edit->value(), 3000);
    edit->setValue(0);
    EXPECT_EQ(edit->value(), 200);
    encode();
    // One unit in the image is 200 on this edit, so the lower limit of 200 is stored as 1.
    EXPECT_EQ(image.byte(kLock), 1);
}

TEST_F(SpinEditTest, ButtonsRepeatAfter400AndEvery100Milliseconds)
{
    SpinEdit* edit = spin(SPIN_UNLOCK_A1);
    EXPECT_EQ(edit->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, edit), 400);
    EXPECT_EQ(edit->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, edit), 100);
}

TEST_F(SpinEditTest, DisabledEditIsDrawnInButtonFace)
{
    SpinEdit* edit = spin(SPIN_UNLOCK_B1);
    ASSERT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->backgroundColour(), edit->palette().color(QPalette::Active, QPalette::Button));
    c().extraUnlock->setChecked(true);
    EXPECT_EQ(edit->backgroundColour(), QApplication::palette().color(QPalette::Active, QPalette::Base));
}

// The scale differs from edit to edit: 1000 in SPIN_UNLOCK_A1 is stored as 5, 2000 in
// SPIN_AUX_PULSE as 200 and 12 in SPIN_ANTITHEFT_DELAY as 1200. The largest cases still fit their
// width, 255 in one byte and 60000 in two.
struct StoreCase {
    int editIndex;
    int value;
    std::size_t at;
    std::size_t copyAt;
    int width;
    std::uint16_t stored;
};

class SpinStore : public PagesFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(SpinStore, ChangeGoesIntoTheFieldAndItsCopyWhenThePagesAreEncoded)
{
    const StoreCase& k = GetParam();
    c().extraUnlock->setChecked(true);
    c().extraLock1->setChecked(true);
    c().extraLock2->setChecked(true);
    spin(k.editIndex)->setValue(k.value);
    encode();
    if (k.width == 2) {
        EXPECT_EQ(image.word16(k.at), k.stored);
        EXPECT_EQ(image.word16(k.copyAt), k.stored);
    } else {
        EXPECT_EQ(image.byte(k.at), k.stored);
        EXPECT_EQ(image.byte(k.copyAt), k.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SpinStore,
                         ::testing::Values(StoreCase{SPIN_AUX_PULSE, 2000, 84, 153, 2, 200},
                                           StoreCase{SPIN_UNLOCK_A1, 1000, 58, 127, 1, 5},
                                           StoreCase{SPIN_UNLOCK_C1, 51000, 60, 129, 1, 255},
                                           StoreCase{SPIN_LOCK_E2, 600, 65, 134, 1, 3},
                                           StoreCase{SPIN_IGNITION_LOCK_DELAY, 100, 86, 155, 1, 100},
                                           StoreCase{SPIN_ARMING_DELAY, 5, 87, 156, 1, 5},
                                           StoreCase{SPIN_ANTITHEFT_DELAY, 12, 78, 147, 2, 1200},
                                           StoreCase{SPIN_ANTIHIJACK_DELAY, 600, 80, 149, 2, 60000},
                                           StoreCase{SPIN_REARM_TIME, 45, 82, 151, 2, 4500}));

TEST_F(SpinEditTest, SettingTheShownValueWritesNothing)
{
    // The byte 9 stands for 1800 while the edit still shows 800, so writing the shown value would
    // turn it into 4.
    image.setByte(kUnlock, 9);
    image.setByte(kUnlockCopy, 9);
    spin(SPIN_UNLOCK_A1)->setValue(800);
    EXPECT_EQ(image.byte(kUnlock), 9);
    EXPECT_EQ(image.byte(kUnlockCopy), 9);
}

TEST_F(SpinEditTest, HeldButtonGrowsTheStepAndAPauseResetsIt)
{
    c().extraUnlock->setChecked(true);
    SpinEdit* edit = spin(SPIN_UNLOCK_B1);
    ASSERT_EQ(edit->value(), 200);
    enter(edit);
    EXPECT_TRUE(pages->spinRules().timer().isActive());

    std::vector<int> values;
    for (int i = 0; i < 12; ++i) {
        click(edit);
        values.push_back(edit->value());
        time.advance(SpinEdit::kRepeatIntervalMs);
    }
    // The step grows by 200 after every fourth change: four clicks add 200, four add 400 and four
    // add 600, which takes 200 to 5000.
    EXPECT_EQ(values, (std::vector<int>{400, 600, 800, 1000, 1400, 1800, 2200, 2600, 3200, 3800, 4400, 5000}));
    encode();
    EXPECT_EQ(image.byte(kUnlock + 1), 25);
    EXPECT_EQ(image.byte(kUnlockCopy + 1), 25);
    EXPECT_EQ(edit->singleStep(), 800);

    // 100 ms after the last change the step survives; 10 ms later it is back at its base.
    EXPECT_EQ(edit->singleStep(), 800);
    time.advance(10);
    EXPECT_EQ(edit->singleStep(), 200);
    EXPECT_FALSE(pages->spinRules().timer().isActive());

    click(edit);
    EXPECT_EQ(edit->value(), 5200);
}

TEST_F(SpinEditTest, DelayEditsStepByOneOrEleven)
{
    SpinEdit* pulse = spin(SPIN_UNLOCK_A1);
    enter(pulse);
    click(pulse);  // leaves a growth threshold of 4 changes

    SpinEdit* delay = spin(SPIN_ARMING_DELAY);
    enter(delay);
    // Entering the delay edit restarts the count but keeps the threshold of 4, so four clicks add
    // 1 and the later ones 1 + 10 = 11.
    std::set<int> steps;
    int previous = delay->value();
    for (int i = 0; i < 15; ++i) {
        click(delay);
        steps.insert(delay->value() - previous);
        previous = delay->value();
        time.advance(SpinEdit::kRepeatIntervalMs);
    }
    EXPECT_EQ(steps, (std::set<int>{1, 11}));
}

TEST_F(SpinEditTest, ClickOnAButtonGivesTheFocusFirst)
{
    QWidget* page = pages->page(1);
    page->resize(1030, 450);
    page->show();
    // hasFocus() can be true only in the active window, so the focus checks below mean nothing
    // until the page is active.
    QApplication::setActiveWindow(page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));

    SpinEdit* edit = spin(SPIN_UNLOCK_A1);
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.subControls = QStyle::SC_SpinBoxUp;
    option.buttonSymbols = edit->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    // The option has to mirror the edit for the style to return the up button's rectangle, in the
    // edit's own coordinates, which mouseClick expects.
    const QRect up = edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, edit);

    spin(SPIN_AUX_PULSE)->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(edit->hasFocus());
    // Focusing the other edit may have asked for a picture, and front() below must come from the
    // click.
    requests.clear();
    bool focusedWhenChanged = false;
    // Samples the focus inside the value change; a check after the click alone would not tell
    // which came first.
    QObject::connect(edit, &QSpinBox::valueChanged, [&] { focusedWhenChanged = edit->hasFocus(); });
    QTest::mouseClick(edit, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(edit->value(), 1000);
    EXPECT_TRUE(focusedWhenChanged);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), (PulseRequest{0, 1}));
}

}  // namespace
}  // namespace velmora::testing
