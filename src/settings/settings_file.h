#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

namespace velmora {

class DeviceImage;

// A settings file (*.alm) is DeviceImage byte for byte, each byte XORed with FileScrambleKey;
// no header, no length, no checksum. It is exactly as long as the image: a file of any other
// size is something else (a document, another program's file) and is never loaded.
inline constexpr std::int64_t kSettingsFileSize = 256;

enum class LoadOutcome {
    Loaded,      // the file's 256 bytes are the image
    NotLoaded,   // the file could not be opened or is not a regular file; the image is as it was
    WrongSize,   // the file is not 256 bytes long; the image is as it was
    ReadFailed,  // reading stopped part-way; the bytes read before the failure are in the image
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    QString error;  // for the user, with the system's description of the failure
};

// Byte k of the file goes to DeviceImage[k]. A file that is not 256 bytes long changes nothing.
LoadResult LoadSettingsFile(const QString& path, DeviceImage& image);
// The same, from a device opened for reading; path names it in messages. The size is taken
// from what the device gives, so a file that changed its length since it was sized is
// refused too.
LoadResult LoadSettingsData(QIODevice& in, const QString& path, DeviceImage& image);
// The refusal of a file of the wrong size, naming the file and its size.
LoadResult WrongSettingsFileSize(const QString& path, qint64 size);

// The 256 bytes of a settings file holding the image.
QByteArray SettingsFileData(const DeviceImage& image);

// Writes the 256 bytes. The file appears only once it is complete: a failed save keeps
// whatever file had that name before. Only an existing, writable file in a folder that takes
// no new file is rewritten in place. On failure returns false and tells why in *error.
bool SaveSettingsFile(const QString& path, const DeviceImage& image, QString* error);

}  // namespace velmora
