/*
 * Keeps archive entries and installations in SQLite or PostgreSQL, mostly with the same SQL, over
 * a Qt connection known by its name. A write runs from begin through addInTransaction to commit,
 * and the caller's entries are changed only after the commit. The serial numbers tie an entry to
 * an installation, and the newest entry decides which serials the installation has. Reads take the
 * rows first and their serials with a second query, matched by position. Failed statements go
 * through fail, which words the error for the dialect and remembers damage to an SQLite file.
 */
#include "archive/sql_store.h"

#include "archive/serial_numbers.h"
#include "archive/sql_values.h"
#include "archive/sqlite_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <map>

namespace velmora::archive {

namespace {

// These two are written to the kind column of both serial tables, so changing them would misread
// the rows already stored.
constexpr int kRemoteKind = 0;
constexpr int kTokenKind = 1;

// EntryFrom reads these by position, from e.id at 0 to e.outcome_args at 16. A column put in the
// middle shifts the ones after it; a new one belongs at the end.
const QString kEntryColumns = QStringLiteral(
    "e.id, e.uid, e.time_ms, e.station, e.program, e.operation, e.succeeded, e.outcome, e.firmware,"
    " e.image_before, e.image_after, e.installation_id, e.result, i.registration, e.outcome_kind, e.outcome_id,"
    " e.outcome_args");

// The entries with their installation's registration, in the one query that finds them.
const QString kEntriesWithRegistration =
    QStringLiteral("entries e LEFT JOIN installations i ON i.id = e.installation_id");

// InstallationFrom relies on this order in the same way, from id at 0 to personal_data_removed at
// 8.
const QString kInstallationColumns = QStringLiteral(
    "id, registration, vin, make_model, owner_name, owner_phone, note, last_service_ms, personal_data_removed");

// Read back, NULL becomes an empty QByteArray again, so an entry without an image looks the same
// before and after storing.
QVariant Bytes(const QByteArray& bytes)
{
    // An empty image is no image: NULL, not a zero-length value.
    return bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes);
}

// Times are stored as milliseconds since 1970 in UTC, so stations set to different time zones
// agree on the order of entries.
QDateTime FromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The pattern of LIKE that finds text anywhere in a *_key column.
QString ContainsPattern(const QString& text)
{
    QString key = SearchKey(text);
    // The backslash must be doubled first, or the ones added for % and _ would be doubled too. For
    // example, "50%_A" becomes the key "50%_a" and then the pattern "%50\%\_a%", in which only the
    // outer signs are wildcards.
    key.replace(u'\\', QStringLiteral("\\\\"));
    key.replace(u'%', QStringLiteral("\\%"));
    key.replace(u'_', QStringLiteral("\\_"));
    return u'%' + key + u'%';
}

// Fills everything but remotes and tokens, which are rows of entry_serials; readSerials gets them
// afterwards.
Entry EntryFrom(const QSqlQuery& q)
{
    Entry e;
    e.id = q.value(0).toLongLong();
    e.uid = q.value(1).toString();
    e.timeUtc = FromMs(q.value(2).toLongLong());
    e.station = q.value(3).toString();
    e.program = q.value(4).toString();
    // A key this program does not know does not lose the row: the entry is shown as a Read.
    e.operation = OperationFromKey(q.value(5).toString()).value_or(Operation::Read);
    e.succeeded = q.value(6).toInt() != 0;
    e.outcome = q.value(7).toString();
    e.firmware = q.value(8).toString();
    e.imageBefore = q.value(9).toByteArray();
    e.imageAfter = q.value(10).toByteArray();
    // NULL in the table and 0 in the Entry both mean no installation; addInTransaction turns 0
    // back into NULL.
    e.installation = q.value(11).isNull() ? 0 : q.value(11).toLongLong();
    // Without a known result key the older yes-or-no column decides: succeeded 1 gives Finished, 0
    // gives Failed.
    e.result = ResultFromKey(q.value(12).toString()).value_or(e.succeeded ? Result::Finished : Result::Failed);
    e.registration = q.value(13).toString();
    e.outcomeKind = q.value(14).toString();
    e.outcomeId = q.value(15).toString();
    e.outcomeArgs = OutcomeArgsOfText(q.value(16).toString());
    return e;
}

Installation InstallationFrom(const QSqlQuery& q)
{
    Installation i;
    i.id = q.value(0).toLongLong();
    i.vehicle.registration = q.value(1).toString();
    i.vehicle.vin = q.value(2).toString();
    i.vehicle.makeModel = q.value(3).toString();
    i.vehicle.ownerName = q.value(4).toString();
    i.vehicle.ownerPhone = q.value(5).toString();
    i.vehicle.note = q.value(6).toString();
    // NULL and 0 both come out as 0 and leave lastServiceUtc unset, instead of showing a service
    // in 1970.
    const qint64 last = q.value(7).toLongLong();
    if (last != 0)
        i.lastServiceUtc = FromMs(last);
    i.personalDataRemoved = q.value(8).toInt() != 0;
    return i;
}

// Only numbers and commas, so the list can stand in the SQL text, where its length may vary
// without a changing count of placeholders. An empty list would give "IN ()", which PostgreSQL
// rejects; readSerials returns before that.
QString IdList(const std::vector<qint64>& ids)
{
    QStringList list;
    for (qint64 id : ids)
        list << QString::number(id);
    return list.join(u',');
}

}  // namespace

