#include "archive/sqlite_store.h"

#include "archive/sqlite_error_text.h"
#include "platform/system_error_text.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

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

int CodeOf(const QSqlError& error)
{
    // Qt gives SQLite's (possibly extended) result code; the low byte is the primary one.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : 0;
}

bool IsDamage(const QSqlError& error)
{
    const int code = CodeOf(error);
    return code == kCorrupt || code == kNotADatabase;
}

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
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

struct Opened {
    QString connection;
    bool damaged = false;  // the file is not a database or is corrupt
    QString error;
};

// Opens the file and makes its schema current; reports damage instead of treating it as an error.
Opened OpenAndPrepare(const QString& path, bool checkIntegrity)
{
    Opened result;
    result.connection = NewConnectionName();
    const SqlStore::Describe describe = [path](const QSqlError& e) { return SqliteErrorText(e, path); };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), result.connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyTimeoutMs));
        if (!db.open()) {
            result.damaged = IsDamage(db.lastError());
            result.error = describe(db.lastError());
            return result;
        }
        QSqlQuery q(db);
        // Removed personal data is overwritten in the file, not merely unlinked.
        q.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (checkIntegrity) {
            if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
                result.damaged = IsDamage(q.lastError());
                result.error = describe(q.lastError());
                return result;
            }
            if (q.next() && q.value(0).toString() != QLatin1String("ok")) {
                result.damaged = true;
                return result;
            }
            q.finish();
        }
        QString error;
        if (!PrepareSchema(db, Dialect::Sqlite, describe, &error)) {
            result.damaged = IsDamage(db.lastError());
            result.error = error;
        }
    }
    return result;
}

void Drop(const QString& connection)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

QString SqliteErrorText(const QSqlError& error, const QString& path)
{
    switch (CodeOf(error)) {
    case kBusy:
    case kLocked:
        return QStringLiteral("Archiwum „%1” jest zajęte przez inny program (baza zablokowana).").arg(path);
    case kReadOnly:
    case kCantOpen:
        return QStringLiteral("Nie można zapisać archiwum „%1”: brak prawa zapisu do pliku albo jego folderu.")
            .arg(path);
    case kFull:
        return QStringLiteral("Brak miejsca na dysku dla archiwum „%1”.").arg(path);
    case kCorrupt:
    case kNotADatabase:
        return QStringLiteral("Plik archiwum „%1” jest uszkodzony.").arg(path);
    case kIoError:
        return QStringLiteral("Błąd odczytu lub zapisu pliku archiwum „%1” (%2).").arg(path, SqliteReasonText(error));
    default:
        return QStringLiteral("Błąd archiwum „%1”: %2").arg(path, SqliteReasonText(error));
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
            *error = QStringLiteral("Plik archiwum „%1” jest uszkodzony i nie można go przenieść: %2")
                         .arg(path, FileErrorText(file));
        return {};
    }
    for (const QString& companion : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + companion))
            QFile::rename(path + companion, aside + companion);
    }
    return aside;
}

std::unique_ptr<SqlStore> OpenSqliteStore(const QString& path, QStringList* warnings, QString* error)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        if (error)
            *error = QStringLiteral("Sterownik SQLite nie jest dostępny: archiwum nie działa.");
        return nullptr;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = QStringLiteral("„%1” nie jest plikiem: archiwum nie może tam być.").arg(path);
        return nullptr;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Nie można utworzyć folderu archiwum „%1”.").arg(info.absolutePath());
        return nullptr;
    }

    bool damaged = false;
    if (info.exists() && info.size() > 0) {
        bool readable = false;
        damaged = !HasSqliteHeader(path, &readable);
        if (!readable) {
            if (error)
                *error = QStringLiteral("Nie można odczytać pliku archiwum „%1”.").arg(path);
            return nullptr;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!damaged) {
            const bool existed = QFileInfo(path).size() > 0;
            const Opened opened = OpenAndPrepare(path, existed);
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
        const QString aside = MoveAside(path, error);
        if (aside.isEmpty())
            return nullptr;
        if (warnings)
            *warnings << QStringLiteral("Plik archiwum „%1” był uszkodzony: przeniesiono go do „%2” "
                                        "i założono nowe archiwum.")
                             .arg(path, aside);
        damaged = false;
    }
    if (error)
        *error = QStringLiteral("Nie można założyć nowego archiwum „%1”.").arg(path);
    return nullptr;
}

}  // namespace velmora::archive
