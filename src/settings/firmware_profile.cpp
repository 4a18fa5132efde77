/*
 * Answers lookups by firmware version from one constant table, whose last row serves both as the
 * newest firmware and as the one for settings files.
 */
#include "settings/firmware_profile.h"

namespace velmora {

namespace {

//                                version  layout                   outputs  turn-signal warning  door switches
constexpr std::array<FirmwareProfile, 4> kProfiles = {{
    {"V1.00", nullptr, false, true, false},
    {"V1.30", &MemoryMap::kLayoutV130, true, false, false},
    {"V1.60", &MemoryMap::kLayoutV130, true, false, false},
    {"V1.61", &MemoryMap::kLayoutV130, true, false, true},
}};

}  // namespace

std::span<const FirmwareProfile> KnownFirmwareProfiles()
{
    return kProfiles;
}

FirmwareProfile FirmwareProfileOf(std::string_view version)
{
    for (const FirmwareProfile& profile : kProfiles) {
        if (profile.version == version)
            return profile;
    }
    FirmwareProfile unknown;
    // The profile only views the caller's characters, so they must outlive it.
    unknown.version = version;
    return unknown;
}

const FirmwareProfile& SettingsFileFirmware()
{
    // Appending a row to the table also changes the layout used for settings files.
    return kProfiles.back();
}

const FirmwareProfile& NewestFirmware()
{
    return kProfiles.back();
}

}  // namespace velmora
