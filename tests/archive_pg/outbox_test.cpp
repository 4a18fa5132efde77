/*
 * Exercises the on-disk queue of entries that wait for the archive server, using real SQLite files
 * in a temporary folder. Entries go in through add, come back through oldest in queue order and
 * leave through remove, with the uid deciding whether two entries are the same. Other cases
 * prepare the file before open is called: damaged bytes, tables of earlier layouts, or a version
 * number too high to accept. Where what is on disk matters, the object or connection that wrote it
 * is closed before the file is opened again.
 */
#include "archive/archive_outbox.h"
#include "archive_test_checks.h"
#include "archive_test_entries.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace velmora::archive {
namespace {

using test::SampleEntry;
using test::ExpectSameEntry;

// Each test gets its own folder, and so starts without an outbox file. The folder is a member, so
// it outlives the outboxes local to a test body and is removed only after they have closed their
// file.
class OutboxTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("archiwum-wysylka.sqlite")); }
    QTemporaryDir folder;
};

// A second Outbox on the same path plays the program's next run. The first is destroyed at the end
// of its block, so whatever the second returns can only have come from the file.
TEST_F(OutboxTest, EntriesWaitOldestFirstAndOutliveTheProgram)
{
    const std::vector<Entry> entries{SampleEntry(Operation::Write, 1), SampleEntry(Operation::ConnectRead, 2),
                                     SampleEntry(Operation::TeachRemote, 3)};
    {
        Outbox outbox(path());
        QString error;
        ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
        for (const Entry& entry : entries)
            ASSERT_TRUE(outbox.add(entry, &error)) << error.toStdString();
    }
    Outbox reopened(path());
    QStringList warnings;
    QString error;
    ASSERT_TRUE(reopened.open(&warnings, &error)) << error.toStdString();
    // An intact file must open silently; a warning here would mean it had been taken for a damaged
    // one.
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(reopened.count(), 3);
    const std::vector<Entry> waiting = reopened.oldest(10, &error);
    ASSERT_EQ(waiting.size(), 3u) << error.toStdString();
    for (size_t i = 0; i < waiting.size(); ++i)
        ExpectSameEntry(waiting[i], entries[i]);
    // The connect-and-read entry has no image after; it must come back empty.
    EXPECT_TRUE(waiting[1].imageAfter.isEmpty());
    // The argument is an upper limit: three entries wait, two are asked for, two come back.
    EXPECT_EQ(reopened.oldest(2, &error).size(), 2u);
}

// The uid identifies an entry. Adding the first one again reports success but adds no row, so
// three calls leave a count of 2, and a caller may repeat an add without checking first.
TEST_F(OutboxTest, AnEntryQueuedTwiceWaitsOnceAndGoesWhenRemoved)
{
    Outbox outbox(path());
    QString error;
    ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
    const Entry first = SampleEntry(Operation::Write, 7);
    const Entry second = SampleEntry(Operation::EraseTokens, 8);
    ASSERT_TRUE(outbox.add(first, &error));
    ASSERT_TRUE(outbox.add(first, &error));
    ASSERT_TRUE(outbox.add(second, &error));
    EXPECT_EQ(outbox.count(), 2);

    // A single remove must clear the entry that was added twice; a hidden second copy would show
    // in the count or in the list below.
    ASSERT_TRUE(outbox.remove(first.uid, &error));
    EXPECT_EQ(outbox.count(), 1);
    const std::vector<Entry> waiting = outbox.oldest(10, &error);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].uid, second.uid);
}

