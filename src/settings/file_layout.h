#pragma once

namespace velmora {

class DeviceImage;
class MemoryMap;

// A settings file keeps its settings at the layout of SettingsFileFirmware(), whichever unit it
// was read from or is written to: a file names no firmware, so for a unit that keeps them
// elsewhere they are moved on the way. For a unit of the file's own layout (or of none known)
// the image goes byte for byte, as it always has.

// What a file holds of a unit's image placed by unitMap: the image, its settings moved to the
// file's places.
DeviceImage ImageForFile(const DeviceImage& unitImage, const MemoryMap& unitMap);
// What the unit placed by unitMap is to hold of a file: for a unit of another layout, what it
// holds now with the file's settings put in their places, so that bytes the file's layout
// gives a meaning and the unit's does not stay the unit's.
DeviceImage ImageFromFile(const DeviceImage& fileImage, const DeviceImage& unitImage, const MemoryMap& unitMap);

}  // namespace velmora
