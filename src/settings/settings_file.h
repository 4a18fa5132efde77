#pragma once

#include <QString>

#include <cstdint>

class QIODevice;

namespace velmora {

class DeviceImage;

// A settings file (*.alm) is DeviceImage byte for byte, each byte XORed with FileScrambleKey;
// no header, no length, no checksum.
inline constexpr std::int64_t kMaxSettingsFileSize = 65535;

enum class LoadOutcome {
    Loaded,      // every byte of the file went into the image
    NotLoaded,   // the file could not be opened, is too big or is not a regular file; the image is as it was
    ReadFailed,  // reading stopped part-way; the bytes read before the failure are in the image
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    QString error;  // for the user, with the system's description of the failure
};

// Byte k of the file goes to DeviceImage[k]; a shorter file leaves the rest of the image as
// it was, and every byte beyond the 256th of a longer one goes to DeviceImage[255], so its
// last byte ends up there.
LoadResult LoadSettingsFile(const QString& path, DeviceImage& image);
// The same, from a device opened for reading whose size has been checked.
LoadResult LoadSettingsData(QIODevice& in, const QString& path, DeviceImage& image);

// Writes the 256 bytes. The file appears only once it is complete: a failed save keeps
// whatever file had that name before. Only an existing, writable file in a folder that takes
// no new file is rewritten in place. On failure returns false and tells why in *error.
bool SaveSettingsFile(const QString& path, const DeviceImage& image, QString* error);

}  // namespace velmora
