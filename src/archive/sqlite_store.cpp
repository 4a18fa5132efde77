#include "archive/sqlite_store.h"

#include "archive/sqlite_error_text.h"
#include "platform/system_error_text.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <vector>

namespace velmora::archive {

namespace {

// SQLite's primary result codes that the user hears about in words of their own.
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

// SQLite packs detail into the higher bytes of an extended code, so 266 (0x10A, a failed read)
// gives 10, kIoError. An error without a numeric code gives 0, which matches none of the codes
// above.
int CodeOf(const QSqlError& error)
{
    // Qt gives SQLite's (possibly extended) result code; the low byte is the primary one.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : 0;
}

// Qt drops an existing connection when another is added under its name, so each call counts up:
// velmora-archive-sqlite-1, then -2. The counter is atomic, so calls from two threads get
// different names.
QString NewConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("velmora-archive-sqlite-%1").arg(++counter);
}

// What a file must begin with to be an SQLite database.
bool HasSqliteHeader(const QString& path, bool* readable)
{
    QFile file(path);
    *readable = file.open(QIODevice::ReadOnly);
    if (!*readable)
        return false;
    // The length is given because the sixteenth byte is a zero, which a plain C string would lose.
    // A file shorter than 16 bytes compares unequal and counts as damaged.
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString Quoted(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Goes down the first and the last path of every table and index: their root pages, which
// every write into them passes through, and the rightmost leaves, where new entries go. A few
// pages a tree whatever the size of the archive; SQLite checks each page it reads and says
// SQLITE_CORRUPT of a damaged one. *failure gets the first error.
bool TouchEveryTree(QSqlDatabase& db, QSqlError* failure)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const auto run = [&](const QString& sql) {
        if (q.exec(sql)) {
            while (q.next()) {
            }
            return true;
        }
        *failure = q.lastError();
        return false;
    };
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"
                               " WHERE type IN ('table', 'index') AND rootpage > 0"))) {
        *failure = q.lastError();
        return false;
    }
    std::vector<std::array<QString, 3>> trees;
    while (q.next())
        trees.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    q.finish();
    for (const auto& [type, name, table] : trees) {
        QString column;
        QString from = Quoted(table);
        if (type == QLatin1String("table")) {
            column = QStringLiteral("rowid");
        } else {
            if (!q.exec(QStringLiteral("PRAGMA index_info(%1)").arg(Quoted(name))) || !q.next()) {
                *failure = q.lastError();
                return false;
            }
            column = q.value(2).toString();
            q.finish();
            if (column.isEmpty())  // an index on an expression: none in this archive's schema
                continue;
            column = Quoted(column);
            from += QStringLiteral(" INDEXED BY ") + Quoted(name);
        }
        for (const char* end : {"min", "max"}) {
            if (!run(QStringLiteral("SELECT %1(%2) FROM %3").arg(QLatin1String(end), column, from)))
                return false;
        }
    }
    return true;
}

// The connection stays registered whatever the outcome, so the caller must pass it on or Drop it.
// Damage may come without an error text, since the caller then moves the file instead of
// reporting.
struct Opened {
    QString connection;
    bool damaged = false;  // the file is not a database or is corrupt
    QString error;
};

// Opens the file and makes its schema current; reports damage instead of treating it as an error.
// The file is not walked as a whole here: that would make every run cost as much as the archive
// is large. What is read here (the header, the schema, the version) is checked as it is read,
// and every later statement checks the pages it reads, a write among them (see SqlStore::damaged).
Opened OpenAndPrepare(const QString& path)
{
    Opened result;
    result.connection = NewConnectionName();
    const SqlStore::Describe describe = [path](const QSqlError& e) { return SqliteErrorText(e, path); };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), result.connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyTimeoutMs));
        if (!db.open()) {
            result.damaged = IsSqliteDamage(db.lastError());
            result.error = describe(db.lastError());
            return result;
        }
        QSqlQuery q(db);
        // Removed personal data is overwritten in the file, not merely unlinked.
        q.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Every page read is checked in full (its cells within the page, not over each other),
        // so that a damaged page is refused with SQLITE_CORRUPT before a write builds on it.
        q.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
        // Before the schema is looked at: a schema that cannot be read would otherwise be taken
        // for a file without one.
        QSqlError failure;
        if (!TouchEveryTree(db, &failure)) {
            result.damaged = IsSqliteDamage(failure);
            result.error = describe(failure);
            return result;
        }
        QString error;
        if (!PrepareSchema(db, Dialect::Sqlite, describe, &error)) {
            result.damaged = IsSqliteDamage(db.lastError());
            result.error = error;
        }
    }
    return result;
}

