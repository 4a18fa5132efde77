#include "archive/postgres_store.h"

#include "archive/archive_outbox.h"
#include "archive/postgres_connection.h"
#include "archive/postgres_error_text.h"
#include "archive/postgres_setup.h"
#include "archive/sql_store.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace velmora::archive {
namespace {

// The advisory lock around each write that may make an installation (any number; the same in
// every program; kSchemaLock's is the one before it), so that two stations seeing the same new
// remotes make one installation, not two.
constexpr qint64 kWriteLock = 0x56454C4D4F524102;

// How many waiting entries one round of sending takes from the outbox at a time.
constexpr int kSendBatch = 100;

// Gives 0, 1, 2 and so on as the suffix. Each attempt to connect needs a name of its own, because
// addDatabase replaces a connection already registered under the same name.
QString NewServerConnectionName()
{
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("velmora-archive-postgresql-%1").arg(next.fetchAndAddRelaxed(1));
}

void SayOfServer(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool Lock(QSqlDatabase database, const char* function, qint64 key, QString* error)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("SELECT %1(%2)").arg(QLatin1String(function)).arg(key)))
        return true;
    SayOfServer(error, PostgresServerErrorText(query.lastError()));
    return false;
}

class PostgresStore : public Store {
public:
    PostgresStore(QString conninfo, std::unique_ptr<Outbox> outbox)
        : conninfo_(std::move(conninfo)), outbox_(std::move(outbox))
    {
        countWaiting();
    }

    // Connects (when not connected) and makes the schema current. A schema that is refused (a
    // newer program's, or tables that are not an archive's) sets *refused, to tell it from a
    // server that cannot be reached.
    bool connect(QString* error, bool* refused = nullptr)
    {
        if (refused)
            *refused = false;
        if (server_)
            return true;
        const QString name = NewServerConnectionName();
        bool ready = false;
        {
            QSqlDatabase database = OpenPostgres(conninfo_, name, error);
            if (database.isOpen()) {
                // Two stations starting on an empty database must not both create its tables.
                ready = Lock(database, "pg_advisory_lock", kSchemaLock, error);
                if (ready) {
                    const SqlStore::Describe describe = PostgresServerErrorText;
                    // A station's own role may not make the tables: until their owner has, what
                    // is recorded waits in the outbox, as for a server away.
                    QString schemaError = SchemaLeftToOwner(database);
                    if (!schemaError.isEmpty()) {
                        ready = false;
                        SayOfServer(error, schemaError);
                    } else if (ready = PrepareSchema(database, Dialect::Postgresql, describe, &schemaError); !ready) {
                        SayOfServer(error, schemaError);
                        // The connection answered: the refusal is the schema's, not the network's.
                        if (refused)
                            *refused = PostgresReachable(database);
                    }
                    Lock(database, "pg_advisory_unlock", kSchemaLock, nullptr);
                }
            }
        }
        if (!ready) {
            QSqlDatabase::removeDatabase(name);
            return false;
        }
        server_ = std::make_unique<SqlStore>(name, Dialect::Postgresql, PostgresServerErrorText);
        return true;
    }

    bool add(Entry& entry, QString* error) override
    {
        QString serverError;
        // sendWaiting may find the server gone and reset server_, so addToServer checks the
        // pointer again. Whatever fails on this path, the entry goes on to the outbox when there
        // is one.
        if (server_ || connect(&serverError)) {
            if (waiting_ > 0)
                sendWaiting(nullptr);  // what waited goes first, while the server is there
            if (addToServer(entry, &serverError))
                return true;
        }
        if (!outbox_) {
            SayOfServer(error, serverError);
            return false;
        }
        QString outboxError;
        if (!outbox_->add(entry, &outboxError)) {
            SayOfServer(error, serverError + QLatin1Char(' ') + outboxError);
            return false;
        }
        // The server gives out ids and installations, and it has not seen this entry yet; 0 tells
        // the caller that neither is known.
        entry.id = 0;
        entry.installation = 0;
        countWaiting();
        return true;
    }

    std::vector<Entry> find(const Query& query, QString* error) override
    {
        std::vector<Entry> found;
        // An empty result without an error is a search that found nothing, not a failure. Only an
        // empty result with an error makes onServer probe the connection.
        onServer(error, [&](QString* e) {
            found = server_->find(query, e);
            return !found.empty() || e->isEmpty();
        });
        return found;
    }

    std::optional<Entry> entry(qint64 id, QString* error, bool* missing = nullptr) override
    {
        std::optional<Entry> found;
        bool absent = false;
        onServer(error, [&](QString* e) {
            found = server_->entry(id, e, &absent);
            // An entry that does not exist also comes with an error text, so absent is what keeps
            // this ordinary answer from being treated as a failed operation.
            return found.has_value() || absent || e->isEmpty();
        });
        if (missing)
            *missing = absent;
        return found;
    }

    std::optional<Installation> installation(qint64 id, QString* error) override
    {
        std::optional<Installation> found;
        onServer(error, [&](QString* e) {
            found = server_->installation(id, e);
            return found.has_value() || e->isEmpty();
        });
        return found;
    }

    std::optional<Installation> knownInstallation(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens,
                                                  QString* error) override
    {
        std::optional<Installation> found;
        onServer(error, [&](QString* e) {
            found = server_->knownInstallation(remotes, tokens, e);
            return found.has_value() || e->isEmpty();
        });
        return found;
    }

    bool setVehicle(qint64 installation, const Vehicle& vehicle, QString* error) override
    {
        return onServer(error, [&](QString* e) { return server_->setVehicle(installation, vehicle, e); });
    }

