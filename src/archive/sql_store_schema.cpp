// Creating and migrating the archive's tables in an open database.
#include "archive/sql_store.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace velmora::archive {

// Brings an open database to kSchemaVersion. Without a version table the tables are created in one
// transaction; with an older version the migration steps run one at a time, each in its own
// transaction; a newer version is refused. On false the reason is in *error, which may be null.
bool PrepareSchema(QSqlDatabase& database, Dialect dialect, const SqlStore::Describe& describe, QString* error)
{
    // Gives false in every case, so a caller can return it directly. It reads the query's last
    // error, so it has to run before the same query executes anything else.
    const auto fail = [&](const QSqlQuery& q) {
        if (error)
            *error = describe(q.lastError());
        return false;
    };
    const QString versionTable = QLatin1String(kSchemaVersionTable);
    if (!database.tables().contains(versionTable, Qt::CaseInsensitive)) {
        // SQLite: the write lock first, then a second look, since another program may have made
        // the tables since the first (on PostgreSQL the caller holds a lock for the schema).
        QSqlQuery q(database);
        if (!q.exec(dialect == Dialect::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
            return fail(q);
        const QStringList tables = database.tables();
        if (tables.contains(versionTable, Qt::CaseInsensitive)) {
            q.exec(QStringLiteral("ROLLBACK"));
            // The version table exists by now, so the second pass goes on to the version check
            // below. The transaction is ended first, because a migration there opens its own.
            return PrepareSchema(database, dialect, describe, error);
        }
        // A table called entries without a version table beside it is taken as another program's
        // database, and is refused before any statement creates something in it.
        if (tables.contains(QStringLiteral("entries"), Qt::CaseInsensitive)) {
            q.exec(QStringLiteral("ROLLBACK"));
            if (error)
                *error = QCoreApplication::translate("velmora::SqlStore",
                                                     "Baza „%1” zawiera tabele, które nie pochodzą z archiwum Velmory; "
                                                     "nie została zmieniona.")
                             .arg(database.databaseName());
            return false;
        }
        for (const QString& statement : CreateStatements(dialect)) {
            if (!q.exec(statement)) {
                // The error is taken before the ROLLBACK, which runs on the same query and would
                // replace it.
                const bool result = fail(q);
                q.exec(QStringLiteral("ROLLBACK"));
                return result;
            }
        }
        return q.exec(QStringLiteral("COMMIT")) || fail(q);
    }

    QSqlQuery q(database);
    // MAX over an empty table still gives one row, holding NULL, which toInt() turns into 0.
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM %1").arg(versionTable)) || !q.next())
        return fail(q);
    int version = q.value(0).toInt();
    // Ends the SELECT, so that it is no longer active when the transactions below begin.
    q.finish();
    // Captures by reference: the message names the version as it stands at the call, which the
    // loop may have changed since the first read.
    const auto newer = [&] {
        if (error)
            *error = QCoreApplication::translate(
                         "velmora::SqlStore",
                         "Archiwum zapisał nowszy program (wersja bazy %1, ten program zna wersje do %2): "
                         "nie zostało otwarte ani zmienione. Zaktualizuj Velmorę.")
                         .arg(version)
                         .arg(kSchemaVersion);
        return false;
    };
    if (version > kSchemaVersion)
        return newer();
    while (version < kSchemaVersion) {
        // The step from this version to the next. With kSchemaVersion at 3 and an archive at 1,
        // the loop takes the step for 1, then the step for 2. An empty list means an unknown
        // version, refused before a transaction is opened.
        const QStringList statements = MigrationStatements(dialect, version);
        if (statements.isEmpty()) {
            if (error)
                *error = QCoreApplication::translate("velmora::SqlStore",
                                                     "Archiwum ma nieznaną wersję bazy %1: nie zostało zmienione.")
                             .arg(version);
            return false;
        }
        // Another program may be migrating the same archive this moment: the version is read
        // again under the lock, and a step already taken is not taken twice.
        const bool locked = dialect == Dialect::Sqlite
                                ? q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                                : q.exec(QStringLiteral("BEGIN"))
                                      && q.exec(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(versionTable));
        // On PostgreSQL the BEGIN may have succeeded and only the LOCK failed, so the transaction
        // has to be rolled back here too.
        if (!locked) {
            const bool result = fail(q);
            q.exec(QStringLiteral("ROLLBACK"));
            return result;
        }
        if (!q.exec(QStringLiteral("SELECT MAX(version) FROM %1").arg(versionTable)) || !q.next()) {
            const bool result = fail(q);
            q.exec(QStringLiteral("ROLLBACK"));
            return result;
        }
        const int now = q.value(0).toInt();
        q.finish();
        // Nothing was written in this transaction, so COMMIT merely releases the lock. The loop
        // then goes on from the version the other program reached, with the statements for that
        // version.
        if (now != version) {
            q.exec(QStringLiteral("COMMIT"));
            version = now;
            continue;
        }
        // A failing statement undoes this step alone; steps committed in earlier rounds stay, and
        // the next call resumes after them.
        for (const QString& statement : statements) {
            if (!q.exec(statement)) {
                const bool result = fail(q);
                q.exec(QStringLiteral("ROLLBACK"));
                return result;
            }
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            return fail(q);
        ++version;
    }
    // The loop also ends when another program has meanwhile taken the archive past kSchemaVersion,
    // so that case is checked once more.
    return version > kSchemaVersion ? newer() : true;
}

}  // namespace velmora::archive
