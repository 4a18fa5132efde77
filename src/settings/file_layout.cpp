/*
 * Converts settings images between a unit's offsets and the fixed ones of the settings file. Both
 * directions decode the settings with the source map and encode them with the target map, unless
 * the layouts agree.
 */
#include "settings/file_layout.h"

#include "settings/device_image.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"

namespace velmora {

namespace {

MemoryMap fileMap()
{
    MemoryMap map;
    map.select(SettingsFileFirmware().version);
    return map;
}

DeviceImage moved(const DeviceImage& from, const MemoryMap& fromMap, DeviceImage to, const MemoryMap& toMap)
{
    EncodeSettings(DecodeSettings(from, fromMap), to, toMap);
    return to;
}

// The placement test comes first because a map keeps the entries of an earlier unit, which say
// nothing about an unplaced one.
bool sameLayout(const MemoryMap& unitMap, const MemoryMap& file)
{
    return !unitMap.placesSelectedUnit() || unitMap.entries() == file.entries();
}

}  // namespace

DeviceImage ImageForFile(const DeviceImage& unitImage, const MemoryMap& unitMap)
{
    const MemoryMap file = fileMap();
    return sameLayout(unitMap, file) ? unitImage : moved(unitImage, unitMap, unitImage, file);
}

DeviceImage ImageFromFile(const DeviceImage& fileImage, const DeviceImage& unitImage, const MemoryMap& unitMap)
{
    const MemoryMap file = fileMap();
    return sameLayout(unitMap, file) ? fileImage : moved(fileImage, file, unitImage, unitMap);
}

}  // namespace velmora