// Written as unsigned decimals, the way writeSerials stores them: 4294967295 stays so and does not
// become -1. Remotes and tokens share the list, so a lookup with it does not tell the kinds apart.
QString SerialList(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens)
{
    QStringList words;
    for (quint32 serial : remotes)
        words << QString::number(serial);
    for (quint32 serial : tokens)
        words << QString::number(serial);
    return words.join(u',');
}

// Drops spaces at the ends, makes each run of whitespace one space and folds the case: "  WX
// 1234A " becomes "wx 1234a".
QString SearchKey(const QString& text)
{
    return text.simplified().toCaseFolded();
}

// The connection must already exist under this name and be open; nothing here opens it. From now
// on the store owns it, and the destructor closes and removes it.
SqlStore::SqlStore(QString connectionName, Dialect dialect, Describe describe)
    : connectionName_(std::move(connectionName)), dialect_(dialect), describe_(std::move(describe))
{
}

SqlStore::~SqlStore()
{
    {
        // The false keeps Qt from opening a closed connection just to close it. The handle lives
        // in its own block, as it must be gone before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// Looked up by name on each call, so that no member keeps a handle alive. A caller that holds the
// result must let it go before the store is destroyed, as PostgresStore::dropIfGone does.
QSqlDatabase SqlStore::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

// The result is false in every case, so that callers can end with "return fail(...)". Only SQLite
// errors are tested for damage; a PostgreSQL server looks after its own files.
bool SqlStore::fail(const QSqlQuery& query, QString* error)
{
    if (dialect_ == Dialect::Sqlite && IsSqliteDamage(query.lastError()))
        damaged_ = true;
    if (error)
        *error = describe_(query.lastError());
    return false;
}

bool SqlStore::run(QSqlQuery& query, QString* error)
{
    return query.exec() || fail(query, error);
}

bool SqlStore::begin(QString* error)
{
    // SQLite: take the write lock at once, so that two writers wait for each other (busy
    // timeout) instead of one failing when it turns from reading to writing.
    QSqlQuery q(database());
    return q.exec(dialect_ == Dialect::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))
           || fail(q, error);
}

bool SqlStore::commit(QString* error)
{
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    // The error is taken before the rollback. SQLite can leave the transaction open when COMMIT
    // fails, for example when the file is busy, and the next BEGIN would then be refused.
    fail(q, error);
    rollback();
    return false;
}

// The outcome is ignored on purpose of the callers: they already hold the error that matters, and
// this must not replace it.
void SqlStore::rollback()
{
    QSqlQuery q(database());
    q.exec(QStringLiteral("ROLLBACK"));
}

bool SqlStore::add(Entry& entry, QString* error)
{
    if (!begin(error))
        return false;
    // The work is done on a copy, so after a rollback the caller's entry does not carry numbers of
    // rows that no longer exist.
    Entry stored = entry;
    bool isNew = false;
    if (!addInTransaction(stored, &isNew, error)) {
        rollback();
        return false;
    }
    if (!commit(error))
        return false;
    // Only the two numbers go back; what Normalise changed stays in the copy. addAll, in contrast,
    // hands back the whole copies.
    entry.id = stored.id;
    entry.installation = stored.installation;
    return true;
}

// One entry that fails takes back those before it, and the caller's list stays as it was. Entries
// later in the list see the earlier ones: a uid that occurs twice is stored once, and both get the
// same id.
bool SqlStore::addAll(std::vector<Entry>& entries, QString* error)
{
    if (!begin(error))
        return false;
    std::vector<Entry> stored = entries;
    for (Entry& e : stored) {
        bool isNew = false;
        if (!addInTransaction(e, &isNew, error)) {
            rollback();
            return false;
        }
    }
    if (!commit(error))
        return false;
    entries = std::move(stored);
    return true;
}

// Must run inside a transaction that the caller commits or rolls back, since one entry touches up
// to four tables. It ends in one of three ways: the uid is kept already and its numbers are
// returned, a record of intent is closed, or a new row is inserted. *isNew is true for the last
// two.
bool SqlStore::addInTransaction(Entry& entry, bool* isNew, QString* error)
{
    *isNew = false;
    Normalise(entry);
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT id, installation_id, result FROM entries WHERE uid = ?"));
    q.addBindValue(entry.uid);
    if (!run(q, error))
        return false;
    qint64 closing = 0;  // the record of intent this entry closes
    if (q.next()) {
        const bool intent = q.value(2).toString() == ResultKey(Result::Interrupted);
        // Stored Interrupted and now Finished closes the record. Stored Interrupted and again
        // Interrupted, or stored Finished and now anything, changes nothing, so an intent that
        // arrives late cannot overwrite a result.
        if (!intent || entry.result == Result::Interrupted) {  // kept already: the same entry sent again
            entry.id = q.value(0).toLongLong();
            entry.installation = q.value(1).isNull() ? 0 : q.value(1).toLongLong();
            return true;
        }
        closing = q.value(0).toLongLong();
    }
    q.finish();

    const qint64 timeMs = entry.timeUtc.toMSecsSinceEpoch();
    const bool hasSerials = !entry.remotes.empty() || !entry.tokens.empty();
    // Whatever number the caller had put here is dropped: the serials alone decide the
    // installation, and an entry without serials has none.
    entry.installation = 0;
    bool newest = true;
    if (hasSerials) {
        const std::optional<qint64> known = installationOfSerials(entry.remotes, entry.tokens, error);
        // nullopt is a failed query; 0 means that no installation has these serials and one is to
        // be made.
        if (!known)
            return false;
        if (*known != 0) {
            entry.installation = *known;
            q.prepare(QStringLiteral("SELECT last_service_ms FROM installations WHERE id = ?"));
            q.addBindValue(entry.installation);
            if (!run(q, error))
                return false;
            // Entries can arrive late, for example from an outbox. With a last service at 2000, an
            // entry from 1500 is stored but leaves the installation as it is; one from 2000 or
            // later updates it.
            newest = q.next() && q.value(0).toLongLong() <= timeMs;
            q.finish();
        } else {
            // RETURNING gives the new id within the same statement in both databases. newest stays
            // true, so the serials of the new installation are written further down.
            q.prepare(QStringLiteral("INSERT INTO installations (last_service_ms) VALUES (?) RETURNING id"));
            q.addBindValue(timeMs);
            if (!run(q, error) || !q.next())
                return fail(q, error);
            entry.installation = q.value(0).toLongLong();
            q.finish();
        }
    }
    // NULL instead of 0, which would point to an installation that does not exist.
    const QVariant installation =
        entry.installation != 0 ? QVariant(entry.installation) : QVariant(QMetaType(QMetaType::LongLong));

    // The uid, station, program and operation are not in this UPDATE: they stay as the record of
    // intent gave them.
    if (closing != 0) {
        // The entry keeps the number it was given when the operation began.
        q.prepare(QStringLiteral(
            "UPDATE entries SET time_ms = ?, succeeded = ?, result = ?, outcome = ?, outcome_kind = ?, outcome_id = ?,"
            " outcome_args = ?, firmware = ?, image_before = ?, image_after = ?, installation_id = ? WHERE id = ?"));
        q.addBindValue(timeMs);
        q.addBindValue(entry.succeeded ? 1 : 0);
        q.addBindValue(ResultKey(entry.result));
        q.addBindValue(SqlText(entry.outcome));
        q.addBindValue(SqlText(entry.outcomeKind));
        q.addBindValue(SqlText(entry.outcomeId));
        q.addBindValue(OutcomeArgsText(entry.outcomeArgs));
        q.addBindValue(SqlText(entry.firmware));
        q.addBindValue(Bytes(entry.imageBefore));
        q.addBindValue(Bytes(entry.imageAfter));
        q.addBindValue(installation);
        q.addBindValue(closing);
        if (!run(q, error))
            return false;
        // The serials noted with the intent are removed, so that writeSerials below can store
        // those of the finished operation without leaving old ones beside them.
        q.prepare(QStringLiteral("DELETE FROM entry_serials WHERE entry_id = ?"));
        q.addBindValue(closing);
        if (!run(q, error))
            return false;
        entry.id = closing;
        *isNew = true;
    } else {
        // On a uid that is already there, DO NOTHING returns no row instead of an error; in
        // PostgreSQL an error would block the rest of the transaction.
        q.prepare(QStringLiteral(
            "INSERT INTO entries (uid, time_ms, station, program, operation, succeeded, result, outcome, outcome_kind,"
            " outcome_id, outcome_args, firmware, image_before, image_after, installation_id)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (uid) DO NOTHING RETURNING id"));
        q.addBindValue(SqlText(entry.uid));
        q.addBindValue(timeMs);
        q.addBindValue(SqlText(entry.station));
        q.addBindValue(SqlText(entry.program));
        q.addBindValue(OperationKey(entry.operation));
        q.addBindValue(entry.succeeded ? 1 : 0);
        q.addBindValue(ResultKey(entry.result));
        q.addBindValue(SqlText(entry.outcome));
        q.addBindValue(SqlText(entry.outcomeKind));
        q.addBindValue(SqlText(entry.outcomeId));
        q.addBindValue(OutcomeArgsText(entry.outcomeArgs));
        q.addBindValue(SqlText(entry.firmware));
        q.addBindValue(Bytes(entry.imageBefore));
        q.addBindValue(Bytes(entry.imageAfter));
        q.addBindValue(installation);
        if (!run(q, error))
            return false;
        if (!q.next()) {
            // Another station stored the same uid between the look above and this insert.
            q.finish();
            // By default each PostgreSQL statement sees what was committed before it began, so
            // this look finds the row that the first one missed.
            q.prepare(QStringLiteral("SELECT id, installation_id FROM entries WHERE uid = ?"));
            q.addBindValue(entry.uid);
            if (!run(q, error) || !q.next())
                return fail(q, error);
            entry.id = q.value(0).toLongLong();
            entry.installation = q.value(1).isNull() ? 0 : q.value(1).toLongLong();
            // Returns with *isNew false and without writing serials, because they came with the
            // row that the other station stored.
            return true;
        }
        entry.id = q.value(0).toLongLong();
        *isNew = true;
        q.finish();
    }

    // The entry's own serials are written even when it is older than the last service; only the
    // installation's below depend on newest.
    if (!writeSerials(QStringLiteral("entry_serials"), QStringLiteral("entry_id"), entry.id, entry, error))
        return false;
    if (entry.installation != 0 && newest) {
        // The installation's serials are those of its newest entry.
        q.prepare(QStringLiteral("UPDATE installations SET last_service_ms = ? WHERE id = ?"));
        q.addBindValue(timeMs);
        q.addBindValue(entry.installation);
        if (!run(q, error))
            return false;
        // The set is replaced, not added to. If the installation had remotes A and B and this
        // entry has A and C, it has A and C from now on, and a later entry with B alone does not
        // lead to it.
        q.prepare(QStringLiteral("DELETE FROM installation_serials WHERE installation_id = ?"));
        q.addBindValue(entry.installation);
        if (!run(q, error))
            return false;
        if (!writeSerials(QStringLiteral("installation_serials"), QStringLiteral("installation_id"),
                          entry.installation, entry, error))
            return false;
    }
    return true;
}

// Table and column names cannot be bound as values, so they go into the SQL text; the callers in
// this class pass fixed names. One prepared statement serves the whole entry, with the values
// bound afresh for each serial.
bool SqlStore::writeSerials(const QString& table, const QString& owner, qint64 id, const Entry& entry, QString* error)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2, kind, position, serial_word, shown_number) VALUES (?, ?, ?, ?, ?)")
                  .arg(table, owner));
    const auto write = [&](const std::vector<quint32>& serials, int kind) {
        for (std::size_t i = 0; i < serials.size(); ++i) {
            q.addBindValue(id);
            q.addBindValue(kind);
            // The place in its list, counted from 0 for each kind, so that readSerials can give
            // the serials back in the same order.
            q.addBindValue(static_cast<int>(i));
            // As 64 bits, since a serial above 2147483647 would turn negative in a signed 32-bit
            // number.
            q.addBindValue(static_cast<qint64>(serials[i]));
            // Stored beside the word so that a search can compare the shown digits in SQL, where
            // ShownSerialNumberOf is not available.
            q.addBindValue(static_cast<int>(ShownSerialNumberOf(serials[i])));
            if (!run(q, error))
                return false;
        }
        return true;
    };
    return write(entry.remotes, kRemoteKind) && write(entry.tokens, kTokenKind);
}

