#pragma once

#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <cstddef>

namespace velmora {

// The fourteen numeric settings edited with spin edits, numbered 1..14 (EditIndex).
enum SpinEditIndex : int {
    SPIN_AUX_PULSE = 1,
    SPIN_UNLOCK_A1,
    SPIN_UNLOCK_B1,
    SPIN_UNLOCK_C1,
    SPIN_LOCK_A1,
    SPIN_LOCK_B2,
    SPIN_LOCK_C2,
    SPIN_LOCK_D2,
    SPIN_LOCK_E2,
    SPIN_IGNITION_LOCK_DELAY,
    SPIN_ARMING_DELAY,
    SPIN_ANTITHEFT_DELAY,
    SPIN_ANTIHIJACK_DELAY,
    SPIN_REARM_TIME,
};
inline constexpr int kSpinEditCount = 14;

// The number the edit shows for what DeviceImage holds (before the control clamps it).
int SpinValueFromImage(const DeviceImage& image, const MemoryMap& map, int editIndex);

// Stores the shown number, scaled, into the edit's field; two-byte fields little-endian.
void WriteSpinField(DeviceImage& image, const MemoryMap& map, int editIndex, int shown);
// Copies the edit's field into its place in the second copy of the settings.
void CopySpinField(DeviceImage& image, const MemoryMap& map, int editIndex);

}  // namespace velmora
