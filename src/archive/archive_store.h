#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_location.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace velmora::archive {

// The archive's database through Qt SQL: one connection, used from one thread. The schema is
// created and migrated on open; a schema newer than this program knows is refused, untouched.
// Errors are said in Polish for the user (*error); nothing here throws or stops the caller.
class Store {
public:
    virtual ~Store() = default;

    // nullptr with *error when it cannot be used. warnings get what the user should know but
    // that did not stop it (a damaged file moved aside, the server unreachable: the outbox used).
    static std::unique_ptr<Store> open(const Location& location, QStringList* warnings, QString* error);

    // Stores the entry (once: an entry whose uid is already there is not stored again), gives it
    // its id and its installation (found from its serials, or a new one).
    virtual bool add(Entry& entry, QString* error) = 0;
    virtual std::vector<Entry> find(const Query& query, QString* error) = 0;
    // Nothing with *error saying why; *missing (when given) tells an archive that has no such
    // entry from one that could not be read.
    virtual std::optional<Entry> entry(qint64 id, QString* error, bool* missing = nullptr) = 0;
    virtual std::optional<Installation> installation(qint64 id, QString* error) = 0;
    // The installation any of these serials belongs to, if one does.
    virtual std::optional<Installation> knownInstallation(const std::vector<quint32>& remotes,
                                                          const std::vector<quint32>& tokens, QString* error) = 0;
    virtual bool setVehicle(qint64 installation, const Vehicle& vehicle, QString* error) = 0;
    // Removes the personal data (registration, VIN, owner, phone, note) for good; the technical
    // entries stay.
    virtual bool removePersonalData(qint64 installation, QString* error) = 0;
    // Entries waiting in the outbox for the server (0 for SQLite).
    virtual int waiting() const = 0;
    // Sends what waits in the outbox; false while the server is still away.
    virtual bool sendWaiting(QString* error) = 0;

    // A statement found the archive's file damaged (SQLite says so of each page it reads): what
    // it was to write was not written. The file must be set aside before it is written again.
    virtual bool damaged() const { return false; }

    // A portable dump (JSON lines, archive_backup.h) of everything, written as it is read, and
    // taking one in, line by line and all in one transaction: a file refused at any line, or
    // whose closing line does not match what came before it, leaves the archive as it was.
    // Entries already there by uid are skipped.
    virtual bool backup(QIODevice& out, QString* error) = 0;
    struct Import {
        bool takeUnclosed = false;  // also a backup of the first format, which has no closing line
        int added = 0;
        int skipped = 0;
        int format = 0;  // the backup's, once its first line was read
    };
    virtual bool importBackup(QIODevice& in, Import& run, QString* error) = 0;
    // Only a backup that can be checked.
    bool import(QIODevice& in, int* added, int* skipped, QString* error)
    {
        Import run;
        if (!importBackup(in, run, error))
            return false;
        if (added)
            *added = run.added;
        if (skipped)
            *skipped = run.skipped;
        return true;
    }
};

}  // namespace velmora::archive
