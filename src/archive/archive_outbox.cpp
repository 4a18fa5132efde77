/*
 * Keeps archive entries in a local SQLite table until they have been sent, as a queue ordered by
 * seq. open() must succeed before the other methods are used; it relies on create() to check the
 * file's version and bring its table up to date, and starts a new file when the old one is
 * damaged. After that add() queues an entry, oldest() reads entries without taking them out, and
 * remove() deletes one by its uid. A crash between sending and removing therefore leaves the entry
 * waiting instead of losing it. Each call goes to the file, so what other programs have changed
 * there is seen.
 */
#include "archive/archive_outbox.h"

#include "archive/sql_values.h"
#include "archive/sqlite_error_text.h"
#include "archive/sqlite_store.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace velmora::archive {
namespace {

// The outbox file's own layout; a file with a higher number was written by a newer program.
// 2: entries carry their result, and an entry waiting as an operation's record of intent is
// replaced by the operation's end.
constexpr int kOutboxVersion = 2;

// Qt keeps connections in one registry for the whole process, and adding a second one under the
// same name replaces the first. The counter gives each Outbox its own name: velmora-outbox-0, then
// velmora-outbox-1. Relaxed order is enough, as only the number has to be unique.
QString ConnectionName()
{
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("velmora-outbox-%1").arg(next.fetchAndAddRelaxed(1));
}

void Say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// UTC with milliseconds: 14:30 at two hours ahead of UTC is stored as 12:30 with a "Z" at its end.
// oldest() parses the same format, so the two must change together.
QString TimeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace

// Touches no file: the connection is added only in open().
Outbox::Outbox(QString path) : path_(std::move(path)), connection_(ConnectionName()) {}

Outbox::~Outbox()
{
    if (database_.isValid())
        database_.close();
    // The member has to let go of the connection before removeDatabase(), or Qt warns that it is
    // still in use.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool Outbox::open(QStringList* warnings, QString* error)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Sterownik SQLite nie jest dostępny: wpisy czekające na serwer archiwum "
                                               "nie mogą być zapisane w pliku %1.")
                       .arg(QDir::toNativeSeparators(path_)));
        return false;
    }
    // SQLite creates a missing file but not a missing folder. The result is not checked here,
    // because a folder that could not be made shows up when the database is opened.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database_.setDatabaseName(path_);
    // Another program of this station may be sending from the same file this moment.
    database_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // Kept apart from *error: a damaged file is no failure for the caller if a new one can be
    // started in its place.
    QString reason;
    switch (create(&reason)) {
    case Opened::Ready:
        return true;
    case Opened::Newer:
    case Opened::Failed:
        Say(error, reason);
        return false;
    case Opened::Damaged:
        break;
    }

    // Not an outbox file (damaged, or something else): kept beside under a new name, the
    // entries in it not thrown away, and a new one started.
    database_.close();
    // The connection is closed first so that it does not hold on to the file being renamed. An
    // empty name counts as failure, and create() is then not run again on the old file.
    const QString aside = MoveAside(path_, error);
    if (aside.isEmpty())
        return false;
    if (warnings) {
        warnings->append(QCoreApplication::translate("velmora::ArchiveOutbox",
                                                     "Plik wpisów czekających na serwer archiwum był uszkodzony; "
                                                     "zachowano go jako %1 i założono nowy.")
                             .arg(QDir::toNativeSeparators(aside)));
    }
    // Tried only once more: if the new file is reported damaged too, open() fails instead of
    // moving files aside over and over.
    return create(error) == Opened::Ready;
}

