#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "settings/memory_map.h"

namespace velmora {

// What the application knows of one firmware version of the unit: everything that differs
// between versions is read from here, never from the version text itself.
struct FirmwareProfile {
    // The unit's USB serial-number string, compared exactly (case-sensitive, whole string).
    std::string_view version;
    // Where the unit keeps its settings in its memory; null when the firmware has no layout
    // the application knows, and then nothing may be placed, read or written by the map.
    const std::array<std::uint8_t, MemoryMap::kEntries>* layout = nullptr;
    // Whether status reports carry the outputs (bytes 61 and 62).
    bool reportsOutputs = false;
    // Whether page 3 shows the warning about sequential turn-signal control.
    bool showsSequentialTurnSignalWarning = false;
    // Whether page 6 carries its long caption and the door-switch polarity group.
    bool hasDoorSwitchPolarity = false;

    bool hasLayout() const { return layout != nullptr; }
};

// The firmware versions the application knows, oldest first.
std::span<const FirmwareProfile> KnownFirmwareProfiles();

// The profile of a firmware version; a version the application does not know gets a profile
// with that version text and nothing else (no layout, no outputs, no extra controls).
FirmwareProfile FirmwareProfileOf(std::string_view version);

// The firmware whose layout settings files are read and written by: a file carries no version
// of its own.
const FirmwareProfile& SettingsFileFirmware();

// The firmware an emulated unit has when nothing else is asked for: the newest.
const FirmwareProfile& NewestFirmware();

}  // namespace velmora