TEST_F(OutboxTest, ADamagedFileIsKeptAsideAndANewOneStarted)
{
    // These bytes lack the header that every SQLite database starts with, so the file cannot be
    // read as one.
    const QByteArray damaged(4096, '\x5a');
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    Outbox outbox(path());
    QStringList warnings;
    QString error;
    // Damage does not make open fail: recording has to go on, so the loss is told through a
    // warning and not through the error.
    ASSERT_TRUE(outbox.open(&warnings, &error)) << error.toStdString();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Plik wpisów czekających na serwer archiwum był uszkodzony")))
        << warnings[0].toStdString();

    // The pattern leaves open the part of the name that varies. Exactly one file may match, and
    // the warning has to name it so that the user can find it.
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("archiwum-wysylka-uszkodzone-*.sqlite")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(warnings[0].contains(aside[0]));
    QFile kept(folder.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged file is moved aside byte for byte, which leaves a chance of recovering entries
    // from it.
    EXPECT_EQ(kept.readAll(), damaged);

    // The replacement starts empty and must accept entries at once, within the same open.
    EXPECT_EQ(outbox.count(), 0);
    EXPECT_TRUE(outbox.add(SampleEntry(Operation::Read, 1), &error)) << error.toStdString();
    EXPECT_EQ(outbox.count(), 1);
}

// A file the previous version left, its table without the outcome as data: its entry still
// waits (its outcome a text alone), and a new one beside it keeps its id and values.
TEST_F(OutboxTest, AFileOfThePreviousVersionKeepsItsEntriesAndTakesOutcomesAsData)
{
    {
        // The old file is built through a plain SQLite connection, because Outbox itself would
        // create the current layout.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("previous"));
        database.setDatabaseName(path());
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TABLE waiting_entry ("
            " seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL UNIQUE,"
            " time_utc TEXT NOT NULL, station TEXT NOT NULL, program TEXT NOT NULL,"
            " operation TEXT NOT NULL, succeeded INTEGER NOT NULL, outcome TEXT NOT NULL,"
            " firmware TEXT NOT NULL, image_before BLOB NOT NULL, image_after BLOB NOT NULL,"
            " remotes TEXT NOT NULL, tokens TEXT NOT NULL, result TEXT NOT NULL DEFAULT '')")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO waiting_entry (uid, time_utc, station, program, operation, succeeded, outcome, firmware,"
            " image_before, image_after, remotes, tokens, result) VALUES ('old', '2026-03-12T09:00:00.000Z',"
            " 'Stanowisko 1', 'velmora', 'write', 1, 'Zapisano', 'V1.61', x'00', x'', '', '', 'finished')")));
        // The version is kept in the database file itself. 2 is accepted here although the table
        // lacks columns, while the test below shows 3 being refused.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 2")));
        database.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery using a connection when it is removed, hence the block
    // that ends just above.
    QSqlDatabase::removeDatabase(QStringLiteral("previous"));
    Outbox outbox(path());
    QString error;
    ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
    const Entry added = SampleEntry(Operation::TeachRemote, 4);
    ASSERT_TRUE(outbox.add(added, &error)) << error.toStdString();
    const std::vector<Entry> waiting = outbox.oldest(10, &error);
    ASSERT_EQ(waiting.size(), 2u) << error.toStdString();
    // The old row was inserted first, so it stays ahead of the entry added after the upgrade.
    EXPECT_EQ(waiting[0].uid, QStringLiteral("old"));
    EXPECT_EQ(waiting[0].outcome, QStringLiteral("Zapisano"));
    // The old text is not turned into an id or arguments: a row written without them reads back
    // with both empty.
    EXPECT_TRUE(waiting[0].outcomeId.isEmpty());
    EXPECT_TRUE(waiting[0].outcomeArgs.isEmpty());
    ExpectSameEntry(waiting[1], added);
}