// One query serves the whole list of ids, instead of one for each entry. The ids should be
// distinct, since the index keeps one position for each.
bool SqlStore::readSerials(const QString& table, const QString& owner, const std::vector<qint64>& ids,
                           std::vector<std::vector<quint32>>* remotes, std::vector<std::vector<quint32>>* tokens,
                           QString* error)
{
    // Sized before the early return and before the query: on success there is a list for each id,
    // empty if it has no serials, so callers can use front() or the same index.
    remotes->assign(ids.size(), {});
    tokens->assign(ids.size(), {});
    if (ids.empty())
        return true;
    // With ids 42 and 17, a row for 17 goes to position 1, whatever order the database returns the
    // ids in.
    std::map<qint64, std::size_t> index;
    for (std::size_t i = 0; i < ids.size(); ++i)
        index[ids[i]] = i;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %2, kind, serial_word FROM %1 WHERE %2 IN (%3) ORDER BY %2, kind, position")
                    .arg(table, owner, IdList(ids))))
        return fail(q, error);
    while (q.next()) {
        const std::size_t at = index[q.value(0).toLongLong()];
        // The rows come ordered by kind and position, so push_back restores each list's order.
        auto& list = q.value(1).toInt() == kTokenKind ? (*tokens)[at] : (*remotes)[at];
        list.push_back(static_cast<quint32>(q.value(2).toLongLong()));
    }
    return true;
}

