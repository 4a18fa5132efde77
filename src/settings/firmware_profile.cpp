#include "settings/firmware_profile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace {

// The settings of V1.30 on lie in one run of 34 bytes from the option word.
constexpr std::array<WriteBlock, 1> kBlocksV130 = {{{MAP_FLAGS, kSettingsBlockLength}}};

//                                version  layout                   outputs  turn-signal warning  door switches  writes
constexpr std::array<FirmwareProfile, 4> kProfiles = {{
    {"V1.00", nullptr, false, true, false, {}},
    {"V1.30", &MemoryMap::kLayoutV130, true, false, false, kBlocksV130},
    {"V1.60", &MemoryMap::kLayoutV130, true, false, false, kBlocksV130},
    {"V1.61", &MemoryMap::kLayoutV130, true, false, true, kBlocksV130},
}};

// Settings files carry no version: every .alm file there is was written at this firmware's
// layout, and a newer firmware does not move them.
constexpr std::string_view kSettingsFileVersion = "V1.61";

constexpr const FirmwareProfile& builtIn(std::string_view version)
{
    for (const FirmwareProfile& profile : kProfiles) {
        if (profile.version == version)
            return profile;
    }
    throw "no such firmware";  // only ever evaluated at compile time
}
// The sanitizers' builds do not take a pointer's comparison as a constant; the others check it.
#if !defined(__SANITIZE_ADDRESS__)
static_assert(builtIn(kSettingsFileVersion).hasLayout(), "settings files need a layout");
#endif

// The built-in rows, then any a test made known.
std::vector<FirmwareProfile>& profiles()
{
    static std::vector<FirmwareProfile> all(kProfiles.begin(), kProfiles.end());
    return all;
}

}  // namespace

std::span<const FirmwareProfile> KnownFirmwareProfiles()
{
    return profiles();
}

FirmwareProfile FirmwareProfileOf(std::string_view version)
{
    for (const FirmwareProfile& profile : profiles()) {
        if (profile.version == version)
            return profile;
    }
    FirmwareProfile unknown;
    unknown.version = version;
    return unknown;
}

const FirmwareProfile& SettingsFileFirmware()
{
    static constexpr const FirmwareProfile& file = builtIn(kSettingsFileVersion);
    return file;
}

const FirmwareProfile& NewestFirmware()
{
    return profiles().back();
}

std::string KnownFirmwareList()
{
    std::string list;
    const auto known = KnownFirmwareProfiles();
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (i > 0)
            list += i + 1 == known.size() ? " albo " : ", ";
        list += known[i].version;
    }
    return list;
}

ScopedFirmwareProfileForTest::ScopedFirmwareProfileForTest(const FirmwareProfile& profile)
{
    profiles().push_back(profile);
}

ScopedFirmwareProfileForTest::~ScopedFirmwareProfileForTest()
{
    profiles().pop_back();
}

}  // namespace velmora
