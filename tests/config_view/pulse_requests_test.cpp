/*
 * Checks which pulse picture the settings pages ask for when the mouse or the focus reaches a
 * widget. Synthetic move and focus events go straight to the widgets, the fixture's requests list
 * collects what the pages emit, and take() empties it so that each check sees its own step alone.
 * Whole lists are compared, so a surplus request fails a test just as a missing one does. The
 * later tests also tie the focus to the step acceleration behind the edits.
 */
#include "pages_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace velmora::testing {
namespace {

class PulseRequestTest : public PagesFixture {
protected:
    void moveOver(QWidget* w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // The event is delivered without moving the real focus, so an edit can get a FocusOut with no
    // FocusIn before it. The reason matters: ActiveWindowFocusReason is not handled like the
    // default Tab reason.
    void focus(QWidget* w, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
    {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(w, &event);
    }
    std::vector<PulseRequest> take()
    {
        std::vector<PulseRequest> out;
        out.swap(requests);
        return out;
    }
};

// For a row with a presence box the answer depends on that box: Panel1 asks for {1, 1} while
// CKB_DodatkowyOtworz is unticked and for {2, 1} once it is ticked. Rows without a box carry the
// same pair twice.
struct RowCase {
    const char* panel;
    const char* edit;
    const char* presence;  // nullptr: the row has its picture always
    PulseRequest present;
    PulseRequest absent;
};

class RowRequests : public PulseRequestTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRequests, PointingAtARowOrEnteringItsEditAsksForItsPicture)
{
    const RowCase& k = GetParam();
    QWidget* panel = find<QWidget>(k.panel);
    QWidget* edit = find<QWidget>(k.edit);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(edit, nullptr);

    moveOver(panel);
    focus(edit, QEvent::FocusIn);
    EXPECT_EQ(take(), (std::vector<PulseRequest>{k.absent, k.absent}));

    if (k.presence) {
        find<QCheckBox>(k.presence)->setEnabled(true);
        find<QCheckBox>(k.presence)->setChecked(true);
        // Drops whatever ticking the box has asked for, so that the list below holds one request
        // for the move and one for the focus.
        take();
        moveOver(panel);
        focus(edit, QEvent::FocusIn);
        EXPECT_EQ(take(), (std::vector<PulseRequest>{k.present, k.present}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowRequests,
    ::testing::Values(RowCase{"Panel7", "SpinEdit1", nullptr, {0, 1}, {0, 1}},
                      RowCase{"Panel1", "SPE_PrzerwaOtworz", "CKB_DodatkowyOtworz", {2, 1}, {1, 1}},
                      RowCase{"Panel2", "SPE_SygnalOtworz", "CKB_DodatkowyOtworz", {3, 1}, {1, 1}},
                      RowCase{"Panel8", "SpinEdit2", nullptr, {0, 2}, {0, 2}},
                      RowCase{"Panel4", "SPE_Przerwa1Zamknij", "CKB_DodatkowyZamknij1", {2, 2}, {1, 2}},
                      RowCase{"Panel6", "SPE_Sygnal1Zamknij", "CKB_DodatkowyZamknij1", {3, 2}, {1, 2}},
                      RowCase{"Panel5", "SPE_Przerwa2Zamknij", "CKB_DodatkowyZamknij2", {4, 2}, {1, 2}},
                      RowCase{"Panel3", "SPE_Sygnal2Zamknij", "CKB_DodatkowyZamknij2", {5, 2}, {1, 2}}));

TEST_F(PulseRequestTest, GroupsAndPresenceBoxesBringBackThePlainPictures)
{
    for (const char* name : {"GB_UstawieniaZamka", "GB_CzasyOtworz", "GB_CzasyZamknij", "GB_ZamykaniePoStacyjce",
                             "GroupBox9", "CKB_DodatkowyOtworz", "CKB_DodatkowyZamknij1", "CKB_DodatkowyZamknij2"}) {
        moveOver(find<QWidget>(name));
        EXPECT_EQ(take(), (std::vector<PulseRequest>{{1, 3}})) << name;
    }
}

TEST_F(PulseRequestTest, MovesOverARowsLabelCountAsTheRow)
{
    QWidget* panel = find<QWidget>("Panel7");
    auto* caption = panel->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    moveOver(caption);
    EXPECT_EQ(take(), (std::vector<PulseRequest>{{0, 1}}));  // and not the group around it too
}

TEST_F(PulseRequestTest, LeavingAPulseAsksForThePlainPicturesLeavingAPauseNothing)
{
    for (const char* name : {"SpinEdit1", "SPE_SygnalOtworz", "SpinEdit2", "SPE_Sygnal1Zamknij", "SPE_Sygnal2Zamknij"}) {
        focus(find<QWidget>(name), QEvent::FocusOut);
        EXPECT_EQ(take(), (std::vector<PulseRequest>{{1, 3}})) << name;
    }
    for (const char* name : {"SPE_PrzerwaOtworz", "SPE_Przerwa1Zamknij", "SPE_Przerwa2Zamknij", "SPE_CzasKanalD"}) {
        focus(find<QWidget>(name), QEvent::FocusOut);
        EXPECT_TRUE(take().empty()) << name;
    }
}

TEST_F(PulseRequestTest, WindowActivationIsNoEntry)
{
    focus(find<QWidget>("SpinEdit1"), QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    focus(find<QWidget>("SpinEdit1"), QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(take().empty());
    // A countdown still at 0 shows that the step bookkeeping was skipped too, not just the
    // picture.
    EXPECT_EQ(pages->spinRules().acceleration().pauseCountdown(), 0);
}

TEST_F(PulseRequestTest, OtherEditsAskForNothing)
{
    for (const char* name : {"SPE_CzasKanalD", "SPE_CzasPoStacyjce", "SPE_Rearming"}) {
        focus(find<QWidget>(name), QEvent::FocusIn);
        EXPECT_TRUE(take().empty()) << name;
        // These edits have no picture, yet entering them still starts the pause countdown.
        EXPECT_EQ(pages->spinRules().acceleration().pauseCountdown(), StepAcceleration::kPauseTicks);
    }
}

TEST_F(PulseRequestTest, EnteringAPulseAsksBeforeTheStepBookkeeping)
{
    // Starts at -1 so that a signal that never came cannot pass for a countdown of 0.
    int countdownAtRequest = -1;
    QObject::connect(pages.get(), &SettingsPages::pulseDiagramRequested,
                     [&] { countdownAtRequest = pages->spinRules().acceleration().pauseCountdown(); });
    focus(spin(SPIN_LOCK_A1), QEvent::FocusIn);
    // The slot runs inside the emit, so the 0 it saw and kPauseTicks afterwards prove the order.
    EXPECT_EQ(countdownAtRequest, 0);
    EXPECT_EQ(pages->spinRules().acceleration().pauseCountdown(), StepAcceleration::kPauseTicks);
    EXPECT_TRUE(pages->spinRules().acceleration().resetPending(SPIN_LOCK_A1));
}

}  // namespace
}  // namespace velmora::testing