// Three answers: nullopt when the query failed, 0 when no installation has any of the serials,
// otherwise its id. One shared serial is enough for a match.
std::optional<qint64> SqlStore::installationOfSerials(const std::vector<quint32>& remotes,
                                                      const std::vector<quint32>& tokens, QString* error)
{
    if (remotes.empty() && tokens.empty())
        return qint64{0};
    // Should the serials be spread over several installations (remotes moved to another car),
    // the one serviced last is taken.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // If installation 3 was last serviced at 1000 and installation 7 at 2000, the result is 7; at
    // equal times the higher id wins, so the choice does not vary between calls.
    if (!q.exec(QStringLiteral("SELECT i.id FROM installations i WHERE i.id IN"
                               " (SELECT installation_id FROM installation_serials WHERE serial_word IN (%1))"
                               " ORDER BY i.last_service_ms DESC, i.id DESC")
                    .arg(SerialList(remotes, tokens)))) {
        fail(q, error);
        return std::nullopt;
    }
    if (!q.next())
        return qint64{0};
    return q.value(0).toLongLong();
}

// An empty result has two meanings, told apart by *error: cleared when nothing matched, set when
// the query failed. PostgresStore::find relies on this to decide whether to test its connection.
std::vector<Entry> SqlStore::find(const Query& query, QString* error)
{
    QStringList where;
    // The placeholders are bound by position, so each condition must add its values here in the
    // order in which its text joins the WHERE.
    QVariantList values;
    // The texts are the installation's: its few rows are searched first, and its entries then
    // taken by their index, instead of testing the texts against every entry.
    QStringList vehicle;
    const auto contains = [&](const QString& column, const QString& text) {
        // A blank field must add no condition: even a pattern that matches any text would leave
        // out the entries without an installation.
        if (text.trimmed().isEmpty())
            return;
        // The escape sign is named because SQLite has none by default, while PostgreSQL already
        // takes the backslash.
        vehicle << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
        values << ContainsPattern(text);
    };
    contains(QStringLiteral("registration_key"), query.registration);
    contains(QStringLiteral("vin_key"), query.vin);
    contains(QStringLiteral("owner_name_key"), query.name);
    contains(QStringLiteral("note_key"), query.note);
    if (!vehicle.isEmpty())
        where << QStringLiteral("e.installation_id IN (SELECT id FROM installations WHERE %1)")
                     .arg(vehicle.join(QStringLiteral(" AND ")));
    if (query.serial) {
        // The serial of a remote or token as stored, or the four digits page 7 shows; an entry
        // that carries it, or an entry of the installation whose remotes carry it now.
        where << QStringLiteral(
            "(e.id IN (SELECT entry_id FROM entry_serials WHERE serial_word = ? OR shown_number = ?)"
            " OR e.installation_id IN (SELECT installation_id FROM installation_serials"
            " WHERE serial_word = ? OR shown_number = ?))");
        // Bound four times, once for each placeholder above. Searching for 1234 finds the word
        // 1234 as well as every serial shown as 1234, so entries of several installations may come
        // back.
        const qint64 serial = *query.serial;
        values << serial << serial << serial << serial;
    }
    if (query.from.isValid()) {
        where << QStringLiteral("e.time_ms >= ?");
        // The day begins at local midnight and is then turned into the stored UTC milliseconds, so
        // the searcher's own calendar day counts.
        values << query.from.startOfDay().toMSecsSinceEpoch();
    }
    if (query.to.isValid()) {
        where << QStringLiteral("e.time_ms < ?");
        // The last day is included whole: with 31 March the bound is the start of 1 April, which
        // itself is left out. Asking for the start of the next day also holds for days of 23 or 25
        // hours.
        values << query.to.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    if (query.installation != 0) {
        where << QStringLiteral("e.installation_id = ?");
        values << query.installation;
    }

    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(kEntryColumns, kEntriesWithRegistration);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The id settles the order of entries with the same time, so a LIMIT cuts at the same place
    // each time.
    sql += QStringLiteral(" ORDER BY e.time_ms DESC, e.id DESC LIMIT ?");
    // SQLite reads a negative LIMIT as no limit and PostgreSQL rejects it; as 0 it gives no rows
    // in both.
    values << std::max(query.limit, 0);

    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    std::vector<Entry> entries;
    if (!entriesOf(q, &entries, error))
        return {};
    if (error)
        error->clear();
    return entries;
}

// Reads the archive in pieces, oldest first: the time and id of the last entry returned are the
// arguments for the next call. After time 1000 and id 5, the entry 6 at 1000 and the entry 2 at
// 1001 follow, but the entry 5 at 1000 does not.
std::vector<Entry> SqlStore::entriesAfter(qint64 timeMs, qint64 id, int limit, QString* error)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // A range of the index by time, whatever either database makes of an OR.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE e.time_ms >= ? AND (e.time_ms > ? OR e.id > ?)"
                             " ORDER BY e.time_ms, e.id LIMIT ?")
                  .arg(kEntryColumns, kEntriesWithRegistration));
    // In the order of the placeholders: the time twice, for the range and for the tie, then the id
    // and the limit.
    for (const QVariant& value : {QVariant(timeMs), QVariant(timeMs), QVariant(id), QVariant(limit)})
        q.addBindValue(value);
    std::vector<Entry> entries;
    if (!entriesOf(q, &entries, error))
        return {};
    return entries;
}

