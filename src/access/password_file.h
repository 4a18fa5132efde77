#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace velmora {

class Dialogs;

inline const QString kPasswordFileName = QStringLiteral("Tarnopas.bin");

// Far beyond any password file: the prompt takes eight characters.
inline constexpr qint64 kMaxPasswordFileSize = 65535;

// The password file beside the executable; exeDir is the executable's folder.
QString PasswordFilePath(const QString& exeDir);

// The stored (scrambled) password as the file holds it, byte for byte. When the file is
// missing or cannot be read (which includes anything but a regular file, and a file larger than
// kMaxPasswordFileSize), the error box has been shown and nullopt tells the caller to end the
// application: it never runs without the password or with part of it.
std::optional<QByteArray> LoadPasswordFile(const QString& exeDir, Dialogs& dialogs);

enum class PasswordSaveResult {
    Saved,
    FileMissing,  // the file was removed during the run: not created again, the application terminates
    WriteFailed,  // reported; the old file is left as it was and the application still closes
};

// Puts the bytes into the temporary file that will replace the password file; false stands
// for a failed write (a full disk, an I/O error). Tests pass one that fails part-way.
using PasswordWriter = std::function<bool(QIODevice& out, const QByteArray& bytes)>;

// Replaces the password file with the stored password. The bytes go to a temporary file in the
// same folder that is renamed over the old one only when complete, so a crash or a full disk
// leaves the previous password file, never a truncated one. Only where the folder takes no new
// file but the password file itself is writable is it rewritten in place.
PasswordSaveResult SavePasswordFile(const QString& exeDir, const QByteArray& storedPassword, Dialogs& dialogs,
                                    const PasswordWriter& writer = {});

}  // namespace velmora
