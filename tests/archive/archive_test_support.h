/*
 * Shared helpers for the archive tests: they build entries with predictable contents, open SQLite
 * stores, and look at an archive file from outside the store. A test makes entries with MakeEntry,
 * hands them to a store from OpenOrFail, and then checks the result through the store, through
 * RawConnection's plain SQL or through the raw bytes of the file.
 */
#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora::archive::testing {

// A SerialWord from its fields, as page 7 reads them: year code, month, day, high part, low part.
constexpr quint32 Serial(quint32 year, quint32 month, quint32 day, quint32 high, quint32 low)
{
    // Nothing is masked, so month and high part must fit 4 bits, and day and low part 8; a larger
    // value would spill into its neighbour. Serial(1, 2, 3, 1, 1) gives 0x01203101.
    return year << 24 | month << 20 | day << 12 | high << 8 | low;
}

// 256 bytes that differ from one seed to another in every byte.
inline QByteArray Image(int seed)
{
    QByteArray bytes(256, '\0');
    // 7 is odd, so the 256 bytes are 256 different values. A step of one in the seed moves each
    // byte by 31: byte 0 is 1 for seed 0 and 32 for seed 1.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + seed * 31 + 1) & 0xFF);
    return bytes;
}

inline QDateTime Utc(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

inline Entry MakeEntry(const QString& uid, Operation operation, const QDateTime& timeUtc,
                       std::vector<quint32> remotes = {}, std::vector<quint32> tokens = {})
{
    Entry e;
    e.uid = uid;
    e.timeUtc = timeUtc;
    e.station = QStringLiteral("Stanowisko 1");
    e.program = QStringLiteral("velmora");
    e.operation = operation;
    e.outcome = QStringLiteral("Odczyt zakończony");
    e.firmware = QStringLiteral("V1.61");
    // The seed is the uid's length plus the operation, so two uids of equal length with the same
    // operation get the same image.
    e.imageBefore = Image(uid.size() + static_cast<int>(operation));
    // Reading operations change nothing, so they keep the default imageAfter.
    if (operation != Operation::Read && operation != Operation::ConnectRead)
        e.imageAfter = Image(uid.size() + 100);
    e.remotes = std::move(remotes);
    e.tokens = std::move(tokens);
    return e;
}

inline Location SqliteAt(const QString& path)
{
    return Location{Location::Kind::Sqlite, path, {}};
}

inline std::unique_ptr<Store> OpenOrFail(const QString& path, QStringList* warnings = nullptr)
{
    QString error;
    std::unique_ptr<Store> store = Store::open(SqliteAt(path), warnings, &error);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. A failed open comes
    // back as null, and callers must check before using it.
    EXPECT_NE(store, nullptr) << error.toStdString();
    return store;
}

// A connection of its own to an archive file, as another program would have, for looking at
// what is in it; closed when it goes.
class RawConnection {
public:
    explicit RawConnection(const QString& path)
        : name_(QStringLiteral("raw-%1").arg(reinterpret_cast<quintptr>(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~RawConnection()
    {
        {
            // The handle must be gone before removeDatabase, which otherwise warns that the
            // connection is still in use; hence the inner block.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    bool exec(const QString& sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }
    // The first column of every row.
    QStringList column(const QString& sql) const
    {
        QSqlQuery q(db());
        QStringList values;
        // A failed query comes back as one "error: " row, so a comparison with expected values
        // fails and shows the reason.
        if (!q.exec(sql))
            return {QStringLiteral("error: ") + q.lastError().text()};
        while (q.next())
            values << q.value(0).toString();
        return values;
    }

private:
    QString name_;
};

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace velmora::archive::testing