void Drop(const QString& connection)
{
    {
        // Passing false fetches the handle without opening the connection. The handle must be gone
        // before removeDatabase, which otherwise warns that the connection is still in use, hence
        // the inner block.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

bool IsSqliteDamage(const QSqlError& error)
{
    const int code = CodeOf(error);
    return code == kCorrupt || code == kNotADatabase;
}

QString SqliteErrorText(const QSqlError& error, const QString& path)
{
    switch (CodeOf(error)) {
    case kBusy:
    case kLocked:
        return QCoreApplication::translate("velmora::SqliteStore",
                                           "Archiwum „%1” jest zajęte przez inny program (baza zablokowana).")
            .arg(path);
    case kReadOnly:
    case kCantOpen:
        return QCoreApplication::translate(
                   "velmora::SqliteStore",
                   "Nie można zapisać archiwum „%1”: brak prawa zapisu do pliku albo jego folderu.")
            .arg(path);
    case kFull:
        return QCoreApplication::translate("velmora::SqliteStore", "Brak miejsca na dysku dla archiwum „%1”.")
            .arg(path);
    case kCorrupt:
    case kNotADatabase:
        return QCoreApplication::translate("velmora::SqliteStore", "Plik archiwum „%1” jest uszkodzony.").arg(path);
    case kIoError:
        return QCoreApplication::translate("velmora::SqliteStore", "Błąd odczytu lub zapisu pliku archiwum „%1” (%2).")
            .arg(path, SqliteReasonText(error));
    default:
        return QCoreApplication::translate("velmora::SqliteStore", "Błąd archiwum „%1”: %2")
            .arg(path, SqliteReasonText(error));
    }
}

QString MoveAside(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString aside;
    for (int n = 1;; ++n) {
        const QString name = info.completeBaseName() + QStringLiteral("-uszkodzone-") + stamp
                             + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        aside = info.dir().filePath(name);
        // The journal goes with its database, so it needs a free name as well.
        if (!QFileInfo::exists(aside) && !QFileInfo::exists(aside + QStringLiteral("-journal"))
            && !QFileInfo::exists(aside + QStringLiteral("-wal")))
            break;
    }
    QFile file(path);
    if (!file.rename(aside)) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqliteStore",
                                                 "Plik archiwum „%1” jest uszkodzony i nie można go przenieść: %2")
                         .arg(path, FileErrorText(file));
        return {};
    }
    for (const QString& companion : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + companion))
            QFile::rename(path + companion, aside + companion);
    }
    return aside;
}

bool SetAsideDamaged(const QString& path, QStringList* warnings, QString* error)
{
    const QString aside = MoveAside(path, error);
    if (aside.isEmpty())
        return false;
    if (warnings)
        *warnings << QCoreApplication::translate("velmora::SqliteStore",
                                                 "Plik archiwum „%1” był uszkodzony: przeniesiono go do „%2” "
                                                 "i założono nowe archiwum.")
                         .arg(path, aside);
    return true;
}

std::unique_ptr<SqlStore> OpenSqliteStore(const QString& path, QStringList* warnings, QString* error)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqliteStore",
                                                 "Sterownik SQLite nie jest dostępny: archiwum nie działa.");
        return nullptr;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error =
                QCoreApplication::translate("velmora::SqliteStore", "„%1” nie jest plikiem: archiwum nie może tam być.")
                    .arg(path);
        return nullptr;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqliteStore", "Nie można utworzyć folderu archiwum „%1”.")
                         .arg(info.absolutePath());
        return nullptr;
    }

    bool damaged = false;
    if (info.exists() && info.size() > 0) {
        bool readable = false;
        damaged = !HasSqliteHeader(path, &readable);
        if (!readable) {
            if (error)
                *error = QCoreApplication::translate("velmora::SqliteStore", "Nie można odczytać pliku archiwum „%1”.")
                             .arg(path);
            return nullptr;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!damaged) {
            const Opened opened = OpenAndPrepare(path);
            if (!opened.damaged && opened.error.isEmpty()) {
                return std::make_unique<SqlStore>(
                    opened.connection, Dialect::Sqlite,
                    [path](const QSqlError& e) { return SqliteErrorText(e, path); });
            }
            Drop(opened.connection);
            if (!opened.damaged) {
                if (error)
                    *error = opened.error;
                return nullptr;
            }
        }
        if (!SetAsideDamaged(path, warnings, error))
            return nullptr;
        damaged = false;
    }
    if (error)
        *error =
            QCoreApplication::translate("velmora::SqliteStore", "Nie można założyć nowego archiwum „%1”.").arg(path);
    return nullptr;
}

}  // namespace velmora::archive