    bool removePersonalData(qint64 installation, QString* error) override
    {
        return onServer(error, [&](QString* e) { return server_->removePersonalData(installation, e); });
    }

    int waiting() const override { return waiting_; }

    // Sends the outbox in batches until it is empty: with 250 waiting, rounds of 100, 100 and 50.
    // The first entry that fails ends the run and leaves itself and those after it in the outbox.
    // Without an outbox there is nothing to send, which counts as success.
    bool sendWaiting(QString* error) override
    {
        if (!outbox_)
            return true;
        countWaiting();
        while (waiting_ > 0) {
            QString serverError;
            if (!server_ && !connect(&serverError)) {
                SayOfServer(error, serverError);
                return false;
            }
            const std::vector<Entry> batch = outbox_->oldest(kSendBatch, error);
            // Entries were counted but none could be taken; returning here keeps the loop from
            // spinning, and the new count decides the result.
            if (batch.empty())
                return countWaiting() == 0;
            // A copy, since addToServer fills in the server's id and installation.
            for (Entry entry : batch) {
                if (!addToServer(entry, &serverError)) {
                    SayOfServer(error, serverError);
                    countWaiting();
                    return false;
                }
                // Only now, after the server's commit: a run that ends right here sends the entry
                // again next time, and the server keeps its uid once.
                if (!outbox_->remove(entry.uid, error)) {
                    countWaiting();
                    return false;
                }
            }
            countWaiting();
        }
        return true;
    }

    bool backup(QIODevice& out, QString* error) override
    {
        return onServer(error, [&](QString* e) { return server_->backup(out, e); });
    }

    bool importBackup(QIODevice& in, Import& run, QString* error) override
    {
        return onServer(error, [&](QString* e) {
            if (!Lock(server_->database(), "pg_advisory_lock", kWriteLock, e))
                return false;
            const bool done = server_->importBackup(in, run, e);
            Lock(server_->database(), "pg_advisory_unlock", kWriteLock, nullptr);
            return done;
        });
    }

private:
    // One write on the server, under the write lock; a connection found broken is let go, so
    // that the next attempt connects afresh.
    bool addToServer(Entry& entry, QString* error)
    {
        if (!server_)
            return false;
        // The caller's entry changes only on success; after a failure it goes to the outbox just
        // as it came.
        Entry attempt = entry;
        bool done = Lock(server_->database(), "pg_advisory_lock", kWriteLock, error);
        if (done) {
            done = server_->add(attempt, error);
            // Released only after SqlStore::add has committed, so the next station to get the lock
            // already sees a new installation.
            Lock(server_->database(), "pg_advisory_unlock", kWriteLock, nullptr);
        }
        if (done) {
            entry = attempt;
            return true;
        }
        dropIfGone();
        return false;
    }

    // Runs fn with a live SqlStore and an error pointer that is never null. The text is cleared
    // first because the callers' lambdas read an empty text as "no error". A failed fn is not
    // tried again here; a dead connection is dropped, and the next call connects afresh.
    template <typename Fn>
    bool onServer(QString* error, Fn&& fn)
    {
        QString own;
        QString* e = error ? error : &own;
        e->clear();
        if (!server_ && !connect(e))
            return false;
        if (fn(e))
            return true;
        dropIfGone();
        return false;
    }

    // Tells a refused statement from a lost server: when the probe still answers, the connection
    // is kept.
    void dropIfGone()
    {
        if (!server_)
            return;
        QSqlDatabase database = server_->database();
        if (PostgresReachable(database))
            return;
        // This handle must be let go before the SqlStore's destructor removes the connection by
        // name.
        database = QSqlDatabase();
        server_.reset();
    }

    // A negative count from the outbox leaves the last known number in place, so a failed count
    // does not look like an empty outbox.
    int countWaiting()
    {
        const int count = outbox_ ? outbox_->count() : 0;
        waiting_ = count < 0 ? waiting_ : count;
        return waiting_;
    }

    QString conninfo_;
    std::unique_ptr<Outbox> outbox_;
    std::unique_ptr<SqlStore> server_;
    int waiting_ = 0;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const Location& location, QStringList* warnings, QString* error)
{
    if (!PostgresDriverAvailable()) {
        SayOfServer(error, PostgresDriverMissingText());
        return nullptr;
    }
    const QString problem = ConninfoProblem(location.target);
    if (!problem.isEmpty()) {
        SayOfServer(error, problem);
        return nullptr;
    }

    std::unique_ptr<Outbox> outbox;
    QString outboxError;
    if (!location.outboxPath.isEmpty()) {
        outbox = std::make_unique<Outbox>(location.outboxPath);
        if (!outbox->open(warnings, &outboxError))
            outbox.reset();
    }

    const bool hasOutbox = outbox != nullptr;
    auto store = std::make_unique<PostgresStore>(location.target, std::move(outbox));
    QString serverError;
    bool refused = false;
    if (store->connect(&serverError, &refused)) {
        if (!outboxError.isEmpty() && warnings)
            warnings->append(outboxError);
        return store;
    }
    if (refused || !hasOutbox) {
        SayOfServer(error, outboxError.isEmpty() ? serverError : serverError + QLatin1Char(' ') + outboxError);
        return nullptr;
    }
    if (warnings) {
        warnings->append(
            QCoreApplication::translate("velmora::PostgresStore",
                                        "%1 Wpisy archiwum czekają w pliku %2 i zostaną wysłane, gdy serwer "
                                        "będzie dostępny.")
                .arg(serverError, QDir::toNativeSeparators(location.outboxPath)));
    }
    return store;
}

}  // namespace velmora::archive