// A file from a newer program may hold entries this one cannot understand, so open has to fail
// without converting it, moving it aside or starting a new one.
TEST_F(OutboxTest, AFileOfANewerProgramIsRefusedAndLeftAsItWas)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        database.setDatabaseName(path());
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE waiting_entry (future TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 3")));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are taken after the preparing connection has closed, so the comparison at the end
    // sees only what Outbox did.
    const QByteArray before = file.readAll();
    file.close();

    QStringList warnings;
    QString error;
    {
        // The outbox is destroyed before the file is read again, so anything written on closing
        // would show as well.
        Outbox outbox(path());
        EXPECT_FALSE(outbox.open(&warnings, &error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("nowsza wersja Velmory"))) << error.toStdString();
    // The refusal comes as an error only; a warning belongs to the damaged file, where work goes
    // on.
    EXPECT_TRUE(warnings.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // One file in the folder means that no copy was set aside and no replacement or journal was
    // left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace velmora::archive

namespace velmora::archive {
namespace {

// An operation's record of intent waiting for the server is replaced by its end, in its place
// in the queue; neither the intent again nor the end again changes what waits.
TEST_F(OutboxTest, AWaitingIntentIsReplacedByItsEnd)
{
    Outbox outbox(path());
    QString error;
    ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
    Entry intent = SampleEntry(Operation::Write, 11);
    intent.result = Result::Interrupted;
    intent.succeeded = false;
    const Entry other = SampleEntry(Operation::Read, 12);
    // Copying the intent keeps its uid, which is what ties the end to the waiting record.
    Entry end = intent;
    end.result = Result::Uncertain;
    end.outcome = QStringLiteral("Błąd zapisu do urządzenia");
    end.imageAfter = SampleEntry(Operation::Write, 13).imageAfter;
    ASSERT_TRUE(outbox.add(intent, &error)) << error.toStdString();
    ASSERT_TRUE(outbox.add(other, &error)) << error.toStdString();
    ASSERT_TRUE(outbox.add(end, &error)) << error.toStdString();
    // An intent arriving late must not undo the end that has already replaced it.
    ASSERT_TRUE(outbox.add(intent, &error)) << error.toStdString();
    // A second, different end for the same uid: the add succeeds, yet the first end stands, so the
    // result stays Uncertain and does not become Finished.
    Entry finished = end;
    finished.result = Result::Finished;
    finished.succeeded = true;
    ASSERT_TRUE(outbox.add(finished, &error)) << error.toStdString();
    const std::vector<Entry> waiting = outbox.oldest(10, &error);
    // Five adds with two uids leave two rows. The end was added after the other entry but still
    // comes first, because it took over the intent's place.
    ASSERT_EQ(waiting.size(), 2u) << error.toStdString();
    EXPECT_EQ(waiting[0].uid, intent.uid);
    EXPECT_EQ(waiting[0].result, Result::Uncertain);
    EXPECT_FALSE(waiting[0].succeeded);
    EXPECT_EQ(waiting[0].outcome, end.outcome);
    EXPECT_EQ(waiting[0].imageAfter, end.imageAfter);
    EXPECT_EQ(waiting[1].uid, other.uid);
}

// An outbox file of the version before results: its waiting entries are kept and sent with
// the result their success tells.
TEST_F(OutboxTest, AnOutboxOfTheVersionBeforeResultsKeepsItsEntries)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        database.setDatabaseName(path());
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TABLE waiting_entry ("
            " seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL UNIQUE,"
            " time_utc TEXT NOT NULL, station TEXT NOT NULL, program TEXT NOT NULL,"
            " operation TEXT NOT NULL, succeeded INTEGER NOT NULL, outcome TEXT NOT NULL,"
            " firmware TEXT NOT NULL, image_before BLOB NOT NULL, image_after BLOB NOT NULL,"
            " remotes TEXT NOT NULL, tokens TEXT NOT NULL)")));
        // This layout has no result column; succeeded is 0, and the result has to be worked out
        // from that. The remote is stored as decimal text and must come back as a number.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO waiting_entry (uid, time_utc, station, program, operation, succeeded, outcome, firmware,"
            " image_before, image_after, remotes, tokens) VALUES ('old', '2026-03-12T09:30:00.000Z', 'S', 'velmora',"
            " 'write', 0, 'Błąd', 'V1.61', x'00', x'01', '17895697', '')")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 1")));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    Outbox outbox(path());
    QStringList warnings;
    QString error;
    ASSERT_TRUE(outbox.open(&warnings, &error)) << error.toStdString();
    EXPECT_TRUE(warnings.isEmpty());
    const std::vector<Entry> waiting = outbox.oldest(10, &error);
    ASSERT_EQ(waiting.size(), 1u) << error.toStdString();
    EXPECT_EQ(waiting[0].uid, QStringLiteral("old"));
    // Derived from succeeded = 0, as the row itself names no result.
    EXPECT_EQ(waiting[0].result, Result::Failed);
    EXPECT_EQ(waiting[0].remotes, std::vector<quint32>{17895697});
    Entry added = SampleEntry(Operation::Write, 21);
    added.result = Result::Interrupted;
    added.succeeded = false;
    ASSERT_TRUE(outbox.add(added, &error)) << error.toStdString();
    // The new entry is unsuccessful too, but its own result is stored: Interrupted must not be
    // read back as Failed, as it would be if the upgraded file still derived results from
    // succeeded.
    EXPECT_EQ(outbox.oldest(10, &error).back().result, Result::Interrupted);
}

}  // namespace
}  // namespace velmora::archive
