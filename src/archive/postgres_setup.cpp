/*
 * Prepares a PostgreSQL archive for its stations and tells a logged-in user when the tables are
 * waiting for their owner. SetUpPostgresArchive opens a connection of its own, takes the schema's
 * advisory lock and leaves the work to SetUpOn: ownership is checked first, then come the role,
 * the tables and last the rights, because each step needs the one before. SchemaLeftToOwner
 * changes nothing; it judges the caller's connection with the same small queries. Those queries
 * fold a failure into their answer, and texts for the user leave through pointers that may be
 * null.
 */
#include "archive/postgres_setup.h"

#include "archive/archive_schema.h"
#include "archive/postgres_connection.h"
#include "archive/postgres_error_text.h"
#include "archive/sql_store.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace velmora::archive {
namespace {

// Qt keeps connections by name, so this one must be removed again before another setup in the same
// process can use the name.
const char kConnectionName[] = "velmora-archive-setup";

// A null out is allowed: callers pass nullptr where a failure is itself an answer, or where an
// earlier text must stay.
void SayOfSetup(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

// The first column of the first row; nullopt when the query failed (*error says why).
std::optional<QVariant> Value(QSqlDatabase& database, const QString& sql, QString* error)
{
    QSqlQuery q(database);
    if (!q.exec(sql)) {
        SayOfSetup(error, PostgresServerErrorText(q.lastError()));
        return std::nullopt;
    }
    // A query that ran but found no row gives an invalid QVariant, and a NULL column gives a null
    // one; isNull() is true for both, while nullopt is kept for failure.
    return q.next() ? q.value(0) : QVariant();
}

// Used only to fill in messages, so a failed query gives an empty name instead of an error.
QString UserOf(QSqlDatabase& database)
{
    const std::optional<QVariant> user = Value(database, QStringLiteral("SELECT current_user"), nullptr);
    return user ? user->toString() : QString();
}

// Whether the user has the rights of the version table's owner; nullopt when there is no such
// table.
std::optional<bool> OwnsTables(QSqlDatabase& database)
{
    // to_regclass gives NULL for a table that is not there, where a cast to regclass would fail;
    // the query then finds no row. USAGE also counts a user who inherits the owner's rights as a
    // member of its role.
    const std::optional<QVariant> owns =
        Value(database,
              QStringLiteral("SELECT pg_has_role(current_user, relowner, 'USAGE') FROM pg_class"
                             " WHERE oid = to_regclass('%1')")
                  .arg(QLatin1String(kSchemaVersionTable)),
              nullptr);
    // A failed query ends here as well, so callers treat it like a missing table.
    if (!owns || owns->isNull())
        return std::nullopt;
    return owns->toBool();
}

// The schema's version; -1 when it cannot be read.
int VersionOf(QSqlDatabase& database)
{
    // MAX over an empty table is one row holding NULL, which toInt() turns into 0. So 0 means a
    // table without a version, and -1 a query that was refused.
    const std::optional<QVariant> version =
        Value(database, QStringLiteral("SELECT MAX(version) FROM %1").arg(QLatin1String(kSchemaVersionTable)), nullptr);
    return version ? version->toInt() : -1;
}

// The database's name as the server knows it (a connection string may name it by a service).
QString DatabaseOf(QSqlDatabase& database)
{
    const std::optional<QVariant> name = Value(database, QStringLiteral("SELECT current_database()"), nullptr);
    return name ? name->toString() : QString();
}

// For statements whose rows do not matter. A null error drops the reason, but the result still
// tells of the failure.
bool Run(QSqlDatabase& database, const QString& sql, QString* error)
{
    QSqlQuery q(database);
    if (q.exec(sql))
        return true;
    SayOfSetup(error, PostgresServerErrorText(q.lastError()));
    return false;
}

// The stations' role, made when there is none. Another setup (of another archive on the same
// server) may make it at the same moment: a refusal is looked at again.
bool EnsureStationRole(QSqlDatabase& database, bool* made, QString* error)
{
    *made = false;
    const QString exists = QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = '%1'").arg(QLatin1String(kStationRole));
    const std::optional<QVariant> before = Value(database, exists, error);
    if (!before)
        return false;
    if (before->toInt() > 0)
        return true;
    QSqlQuery q(database);
    // No transaction is open at this point; inside one, a refused CREATE ROLE would make
    // PostgreSQL reject the second look below too.
    if (q.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(QLatin1String(kStationRole)))) {
        *made = true;
        return true;
    }
    const QSqlError refusal = q.lastError();
    // Roles belong to the whole server but advisory locks to one database, so kSchemaLock does not
    // keep setups in two databases apart. If this look fails, the first refusal is still the one
    // reported.
    const std::optional<QVariant> after = Value(database, exists, nullptr);
    if (after && after->toInt() > 0)
        return true;
    // The SQLSTATE for insufficient privilege: the one refusal with advice of its own, the others
    // are told as the server put them.
    if (refusal.nativeErrorCode() == QLatin1String("42501")) {
        SayOfSetup(error, QCoreApplication::translate(
                              "velmora::PostgresSetup",
                              "Na serwerze nie ma roli stanowisk %1, a użytkownik „%2” nie może tworzyć ról. "
                              "Administrator serwera tworzy ją raz (sudo -u postgres createuser --no-login %1), "
                              "potem uruchom to polecenie ponownie.")
                              .arg(QLatin1String(kStationRole), UserOf(database)));
        return false;
    }
    SayOfSetup(error, PostgresServerErrorText(refusal));
    return false;
}

// Expects kSchemaLock to be held by the caller, so that what is read at the start still holds when
// the tables are changed.
bool SetUpOn(QSqlDatabase& database, QString* report, QString* error)
{
    // Read before anything is changed: the report at the end compares this state with
    // kSchemaVersion.
    const std::optional<bool> ownsBefore = OwnsTables(database);
    const int versionBefore = ownsBefore ? VersionOf(database) : 0;
    // Only a table that exists and belongs to someone else stops the setup; nullopt goes on as a
    // new archive.
    if (ownsBefore && !*ownsBefore) {
        SayOfSetup(error, QCoreApplication::translate(
                              "velmora::PostgresSetup",
                              "Tabele archiwum w bazie „%1” należą do innego użytkownika niż „%2”: zakłada je, "
                              "przenosi do nowej wersji i nadaje prawa stanowiskom tylko ich właściciel. Nic nie "
                              "zostało zmienione.")
                              .arg(DatabaseOf(database), UserOf(database)));
        return false;
    }
    // The role first: a setup that cannot give the stations their rights changes nothing.
    bool made = false;
    if (!EnsureStationRole(database, &made, error))
        return false;
    if (!PrepareSchema(database, Dialect::Postgresql, PostgresServerErrorText, error))
        return false;
    // All the rights at once, or none: a station never sees half of them.
    if (!Run(database, QStringLiteral("BEGIN"), error))
        return false;
    for (const QString& statement : StationGrantStatements()) {
        if (!Run(database, statement, error)) {
            // The null error keeps the failed statement's message in *error. PostgreSQL undoes
            // GRANT with the transaction, so the rights are again what they were before BEGIN.
            Run(database, QStringLiteral("ROLLBACK"), nullptr);
            return false;
        }
    }
    if (!Run(database, QStringLiteral("COMMIT"), error))
        return false;

    // Without a table before, the tables were created. With one, and a kSchemaVersion of 3 for
    // example, a version of 2 before is told as moved from 2 to 3, and a version of 3 as current.
    const QString tables =
        !ownsBefore
            ? QCoreApplication::translate("velmora::PostgresSetup", "Tabele archiwum utworzone (wersja bazy %1).")
                  .arg(kSchemaVersion)
        : versionBefore < kSchemaVersion
            ? QCoreApplication::translate("velmora::PostgresSetup", "Archiwum przeniesione z wersji bazy %1 do %2.")
                  .arg(versionBefore)
                  .arg(kSchemaVersion)
            : QCoreApplication::translate("velmora::PostgresSetup", "Tabele archiwum są aktualne (wersja bazy %1).")
                  .arg(kSchemaVersion);
    const QString role = made ? QCoreApplication::translate("velmora::PostgresSetup", "Rola stanowisk %1 utworzona")
                                    .arg(QLatin1String(kStationRole))
                              : QCoreApplication::translate("velmora::PostgresSetup", "Rola stanowisk %1")
                                    .arg(QLatin1String(kStationRole));
    // The three texts go in with one arg() call, which does not look for markers inside the texts
    // it has just put in.
    SayOfSetup(report,
               QCoreApplication::translate("velmora::PostgresSetup",
                                           "%1\n%2: może dodawać wpisy, czytać archiwum i zmieniać dane pojazdów, "
                                           "ale nie zmieniać ani usuwać zapisanych wpisów. Stanowiska logują się jako "
                                           "jej członkowie (createuser --role=%3 NAZWA).")
                   .arg(tables, role, QLatin1String(kStationRole)));
    return true;
}

}  // namespace

