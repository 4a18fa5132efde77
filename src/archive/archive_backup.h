#pragma once

#include "archive/archive_entry.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <variant>
#include <vector>

class QIODevice;
class QJsonObject;

namespace velmora::archive {

// The archive's portable dump, written and read a line at a time so that an archive of any
// size passes through a bounded amount of memory. Its lines are in archive_backup.cpp.

// Backups of format 2 end with a closing line that counts their entries and vehicles and holds
// the SHA-256 of every byte before it; format 1, the first, had none.
inline constexpr int kBackupFormat = 2;
inline constexpr int kUnclosedBackupFormat = 1;
// The longest line either side takes: an entry is some 1.5 KB, a vehicle less, so only a
// damaged file comes near it.
inline constexpr qsizetype kMaxBackupLineBytes = qsizetype{4} << 20;

class BackupWriter {
public:
    explicit BackupWriter(QIODevice& out);

    bool start(QString* error);
    bool entry(const Entry& entry, QString* error);
    bool vehicle(const Installation& installation, QString* error);
    // The closing line; the lines before it are all written once it is.
    bool finish(QString* error);

private:
    bool write(const QByteArray& line, QString* error);
    bool flush(QString* error);

    QIODevice& out_;
    QCryptographicHash digest_;
    QByteArray pending_;
    qint64 entries_ = 0;
    qint64 vehicles_ = 0;
};

// A vehicle line of a dump, read and checked.
struct VehicleLine {
    std::vector<quint32> remotes, tokens;
    Vehicle vehicle;
    bool personalDataRemoved = false;
};

// Reads a dump line by line, checking each line as it comes and, at the end, the closing line
// against what came before it. Errors name the line ("Wiersz 4: ...").
class BackupReader {
public:
    // takeUnclosed: a backup of the first format, which has no closing line, is read too.
    BackupReader(QIODevice& in, bool takeUnclosed);

    enum class Next { Entry, Vehicle, End, Failed };
    // The first line: false with *error when the file is no backup this program reads.
    bool start(QString* error);
    // The next line of the dump; End once the closing line has been found right (or, for a
    // backup of the first format, at the end of the file).
    Next next(QString* error);

    int format() const { return format_; }
    int lineNumber() const { return number_; }
    Entry& entry() { return std::get<Entry>(line_); }
    VehicleLine& vehicle() { return std::get<VehicleLine>(line_); }

private:
    // The next line's bytes, empty at the end of the file; false with *error.
    bool readLine(QByteArray* bytes, QString* error);
    Next closing(const QJsonObject& object, QString* error);
    Next refuse(const QString& why, QString* error);

    QIODevice& in_;
    bool takeUnclosed_;
    QCryptographicHash digest_;
    int format_ = 0;
    int number_ = 0;
    qint64 entries_ = 0;
    qint64 vehicles_ = 0;
    std::variant<Entry, VehicleLine> line_;
};

}  // namespace velmora::archive
