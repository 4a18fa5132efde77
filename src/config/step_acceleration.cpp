#include "config/step_acceleration.h"

namespace velmora {

StepAcceleration::StepAcceleration()
{
    for (int i = 1; i <= kSpinEditCount; ++i)
        steps_[slot(i)] = SpinEditSpecOf(i).baseStep;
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
    const SpinEditSpec& spec = SpinEditSpecOf(editIndex);
    if (spec.growthStep == 1 || spec.growthStep == 100)
        growthThreshold_ = 10;
    else if (spec.growthStep == 200)
        growthThreshold_ = 4;

    ++changeCount_;
    if (changeCount_ == growthThreshold_) {
        int& step = steps_[slot(editIndex)];
        if (step < spec.stepLimit)
            step += spec.growthStep;
        changeCount_ = 0;
    }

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
            steps_[slot(i)] = SpinEditSpecOf(i).baseStep;
            resetPending_[slot(i)] = false;
        }
    }
}

}  // namespace velmora
