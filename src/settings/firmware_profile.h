#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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
    // What a write sends to the unit, block by block, in this order; empty without a layout.
    std::span<const WriteBlock> writeBlocks = {};

    constexpr bool hasLayout() const { return layout != nullptr; }
};

// The firmware versions the application knows, oldest first.
std::span<const FirmwareProfile> KnownFirmwareProfiles();

// The profile of a firmware version; a version the application does not know gets a profile
// with that version text and nothing else (no layout, no outputs, no extra controls).
FirmwareProfile FirmwareProfileOf(std::string_view version);

// The firmware whose layout settings files are read and written by: a file carries no version
// of its own, so this stays what every existing file was written at when newer firmware comes.
const FirmwareProfile& SettingsFileFirmware();

// The firmware an emulated unit has when nothing else is asked for: the newest.
const FirmwareProfile& NewestFirmware();

// Known versions for a text, as "V1.00, V1.30, V1.60 albo V1.61".
std::string KnownFirmwareList();

// Makes a firmware known for as long as the object lives, after the built-in ones, so that a
// test can show what one more row of the table does without it being one. Not for the product.
class ScopedFirmwareProfileForTest {
public:
    explicit ScopedFirmwareProfileForTest(const FirmwareProfile& profile);
    ~ScopedFirmwareProfileForTest();
    ScopedFirmwareProfileForTest(const ScopedFirmwareProfileForTest&) = delete;
    ScopedFirmwareProfileForTest& operator=(const ScopedFirmwareProfileForTest&) = delete;
};

}  // namespace velmora