// Opens the file and brings its table to the current layout. Each step can be repeated, so an
// upgrade cut short is completed at the next open. Any failure is sorted by the lambda below into
// Damaged, which open() answers with a new file, or Failed, which leaves the file where it is.
Outbox::Opened Outbox::create(QString* error)
{
    const auto failed = [&](const QSqlError& why) {
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Nie można użyć pliku wpisów czekających na serwer archiwum %1: %2.")
                       .arg(QDir::toNativeSeparators(path_), SqliteReasonText(why)));
        // SQLite's SQLITE_CORRUPT and SQLITE_NOTADB; a locked or read-only file is no damage.
        const QString code = why.nativeErrorCode();
        return code == QLatin1String("11") || code == QLatin1String("26") ? Opened::Damaged : Opened::Failed;
    };
    if (!database_.open())
        return failed(database_.lastError());
    QSqlQuery query(database_);
    // SQLite reads the file only when a statement needs it, so opening can succeed on something
    // that is no database. This first query brings that out before anything is written.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query.lastError());
    // A file just created reads 0 and goes through all the steps below.
    const int version = query.value(0).toInt();
    // Has to come before the first statement that changes the file, so that a newer program's
    // layout is left alone.
    if (version > kOutboxVersion) {
        database_.close();
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Plik wpisów czekających na serwer archiwum %1 zapisała nowsza wersja "
                                               "Velmory; pozostaje nietknięty, a nowe wpisy nie mogą w nim czekać.")
                       .arg(QDir::toNativeSeparators(path_)));
        return Opened::Newer;
    }
    // Leaves an existing table as it is, whatever its columns; the steps below add what an older
    // one lacks. AUTOINCREMENT never hands out a seq again after a delete, so a later entry always
    // sorts behind earlier ones. The UNIQUE uid is what the ON CONFLICT in add() depends on.
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS waiting_entry ("
            " seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL UNIQUE,"
            " time_utc TEXT NOT NULL, station TEXT NOT NULL, program TEXT NOT NULL,"
            " operation TEXT NOT NULL, succeeded INTEGER NOT NULL, outcome TEXT NOT NULL,"
            " firmware TEXT NOT NULL, image_before BLOB NOT NULL, image_after BLOB NOT NULL,"
            " remotes TEXT NOT NULL, tokens TEXT NOT NULL, result TEXT NOT NULL DEFAULT '',"
            " outcome_kind TEXT NOT NULL DEFAULT '', outcome_id TEXT NOT NULL DEFAULT '',"
            " outcome_args TEXT NOT NULL DEFAULT '')")))
        return failed(query.lastError());
    // The table as version 1 made it has no result: an empty one there is told by succeeded.
    if (version < 2) {
        // Version 0 comes here too, with a table that was just made with the column. SQLite
        // refuses to add a column twice and has no "if not exists" for it, so the columns are
        // listed first; field 1 of table_info is the name.
        bool hasResult = false;
        if (!query.exec(QStringLiteral("PRAGMA table_info(waiting_entry)")))
            return failed(query.lastError());
        while (query.next())
            hasResult = hasResult || query.value(1).toString() == QLatin1String("result");
        if (!hasResult &&
            !query.exec(QStringLiteral("ALTER TABLE waiting_entry ADD COLUMN result TEXT NOT NULL DEFAULT ''")))
            return failed(query.lastError());
    }
    // The outcome as data came without a version of its own: a program that knows it not writes
    // the columns' defaults, and its entries keep their outcome as text alone.
    {
        // Checked at each open whatever the version says, since a file already marked 2 may still
        // lack these columns.
        QStringList columns;
        if (!query.exec(QStringLiteral("PRAGMA table_info(waiting_entry)")))
            return failed(query.lastError());
        while (query.next())
            columns << query.value(1).toString();
        // A NOT NULL column can be added to existing rows only with a default that is not NULL,
        // hence the empty text.
        for (const char* column : {"outcome_kind", "outcome_id", "outcome_args"}) {
            if (!columns.contains(QLatin1String(column)) &&
                !query.exec(QStringLiteral("ALTER TABLE waiting_entry ADD COLUMN %1 TEXT NOT NULL DEFAULT ''")
                                .arg(QLatin1String(column))))
                return failed(query.lastError());
        }
    }
    if (version < kOutboxVersion &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kOutboxVersion)))
        return failed(query.lastError());
    return Opened::Ready;
}

