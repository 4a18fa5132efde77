/*
 * Runs the step acceleration of the edits with no widget or clock: the tests call enter, change
 * and tick by hand and read back spinStep. Entering an edit restarts the count of changes, a
 * change restarts the pause, and ticks run the pause down until the step falls back and the timer
 * stops. The growth threshold is shared between edits, so the order in which they are used
 * matters.
 */
#include "config/step_acceleration.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

// A held button: changes 100 ms apart, that is ten ticks of the 10 ms timer between them.
void holdFor(StepAcceleration& a, int editIndex, int changes, std::vector<int>* stepsUsed = nullptr)
{
    for (int i = 0; i < changes; ++i) {
        // The step is read before the change, so entry i is the step that change i is made with.
        if (stepsUsed)
            stepsUsed->push_back(a.spinStep(editIndex));
        a.change(editIndex);
        // Ten ticks are one short of the eleven that reset the step, so a held button keeps
        // growing it.
        for (int t = 0; t < 10 && a.timerRunning(); ++t)
            a.tick();
    }
}

void pause(StepAcceleration& a, int ticks)
{
    for (int t = 0; t < ticks && a.timerRunning(); ++t)
        a.tick();
}

TEST(StepAcceleration, PulseStepGrowsEveryFourthChangeUpToItsLimit)
{
    StepAcceleration a;
    a.enter(SPIN_UNLOCK_A1);
    std::vector<int> used;
    holdFor(a, SPIN_UNLOCK_A1, 24, &used);
    const std::vector<int> expected = {200, 200, 200, 200, 400, 400, 400, 400, 600, 600, 600, 600,
                                       800, 800, 800, 800, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    EXPECT_EQ(used, expected);
}

TEST(StepAcceleration, AuxiliaryAndIgnitionStepsGrowEveryTenthChange)
{
    for (const auto& [editIndex, base] : {std::pair{SPIN_AUX_PULSE, 100}, std::pair{SPIN_IGNITION_LOCK_DELAY, 1}}) {
        StepAcceleration a;
        a.enter(editIndex);
        std::vector<int> used;
        holdFor(a, editIndex, 120, &used);
        // The factor is 1 for changes 0 to 9, 2 from change 10 and 10 from change 90 on, where it
        // stays: 1000 for SPIN_AUX_PULSE, 10 for the other edit.
        for (int i = 0; i < 120; ++i)
            EXPECT_EQ(used[static_cast<std::size_t>(i)], base * std::min(i / 10 + 1, 10)) << editIndex << " " << i;
    }
}

TEST(StepAcceleration, StepReturnsToItsBaseAfterAPauseOfElevenTicks)
{
    StepAcceleration a;
    a.enter(SPIN_LOCK_B2);
    holdFor(a, SPIN_LOCK_B2, 8);
    ASSERT_EQ(a.spinStep(SPIN_LOCK_B2), 600);

    // The tenth tick after the last change still keeps the step; the eleventh resets it.
    a.change(SPIN_LOCK_B2);
    pause(a, 10);
    EXPECT_EQ(a.spinStep(SPIN_LOCK_B2), 600);
    EXPECT_TRUE(a.timerRunning());
    a.tick();
    EXPECT_EQ(a.spinStep(SPIN_LOCK_B2), 200);
    EXPECT_FALSE(a.timerRunning());
    EXPECT_FALSE(a.resetPending(SPIN_LOCK_B2));
}

TEST(StepAcceleration, AChangeAfterTheTimerStoppedArmsItAgain)
{
    StepAcceleration a;
    a.enter(SPIN_UNLOCK_B1);
    pause(a, 20);
    ASSERT_FALSE(a.timerRunning());
    holdFor(a, SPIN_UNLOCK_B1, 4);
    EXPECT_EQ(a.spinStep(SPIN_UNLOCK_B1), 400);
    // Had the changes not armed the timer again, no tick would run here and the step would stay at
    // 400.
    pause(a, 11);
    EXPECT_EQ(a.spinStep(SPIN_UNLOCK_B1), 200);
}

TEST(StepAcceleration, DelayEditsNeverGrowWhileNoOtherEditSetAThreshold)
{
    StepAcceleration a;
    a.enter(SPIN_ARMING_DELAY);
    holdFor(a, SPIN_ARMING_DELAY, 200);
    EXPECT_EQ(a.spinStep(SPIN_ARMING_DELAY), 1);
    EXPECT_EQ(a.growthThreshold(), 0);
}

TEST(StepAcceleration, DelayEditsTakeOnlyStepsOfOneOrEleven)
{
    // Any mix of edits, entries, changes and pauses: the delay edits (growth step 10) use the
    // threshold left by the last other edit and grow once at most.
    const int sequence[] = {SPIN_UNLOCK_A1, SPIN_ARMING_DELAY,        SPIN_AUX_PULSE,        SPIN_ANTITHEFT_DELAY,
                            SPIN_LOCK_E2,   SPIN_ANTIHIJACK_DELAY,    SPIN_IGNITION_LOCK_DELAY, SPIN_REARM_TIME};
    StepAcceleration a;
    std::set<int> seen;
    for (int round = 0; round < 6; ++round) {
        for (int editIndex : sequence) {
            // Odd rounds leave out enter, so growth is also tried without the restart it brings.
            if (round % 2 == 0)
                a.enter(editIndex);
            std::vector<int> used;
            holdFor(a, editIndex, 7 + round * 9, &used);
            if (SpinEditSetupOf(editIndex).growthStep == 10)
                seen.insert(used.begin(), used.end());
            if (round % 3 == 1)
                pause(a, 11);
        }
    }
    seen.insert(a.spinStep(SPIN_ARMING_DELAY));
    EXPECT_EQ(seen, (std::set<int>{1, 11}));
}

TEST(StepAcceleration, DelayEditGrowsOnceAtTheThresholdLeftByAPulseEdit)
{
    StepAcceleration a;
    a.enter(SPIN_UNLOCK_A1);
    a.change(SPIN_UNLOCK_A1);  // threshold 4
    a.enter(SPIN_REARM_TIME);
    std::vector<int> used;
    // Entering restarted the count, so the pulse change does not shorten the run: four changes use
    // 1, then 1 + 10 = 11 stays, with no second growth at change 8.
    holdFor(a, SPIN_REARM_TIME, 12, &used);
    EXPECT_EQ(used, (std::vector<int>{1, 1, 1, 1, 11, 11, 11, 11, 11, 11, 11, 11}));
}

TEST(StepAcceleration, EnteringAnEditRestartsTheCountAndMarksItForReset)
{
    StepAcceleration a;
    a.enter(SPIN_UNLOCK_A1);
    holdFor(a, SPIN_UNLOCK_A1, 3);
    a.enter(SPIN_LOCK_A1);
    EXPECT_EQ(a.changeCount(), 0);
    EXPECT_EQ(a.pauseCountdown(), StepAcceleration::kPauseTicks);
    EXPECT_TRUE(a.resetPending(SPIN_LOCK_A1));
    // The ten ticks after the last change were too few to reset the first edit, so its mark stands
    // beside the new one.
    EXPECT_TRUE(a.resetPending(SPIN_UNLOCK_A1));
    EXPECT_TRUE(a.timerRunning());
}

TEST(SpinEditSetups, IndexesOutsideTheTableAreRefused)
{
    // Index 0 is refused as well as 15, so the numbering does not start at 0.
    EXPECT_THROW(SpinEditSetupOf(0), std::out_of_range);
    EXPECT_THROW(SpinEditSetupOf(15), std::out_of_range);
}

}  // namespace

}  // namespace velmora
