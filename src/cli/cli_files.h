#pragma once

#include "settings/settings_file.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <functional>

namespace velmora {
class DeviceImage;
}

namespace velmora::cli {

// Reading and replacing files is each system's own: cli_files_linux.cpp works on the names'
// bytes with POSIX calls, cli_files_windows.cpp on the names' UTF-16 with Win32 calls; both
// refuse what is not a regular file (folders, devices, FIFOs or pipes) and never write over
// a command's input.

// File names come from the command line as bytes and go back to the system as the same bytes,
// whatever the locale: what is not UTF-8 travels inside the text as one lone surrogate per
// byte (U+DC80..U+DCFF) and is turned back into that byte when the file is opened.
QString ArgumentFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);
// The name for messages: each byte that is not UTF-8 shown as U+FFFD, with the system's separators.
QString ShownName(const QString& name);

// Reads a settings file as the window does (exactly 256 bytes, a regular file).
LoadResult ReadSettingsFile(const QString& name, DeviceImage& image);
// The whole of a regular file of at most maxSize bytes; false with *error (naming the file) otherwise.
bool ReadWholeFile(const QString& name, qint64 maxSize, QByteArray* data, QString* error);

// Why the file cannot take a command's output, or empty when it can: what exists under the
// name and is not a regular file (a FIFO, a device node, a folder) is never replaced.
QString OutputRefusal(const QString& name);
// Writes data under the name: into a new file beside it that then takes the name, so that a
// failed write keeps what was there before. A symbolic link keeps pointing where it did and
// its target is replaced. Only an existing file in a folder that takes no new file is
// rewritten in place. False with *error for the user.
// beforeName, when given, runs once the data is safely written and just before the file takes
// the name (or, rewritten in place, before its first byte changes): a record of what the file
// holds is then never behind the file itself.
bool WriteWholeFile(const QString& name, const QByteArray& data, QString* error,
                    const std::function<void()>& beforeName = {});
// The same for an output written as it is made (a backup of the archive): produce writes it
// into out, and its false (with its *error) leaves what was under the name as it was. A folder
// that takes no new file is refused: a rewrite in place could not be taken back.
bool WriteFileFrom(const QString& name, const std::function<bool(QIODevice& out, QString* error)>& produce,
                   QString* error);
// A regular file opened for reading as it goes; false with *error naming the file.
bool OpenRegularFile(const QString& name, QFile* file, QString* error);
// Whether both names lead to one file that exists (also through links of either kind).
bool SameFile(const QString& a, const QString& b);
// Whether something exists under the name (a link: where it leads).
bool FileExists(const QString& name);

}  // namespace velmora::cli
