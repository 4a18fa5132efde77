/*
 * Takes a firmware version's offsets and write blocks from its profile and remembers whether that
 * version has a layout.
 */
#include "settings/memory_map.h"

#include "settings/firmware_profile.h"

namespace velmora {

const std::array<std::uint8_t, MemoryMap::kEntries> MemoryMap::kLayoutV130 = {
    0,   3,   27,  55,  58,  61,  66,  69,  72,  75,  78,  //  0..10
    80,  82,  84,  86,  87,  88,  89,  92,  108, 124, 127, // 11..21
    130, 135, 138, 141, 144, 147, 149, 151, 153, 155, 156, // 22..32
    157, 158, 159, 160, 161, 162, 163, 164, 167, 168, 255, // 33..43
};

bool MemoryMap::hasLayout(std::string_view v)
{
    return FirmwareProfileOf(v).hasLayout();
}

bool MemoryMap::select(std::string_view firmwareVersion)
{
    selectedFirmware_ = firmwareVersion;
    const FirmwareProfile profile = FirmwareProfileOf(firmwareVersion);
    placesSelected_ = profile.hasLayout();
    // Entries and write blocks change together; for a version without a layout both stay, and
    // writeBlocks() hides the old ones because placesSelected_ is false.
    if (placesSelected_) {
        entries_ = *profile.layout;
        writeBlocks_ = profile.writeBlocks;
    }
    return placesSelected_;
}

}  // namespace velmora