// Runs a query that the caller has prepared and bound, and whose columns must be kEntryColumns. It
// shares the reading between find and entriesAfter.
bool SqlStore::entriesOf(QSqlQuery& q, std::vector<Entry>* entries, QString* error)
{
    entries->clear();
    if (!run(q, error))
        return false;
    while (q.next())
        entries->push_back(EntryFrom(q));
    // The rows are read to the end and the query is finished before readSerials uses the same
    // connection, which a forward-only result may otherwise keep busy.
    q.finish();
    std::vector<qint64> ids;
    for (const Entry& e : *entries)
        ids.push_back(e.id);
    std::vector<std::vector<quint32>> remotes, tokens;
    if (!readSerials(QStringLiteral("entry_serials"), QStringLiteral("entry_id"), ids, &remotes, &tokens, error)) {
        // Entries without their serials would look like entries that never had any, so none are
        // handed out.
        entries->clear();
        return false;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        (*entries)[i].remotes = std::move(remotes[i]);
        (*entries)[i].tokens = std::move(tokens[i]);
    }
    return true;
}

// *missing separates an entry that does not exist from a query that failed; *error is set in both
// cases. PostgresStore::entry does not test its connection when the entry is merely missing.
std::optional<Entry> SqlStore::entry(qint64 id, QString* error, bool* missing)
{
    if (missing)
        *missing = false;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE e.id = ?").arg(kEntryColumns, kEntriesWithRegistration));
    q.addBindValue(id);
    if (!run(q, error))
        return std::nullopt;
    if (!q.next()) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqlStore", "W archiwum nie ma wpisu nr %1.").arg(id);
        if (missing)
            *missing = true;
        return std::nullopt;
    }
    Entry e = EntryFrom(q);
    q.finish();
    std::vector<std::vector<quint32>> remotes, tokens;
    if (!readSerials(QStringLiteral("entry_serials"), QStringLiteral("entry_id"), {id}, &remotes, &tokens, error))
        return std::nullopt;
    // front() is there even for an entry without serials, because readSerials makes one list for
    // each id asked for.
    e.remotes = std::move(remotes.front());
    e.tokens = std::move(tokens.front());
    return e;
}

