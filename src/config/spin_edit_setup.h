#pragma once

#include "settings/spin_settings.h"

namespace velmora {

// How the page sets up one spin edit, and how its step grows while it is changed again and
// again; the range and the base step are its setting's.
struct SpinEditSetup {
    const char* name;  // objectName of the control
    int minimum;
    int maximum;
    int initial;
    int baseStep;
    int growthStep;
    int stepLimit;
    bool initiallyEnabled;
};

// editIndex 1..14; anything else throws std::out_of_range.
const SpinEditSetup& SpinEditSetupOf(int editIndex);

}  // namespace velmora