// Inserts the entry, or completes the record of intent that waits under the same uid. An entry
// whose uid is there already and does not meet the WHERE changes nothing, and this still returns
// true.
bool Outbox::add(const Entry& entry, QString* error)
{
    QSqlQuery query(database_);
    // With 'interrupted' waiting, a 'finished' entry of the same uid overwrites it; a later
    // 'interrupted' or a second 'finished' leaves the row alone, so an end is never undone by its
    // intent. The row keeps its seq and so its place in the queue, and station, program and
    // operation stay as first written.
    query.prepare(QStringLiteral(
        "INSERT INTO waiting_entry (uid, time_utc, station, program, operation, succeeded, outcome,"
        " firmware, image_before, image_after, remotes, tokens, result, outcome_kind, outcome_id, outcome_args)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO UPDATE SET"
        " time_utc = excluded.time_utc, succeeded = excluded.succeeded, outcome = excluded.outcome,"
        " outcome_kind = excluded.outcome_kind, outcome_id = excluded.outcome_id,"
        " outcome_args = excluded.outcome_args,"
        " firmware = excluded.firmware, image_before = excluded.image_before, image_after = excluded.image_after,"
        " remotes = excluded.remotes, tokens = excluded.tokens, result = excluded.result"
        " WHERE waiting_entry.result = 'interrupted' AND excluded.result <> 'interrupted'"));
    // Values are bound by position: the calls below must follow the column list exactly, sixteen
    // in all.
    query.addBindValue(SqlText(entry.uid));
    query.addBindValue(SqlText(TimeText(entry.timeUtc)));
    query.addBindValue(SqlText(entry.station));
    query.addBindValue(SqlText(entry.program));
    query.addBindValue(OperationKey(entry.operation));
    query.addBindValue(entry.succeeded ? 1 : 0);
    query.addBindValue(SqlText(entry.outcome));
    query.addBindValue(SqlText(entry.firmware));
    // Empty images are stored as empty blobs, never as NULL.
    query.addBindValue(entry.imageBefore.isNull() ? QByteArray("") : entry.imageBefore);
    query.addBindValue(entry.imageAfter.isNull() ? QByteArray("") : entry.imageAfter);
    query.addBindValue(SerialsText(entry.remotes));
    query.addBindValue(SerialsText(entry.tokens));
    // The caller's entry is const, so a copy is normalised, and only its result is stored; the
    // other columns take the entry as it was given.
    Entry normalised = entry;
    Normalise(normalised);
    query.addBindValue(ResultKey(normalised.result));
    query.addBindValue(SqlText(entry.outcomeKind));
    query.addBindValue(SqlText(entry.outcomeId));
    query.addBindValue(OutcomeArgsText(entry.outcomeArgs));
    if (!query.exec()) {
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Nie można zapisać wpisu w pliku wpisów czekających na serwer archiwum "
                                               "%1: %2.")
                       .arg(QDir::toNativeSeparators(path_), SqliteReasonText(query.lastError())));
        return false;
    }
    return true;
}

// An empty list means either that nothing waits or that the query failed; only *error tells them
// apart. The rows stay in the table until remove() is called for them.
std::vector<Entry> Outbox::oldest(int limit, QString* error)
{
    std::vector<Entry> entries;
    QSqlQuery query(database_);
    query.prepare(QStringLiteral(
        "SELECT uid, time_utc, station, program, operation, succeeded, outcome, firmware,"
        " image_before, image_after, remotes, tokens, result, outcome_kind, outcome_id, outcome_args"
        " FROM waiting_entry ORDER BY seq LIMIT ?"));
    // SQLite reads a negative limit as no limit at all.
    query.addBindValue(limit);
    if (!query.exec()) {
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Nie można odczytać pliku wpisów czekających na serwer archiwum %1: %2.")
                       .arg(QDir::toNativeSeparators(path_), SqliteReasonText(query.lastError())));
        return entries;
    }
    while (query.next()) {
        Entry entry;
        entry.uid = query.value(0).toString();
        entry.timeUtc = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs).toUTC();
        entry.station = query.value(2).toString();
        entry.program = query.value(3).toString();
        // An operation key this program does not know comes back as Read, so the entry is still
        // handed out.
        entry.operation = OperationFromKey(query.value(4).toString()).value_or(Operation::Read);
        entry.succeeded = query.value(5).toInt() != 0;
        entry.outcome = query.value(6).toString();
        entry.firmware = query.value(7).toString();
        entry.imageBefore = query.value(8).toByteArray();
        entry.imageAfter = query.value(9).toByteArray();
        entry.remotes = SerialsOfText(query.value(10).toString());
        entry.tokens = SerialsOfText(query.value(11).toString());
        // Rows from before the result column hold an empty text there. For a key that gives no
        // result, succeeded decides: 1 becomes Finished, 0 becomes Failed.
        entry.result = ResultFromKey(query.value(12).toString())
                           .value_or(entry.succeeded ? Result::Finished : Result::Failed);
        entry.outcomeKind = query.value(13).toString();
        entry.outcomeId = query.value(14).toString();
        entry.outcomeArgs = OutcomeArgsOfText(query.value(15).toString());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Deleting a uid that is no longer there is no error, so it does no harm if another program
// sharing the file removed it first.
bool Outbox::remove(const QString& uid, QString* error)
{
    QSqlQuery query(database_);
    query.prepare(QStringLiteral("DELETE FROM waiting_entry WHERE uid = ?"));
    query.addBindValue(uid);
    if (!query.exec()) {
        Say(error, QCoreApplication::translate("velmora::ArchiveOutbox",
                                               "Nie można usunąć wysłanego wpisu z pliku wpisów czekających %1: %2.")
                       .arg(QDir::toNativeSeparators(path_), SqliteReasonText(query.lastError())));
        return false;
    }
    return true;
}

int Outbox::count()
{
    QSqlQuery query(database_);
    // -1 keeps an unreadable file apart from an empty queue, which gives 0; a caller adding counts
    // up has to check for it.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM waiting_entry")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

}  // namespace velmora::archive
