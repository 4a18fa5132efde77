/*
 * Lets an edit's step grow while changes follow each other and puts it back after a pause. enter()
 * and change() restart the pause countdown, and the owner must keep calling tick() while
 * timerRunning_ is set. The tick that finds the countdown already at zero restores the steps
 * marked in resetPending_.
 */
#include "config/step_acceleration.h"

namespace velmora {

StepAcceleration::StepAcceleration()
{
    for (int i = 1; i <= kSpinEditCount; ++i)
        steps_[slot(i)] = SpinEditSetupOf(i).baseStep;
}

void StepAcceleration::enter(int editIndex)
{
    pauseCountdown_ = kPauseTicks;
    resetPending_.at(slot(editIndex)) = true;
    timerRunning_ = true;
    changeCount_ = 0;
}

void StepAcceleration::change(int editIndex)
{
    const SpinEditSetup& setup = SpinEditSetupOf(editIndex);
    if (setup.growthStep == 1 || setup.growthStep == 100)
        growthThreshold_ = 10;
    else if (setup.growthStep == 200)
        growthThreshold_ = 4;

    ++changeCount_;
    // With base and growth steps of 200 and a limit of 1000, each fourth change in a row adds 200,
    // so the step reaches 1000 after sixteen.
    if (changeCount_ == growthThreshold_) {
        int& step = steps_[slot(editIndex)];
        if (step < setup.stepLimit)
            step += setup.growthStep;
        changeCount_ = 0;
    }

    // Must be tested before the countdown restarts below: zero means the pause has run out, so the
    // edit has to be marked for reset again.
    if (pauseCountdown_ == 0) {
        resetPending_[slot(editIndex)] = true;
        timerRunning_ = true;
    }
    pauseCountdown_ = kPauseTicks;
}

void StepAcceleration::tick()
{
    if (pauseCountdown_ > 0) {
        --pauseCountdown_;
        return;
    }
    timerRunning_ = false;
    for (int i = 1; i <= kSpinEditCount; ++i) {
        if (resetPending_[slot(i)]) {
            steps_[slot(i)] = SpinEditSetupOf(i).baseStep;
            resetPending_[slot(i)] = false;
        }
    }
}

}  // namespace velmora
