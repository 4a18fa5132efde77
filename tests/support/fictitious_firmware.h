#pragma once

#include "emulator/firmware_layout.h"
#include "emulator/firmware_models.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::testing {

// "V1.70", a firmware that does not exist: the layout of V1.30 with the ignition-lock and
// arming delays moved from 86 and 87 to 160 and 161, written as two blocks. It is made known
// to both sides, each with a row of its own, only while a V170Rows lives.
namespace v170 {

inline constexpr std::size_t kIgnitionAt = 160;
inline constexpr std::size_t kArmingAt = 161;

// The application's row, as a new firmware would be added to its table.
inline const std::array<std::uint8_t, MemoryMap::kEntries> kClientLayout = [] {
    auto layout = MemoryMap::kLayoutV130;
    layout[MAP_IGNITION_LOCK_DELAY] = kIgnitionAt;
    layout[MAP_ARMING_DELAY] = kArmingAt;
    return layout;
}();
inline constexpr std::array<WriteBlock, 2> kClientBlocks = {{{MAP_FLAGS, 34}, {MAP_IGNITION_LOCK_DELAY, 2}}};
inline const FirmwareProfile kClientProfile{"V1.70", &kClientLayout, true, false, true, kClientBlocks};

// The unit's own row, written from its side.
inline constexpr emulator::FirmwareLayout kUnitLayout = [] {
    emulator::FirmwareLayout layout = emulator::kLayoutV130;
    layout.ignitionLockDelay = kIgnitionAt;
    layout.armingDelay = kArmingAt;
    return layout;
}();
inline const emulator::FirmwareModel kUnitModel{"V1.70", &kUnitLayout, true};

}  // namespace v170

// Both rows, made known for as long as it lives (before a unit or a session is made).
struct V170Rows {
    ScopedFirmwareProfileForTest clientRow{v170::kClientProfile};
    emulator::ScopedFirmwareModelForTest unitRow{v170::kUnitModel};
};

}  // namespace velmora::testing
