// The archive's dump (archive_backup.h) written from the database and taken into it, a page of
// rows or a line at a time: memory stays the same whatever the size of the archive.
#include "archive/archive_backup.h"
#include "archive/sql_store.h"

#include "platform/system_error_text.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

namespace velmora::archive {

namespace {

// Rows read at once: small enough to be no weight, large enough that queries are few.
constexpr int kBackupPage = 500;

QString SerialsText(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens)
{
    QStringList words;
    for (quint32 serial : remotes)
        words << QStringLiteral("0x%1").arg(serial, 8, 16, QLatin1Char('0'));
    for (quint32 serial : tokens)
        words << QStringLiteral("0x%1").arg(serial, 8, 16, QLatin1Char('0'));
    return words.join(QStringLiteral(", "));
}

}  // namespace

bool SqlStore::importVehicle(const std::vector<quint32>& remotes, const std::vector<quint32>& tokens,
                             const Vehicle& vehicle, bool personalDataRemoved, bool* matched, QString* error)
{
    *matched = true;
    std::optional<qint64> id = installationOfSerials(remotes, tokens, error);
    if (!id)
        return false;
    if (*id == 0) {
        // The car's remotes have changed here since the dump was made: the entries that carry
        // the dump's serials still say which installation it is.
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT installation_id FROM entries WHERE installation_id IS NOT NULL AND id IN"
                                   " (SELECT entry_id FROM entry_serials WHERE serial_word IN (%1))"
                                   " ORDER BY time_ms DESC, id DESC LIMIT 1")
                        .arg(SerialList(remotes, tokens))))
            return fail(q, error);
        if (!q.next()) {
            *matched = false;
            return true;
        }
        id = q.value(0).toLongLong();
    }
    const std::optional<Installation> here = installation(*id, error);
    if (!here)
        return false;
    if (personalDataRemoved) {
        if (!removePersonalData(*id, error))
            return false;
        if (!here->vehicle.makeModel.isEmpty() || vehicle.makeModel.isEmpty())
            return true;
        QSqlQuery q(database());
        q.prepare(QStringLiteral("UPDATE installations SET make_model = ? WHERE id = ?"));
        q.addBindValue(vehicle.makeModel);
        q.addBindValue(*id);
        return run(q, error);
    }
    if (!here->vehicle.isEmpty() || here->personalDataRemoved)
        return true;
    return setVehicle(*id, vehicle, error);
}

bool SqlStore::backup(QIODevice& out, QString* error)
{
    // On PostgreSQL the whole dump is one moment of the archive while the stations go on
    // writing. SQLite's readers would hold its writers off for as long as the dump takes, so
    // there the dump is read as it stands; what is added meanwhile comes last or not at all.
    const bool snapshot = dialect() == Dialect::Postgresql;
    if (snapshot) {
        QSqlQuery q(database());
        if (!q.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")))
            return fail(q, error);
    }
    const bool done = [&] {
        BackupWriter writer(out);
        if (!writer.start(error))
            return false;
        qint64 timeMs = std::numeric_limits<qint64>::min();
        qint64 id = 0;
        for (;;) {
            QString readError;
            const std::vector<Entry> page = entriesAfter(timeMs, id, kBackupPage, &readError);
            if (!readError.isEmpty()) {
                if (error)
                    *error = readError;
                return false;
            }
            for (const Entry& e : page) {
                if (!writer.entry(e, error))
                    return false;
            }
            if (page.size() < static_cast<std::size_t>(kBackupPage))
                break;
            timeMs = page.back().timeUtc.toMSecsSinceEpoch();
            id = page.back().id;
        }

        QSqlQuery q(database());
        q.setForwardOnly(true);
        qint64 installation = 0;
        for (;;) {
            q.prepare(QStringLiteral(
                "SELECT id FROM installations WHERE id > ? AND (personal_data_removed <> 0 OR registration <> ''"
                " OR vin <> '' OR make_model <> '' OR owner_name <> '' OR owner_phone <> '' OR note <> '')"
                " ORDER BY id LIMIT ?"));
            q.addBindValue(installation);
            q.addBindValue(kBackupPage);
            if (!run(q, error))
                return false;
            std::vector<qint64> ids;
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
            q.finish();
            for (qint64 one : ids) {
                const std::optional<Installation> i = this->installation(one, error);
                if (!i)
                    return false;
                if (i->remotes.empty() && i->tokens.empty())
                    continue;
                if (!writer.vehicle(*i, error))
                    return false;
            }
            if (ids.size() < static_cast<std::size_t>(kBackupPage))
                break;
            installation = ids.back();
        }
        return writer.finish(error);
    }();
    if (snapshot)
        rollback();
    return done;
}

bool SqlStore::importBackup(QIODevice& in, Import& run, QString* error)
{
    // Each line is checked and stored as it comes, inside one transaction that only a closing
    // line matching everything before it commits.
    BackupReader reader(in, run.takeUnclosed);
    const bool started = reader.start(error);
    run.format = reader.format();
    if (!started)
        return false;
    if (!begin(error))
        return false;
    int added = 0;
    int skipped = 0;
    for (;;) {
        const BackupReader::Next next = reader.next(error);
        bool ok = next != BackupReader::Next::Failed;
        if (next == BackupReader::Next::Entry) {
            bool isNew = false;
            ok = addInTransaction(reader.entry(), &isNew, error);
            if (ok)
                ++(isNew ? added : skipped);
        } else if (next == BackupReader::Next::Vehicle) {
            const VehicleLine& v = reader.vehicle();
            bool matched = true;
            ok = importVehicle(v.remotes, v.tokens, v.vehicle, v.personalDataRemoved, &matched, error);
            if (ok && !matched) {
                ok = false;
                if (error)
                    *error = v.vehicle.registration.isEmpty()
                                 ? QCoreApplication::translate("velmora::SqlStore",
                                                               "Wiersz %1: pojazd o pilotach i tokenach %2 nie pasuje "
                                                               "do żadnego wpisu. Nic nie zostało wczytane.")
                                       .arg(reader.lineNumber())
                                       .arg(SerialsText(v.remotes, v.tokens))
                                 : QCoreApplication::translate("velmora::SqlStore",
                                                               "Wiersz %1: pojazd „%2” o pilotach i tokenach %3 nie "
                                                               "pasuje do żadnego wpisu. Nic nie zostało wczytane.")
                                       .arg(reader.lineNumber())
                                       .arg(v.vehicle.registration, SerialsText(v.remotes, v.tokens));
            }
        } else if (next == BackupReader::Next::End) {
            break;
        }
        if (!ok) {
            rollback();
            return false;
        }
    }
    if (!commit(error))
        return false;
    run.added = added;
    run.skipped = skipped;
    return true;
}

}  // namespace velmora::archive
