#pragma once

#include "archive/archive_schema.h"
#include "archive/archive_store.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

class QSqlQuery;

namespace velmora::archive {

// The Store on one Qt SQL connection, in either dialect: the queries are the same text for
// both. Made by Store::open once the connection is open and its schema ready.
class SqlStore : public Store {
public:
    // What a database error means for the user, in Polish.
    using Describe = std::function<QString(const QSqlError&)>;

    // Takes over the connection named connectionName (removed again when the store goes).
    SqlStore(QString connectionName, Dialect dialect, Describe describe);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    bool add(Entry& entry, QString* error) override;
    std::vector<Entry> find(const Query& query, QString* error) override;
    std::optional<Entry> entry(qint64 id, QString* error, bool* missing = nullptr) override;
    std::optional<Installation> installation(qint64 id, QString* error) override;
    std::optional<Installation> knownInstallation(const std::vector<quint32>& remotes,
                                                  const std::vector<quint32>& tokens, QString* error) override;
    bool setVehicle(qint64 installation, const Vehicle& vehicle, QString* error) override;
    bool removePersonalData(qint64 installation, QString* error) override;
    int waiting() const override { return 0; }
    bool sendWaiting(QString*) override { return true; }
    bool damaged() const override { return damaged_; }
    bool backup(QIODevice& out, QString* error) override;
    bool importBackup(QIODevice& in, Import& run, QString* error) override;

    // Adds all the entries in one transaction, or none of them (a bulk of entries, such as a
    // batch of a benchmark's, pays for one commit instead of one each).
    bool addAll(std::vector<Entry>& entries, QString* error);

    QString connectionName() const { return connectionName_; }
    Dialect dialect() const { return dialect_; }
    QSqlDatabase database() const;

private:
    bool begin(QString* error);
    bool commit(QString* error);
    void rollback();
    bool fail(const QSqlQuery& query, QString* error);
    bool run(QSqlQuery& query, QString* error);

    // The parts of add, inside its transaction.
    // *isNew false: an entry of this uid was there already (entry then gets its id).
    bool addInTransaction(Entry& entry, bool* isNew, QString* error);
    std::optional<qint64> installationOfSerials(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens,
                                                QString* error);
    bool writeSerials(const QString& table, const QString& owner, qint64 id, const Entry& entry, QString* error);
    bool readSerials(const QString& table, const QString& owner, const std::vector<qint64>& ids,
                     std::vector<std::vector<quint32>>* remotes, std::vector<std::vector<quint32>>* tokens,
                     QString* error);
    // A vehicle from a dump, given to the installation its serials now belong to (or, when
    // they belong to none now, that of the newest entry carrying them), unless that one has a
    // vehicle of its own; a removal of personal data is carried over. *matched false: no entry
    // carries them.
    bool importVehicle(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens,
                       const Vehicle& vehicle, bool personalDataRemoved, bool* matched, QString* error);
    // Up to limit entries, in the order they happened, after the one at (timeMs, id).
    std::vector<Entry> entriesAfter(qint64 timeMs, qint64 id, int limit, QString* error);
    // The entries a prepared query of kEntryColumns finds, with their remotes and tokens; false
    // with *error when the database refused.
    bool entriesOf(QSqlQuery& query, std::vector<Entry>* entries, QString* error);

    QString connectionName_;
    Dialect dialect_;
    Describe describe_;
    bool damaged_ = false;
};

// Makes the schema of an open database current: creates it in an empty one, migrates an older
// one, and refuses (changing nothing) one that is newer than this program or not an archive.
bool PrepareSchema(QSqlDatabase& database, Dialect dialect, const SqlStore::Describe& describe, QString* error);

// The serials as the list of an SQL IN (...): "17895697,17895698".
QString SerialList(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens);

// "Wx 12 345" -> the text a search compares with: case-folded, without regard to case.
QString SearchKey(const QString& text);

}  // namespace velmora::archive