// An id that is not found gives nullopt with a text in *error, just as a failed query does; here
// no flag tells them apart.
std::optional<Installation> SqlStore::installation(qint64 id, QString* error)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT %1 FROM installations WHERE id = ?").arg(kInstallationColumns));
    q.addBindValue(id);
    if (!run(q, error))
        return std::nullopt;
    if (!q.next()) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqlStore", "W archiwum nie ma instalacji nr %1.").arg(id);
        return std::nullopt;
    }
    Installation i = InstallationFrom(q);
    q.finish();
    std::vector<std::vector<quint32>> remotes, tokens;
    if (!readSerials(QStringLiteral("installation_serials"), QStringLiteral("installation_id"), {id}, &remotes,
                     &tokens, error))
        return std::nullopt;
    i.remotes = std::move(remotes.front());
    i.tokens = std::move(tokens.front());
    return i;
}

std::optional<Installation> SqlStore::knownInstallation(const std::vector<quint32>& remotes,
                                                        const std::vector<quint32>& tokens, QString* error)
{
    const std::optional<qint64> id = installationOfSerials(remotes, tokens, error);
    // Unknown serials are no error: the result is nullopt and *error is left as it was, while a
    // failed query has set it.
    if (!id || *id == 0)
        return std::nullopt;
    return installation(*id, error);
}

}  // namespace velmora::archive
