#pragma once

#include "config/spin_edit_setup.h"

#include <array>

namespace velmora {

// The growing step of the spin edits: while an edit's value is changed again and again (a
// held button), its step grows; after a short pause it falls back to the edit's base step.
// One state serves the whole window. The pause is counted in ticks of a 10 ms timer that
// the owner runs while timerRunning() is true.
class StepAcceleration {
public:
    static constexpr int kPauseTicks = 10;

    StepAcceleration();

    // An edit receives the input focus.
    void enter(int editIndex);
    // An edit's shown number changed (after its field was written).
    void change(int editIndex);
    // One tick of the 10 ms timer.
    void tick();

    int spinStep(int editIndex) const { return steps_.at(slot(editIndex)); }
    bool resetPending(int editIndex) const { return resetPending_.at(slot(editIndex)); }
    int changeCount() const { return changeCount_; }
    int growthThreshold() const { return growthThreshold_; }
    int pauseCountdown() const { return pauseCountdown_; }
    bool timerRunning() const { return timerRunning_; }

private:
    static std::size_t slot(int editIndex) { return static_cast<std::size_t>(editIndex - 1); }

    std::array<int, kSpinEditCount> steps_{};
    std::array<bool, kSpinEditCount> resetPending_{};
    int changeCount_ = 0;
    // Edits whose step grows by 10 have no threshold of their own and use the one the last
    // change of another edit left here; 0 means they never grow.
    int growthThreshold_ = 0;
    int pauseCountdown_ = 0;
    bool timerRunning_ = false;
};

}  // namespace velmora