// The cases go from no table, through the owner and a table that cannot be read, to an old
// version. An empty result lets the caller go on to PrepareSchema, as PostgresStore::connect does.
QString SchemaLeftToOwner(QSqlDatabase& database)
{
    const std::optional<bool> owns = OwnsTables(database);
    if (!owns) {
        // A station never makes the tables, even where it may create them (PUBLIC may, in the
        // public schema before PostgreSQL 15): they would be its own, to rewrite as it likes.
        const std::optional<QVariant> mayCreate = Value(
            database,
            QStringLiteral("SELECT COALESCE(has_schema_privilege(current_schema(), 'CREATE'), false)"
                           " AND CASE WHEN (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN true"
                           " WHEN EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1')"
                           " THEN NOT pg_has_role(current_user, '%1', 'MEMBER') ELSE true END")
                .arg(QLatin1String(kStationRole)),
            nullptr);
        // The query is false without a schema to create in, and for members of the stations' role
        // even if they hold CREATE. Superusers are let through first, since pg_has_role counts
        // them as members of every role; the EXISTS keeps it from failing on a role that is not
        // there. When the question itself fails, PrepareSchema is left to meet the server's
        // refusal.
        if (!mayCreate || mayCreate->toBool())
            return {};
        return QCoreApplication::translate(
                   "velmora::PostgresSetup",
                   "Baza „%1” nie ma jeszcze tabel archiwum, a użytkownik „%2” nie może ich utworzyć. "
                   "Właściciel bazy zakłada je raz poleceniem velmora-cli archive setup.")
            .arg(DatabaseOf(database), UserOf(database));
    }
    if (*owns)
        return {};
    const int version = VersionOf(database);
    // The table was found in the catalogue, yet reading it failed: taken as a user without rights
    // to it.
    if (version < 0) {
        return QCoreApplication::translate(
                   "velmora::PostgresSetup",
                   "Użytkownik „%1” nie ma praw do tabel archiwum w bazie „%2”. Właściciel bazy nadaje je "
                   "roli %3 poleceniem velmora-cli archive setup; stanowisko loguje się jako jej członek.")
            .arg(UserOf(database), DatabaseOf(database), QLatin1String(kStationRole));
    }
    // A table without a version, or one as new as this program or newer, is no matter of migration
    // and is left to the caller.
    if (version == 0 || version >= kSchemaVersion)
        return {};
    // The user's name goes in last: with arg() calls in a row, a name containing %2 would
    // otherwise be taken for a marker by the next call.
    return QCoreApplication::translate(
               "velmora::PostgresSetup",
               "Archiwum ma starszą wersję bazy (%1; ten program używa wersji %2), a użytkownik „%3” "
               "nie może jej zmienić: nie zostało zmienione. Właściciel bazy przenosi je do nowej wersji "
               "poleceniem velmora-cli archive setup.")
        .arg(version)
        .arg(kSchemaVersion)
        .arg(UserOf(database));
}

bool SetUpPostgresArchive(const Location& location, QString* report, QString* error)
{
    if (location.kind != Location::Kind::Postgresql) {
        SayOfSetup(error,
                   QCoreApplication::translate("velmora::PostgresSetup",
                                               "Polecenie archive setup przygotowuje archiwum na serwerze PostgreSQL "
                                               "(--archive postgresql:...); archiwum SQLite zakłada się samo."));
        return false;
    }
    // Declared outside the inner block, which is there so that the QSqlDatabase handle is gone
    // before removeDatabase; Qt warns of a connection still in use otherwise.
    bool done = false;
    {
        QSqlDatabase database = OpenPostgres(location.target, QLatin1String(kConnectionName), error);
        if (database.isOpen()) {
            // The stations that start meanwhile wait for the tables instead of finding half of them.
            done = Run(database, QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kSchemaLock), error);
            if (done) {
                done = SetUpOn(database, report, error);
                // The lock belongs to the session, not to a transaction, so the COMMIT or ROLLBACK
                // in SetUpOn does not release it. The null error keeps SetUpOn's message.
                Run(database, QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kSchemaLock), nullptr);
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    return done;
}

}  // namespace velmora::archive
