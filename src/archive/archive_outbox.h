#pragma once

#include "archive/archive_entry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::archive {

// The local SQLite file where entries wait while the archive's PostgreSQL server cannot be
// reached. An entry stays until the server has committed it; one uid is kept once, so an entry
// recorded or queued twice waits (and is sent) once. Several programs of one station may share
// the file (SQLite's own locking). One connection, used from one thread.
class Outbox {
public:
    explicit Outbox(QString path);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // Creates the file when missing. A file that is no outbox (damaged) is moved aside, kept, and
    // a new one started: *warnings says where it went. A file of a newer program is refused.
    bool open(QStringList* warnings, QString* error);
    const QString& path() const { return path_; }

    bool add(const Entry& entry, QString* error);
    // The oldest waiting entries first, at most limit of them.
    std::vector<Entry> oldest(int limit, QString* error);
    bool remove(const QString& uid, QString* error);
    // How many wait; -1 when the file cannot be read.
    int count();

private:
    enum class Opened { Ready, Newer, Damaged, Failed };
    Opened create(QString* error);

    QString path_;
    QString connection_;
    QSqlDatabase database_;
};

}  // namespace velmora::archive
