/*
 * Follows entries through a server outage, first with a Store, then with a Recorder on top of it.
 * While the server is away, entries are accepted and kept in the station's outbox file; once it is
 * back they are sent and the outbox empties. The proof is taken on the server: UidCounts reads how
 * often each uid is stored, and OnceEach builds the text expected when nothing was lost or
 * doubled. Tests that take the server away run an OwnServer and call pause and resume on it.
 */
#include "archive/archive_location.h"
#include "archive/archive_outbox.h"
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/archive_waiting.h"
#include "archive_test_checks.h"
#include "archive_test_entries.h"
#include "postgres_test_server.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace velmora::archive {
namespace {

using test::QueryValue;
using test::SampleEntry;
using test::PostgresAt;

// How many times each uid is on the server: "uid:n" in uid order.
QString UidCounts(const QString& conninfo)
{
    // The inner query counts the rows of each uid, the outer one joins them into one line. With a
    // stored once and b twice the result is "a:1,b:2", so a lost entry and a doubled one both show
    // in a single comparison.
    return QueryValue(conninfo, QStringLiteral("SELECT string_agg(uid || ':' || n, ',' ORDER BY uid) FROM"
                                               " (SELECT uid, count(*) AS n FROM entries GROUP BY uid) AS counts"));
}

// Takes the list by value because it sorts it: {b, a} gives "a:1,b:1". The order must agree with
// the server's ORDER BY, which it does for the samples' uids, lowercase UUIDs with hyphens in
// fixed places.
QString OnceEach(std::vector<QString> uids)
{
    std::sort(uids.begin(), uids.end());
    QStringList parts;
    for (const QString& uid : uids)
        parts << uid + QStringLiteral(":1");
    return parts.join(QLatin1Char(','));
}

// The outbox is a file of the station, beside the archive it would keep without a server.
TEST(PostgresOutboxTest, TheOutboxLivesBesideTheDefaultArchive)
{
    QString error;
    // The "postgresql:" prefix only chooses the kind of archive; the rest becomes the target
    // unchanged. The folder ends in a slash, and the paths must not get a second one.
    const std::optional<Location> location =
        ResolveLocation(QStringLiteral("postgresql:service=velmora"), {}, {}, QStringLiteral("/dane/Velmora/"), &error);
    ASSERT_TRUE(location) << error.toStdString();
    EXPECT_EQ(location->target, QStringLiteral("service=velmora"));
    EXPECT_EQ(location->outboxPath, QStringLiteral("/dane/Velmora/archiwum-wysylka.sqlite"));
    EXPECT_EQ(DefaultArchivePath(QStringLiteral("/dane/Velmora/")), QStringLiteral("/dane/Velmora/archiwum.sqlite"));
}

TEST(PostgresOutboxTest, EntriesWaitWhileTheServerIsAwayAndAreSentOnceWhenItIsBack)
{
    test::OwnServer server;
    ASSERT_TRUE(server.ready());
    QTemporaryDir folder;
    QString error;
    // This one store stays open through the pause and the resume, so it has to find the server
    // again by itself.
    std::unique_ptr<Store> store = Store::open(PostgresAt(server.conninfo(), folder), nullptr, &error);
    ASSERT_TRUE(store) << error.toStdString();

    std::vector<QString> uids;
    for (quint32 i = 1; i <= 2; ++i) {
        Entry entry = SampleEntry(Operation::Write, i);
        ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
        // An id above 0 means that the server has stored the entry.
        EXPECT_GT(entry.id, 0);
        uids.push_back(entry.uid);
    }

    ASSERT_TRUE(server.pause());
    for (quint32 i = 3; i <= 5; ++i) {
        Entry entry = SampleEntry(Operation::TeachRemote, i);
        // add succeeds with the server away: true means that the entry is kept, not that it has
        // reached the server. The id of 0 tells the two apart.
        ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
        EXPECT_EQ(entry.id, 0) << "waits in the outbox";
        uids.push_back(entry.uid);
    }
    EXPECT_EQ(store->waiting(), 3);
    // A failed send must not let go of anything, so the count is 3 before and after.
    EXPECT_FALSE(store->sendWaiting(&error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można połączyć się z bazą archiwum"))) << error.toStdString();
    EXPECT_EQ(store->waiting(), 3);
    // A search needs the server: it returns neither the two entries stored there nor the three
    // that wait here.
    EXPECT_TRUE(store->find(Query{}, &error).empty());
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(server.resume());
    ASSERT_TRUE(store->sendWaiting(&error)) << error.toStdString();
    EXPECT_EQ(store->waiting(), 0);
    // Sending with nothing waiting is a success, not an error.
    EXPECT_TRUE(store->sendWaiting(&error));
    EXPECT_EQ(UidCounts(server.conninfo()), OnceEach(uids));
    // Cleared so that a message printed below comes from this search. Two entries sent directly
    // and three from the outbox make 5.
    error.clear();
    EXPECT_EQ(store->find(Query{}, &error).size(), 5u) << error.toStdString();

    // The outbox file is empty, for this program and any other of the station.
    Outbox outbox(folder.filePath(QStringLiteral("archiwum-wysylka.sqlite")));
    ASSERT_TRUE(outbox.open(nullptr, &error));
    EXPECT_EQ(outbox.count(), 0);
}

// A run that ended after the server's commit but before the outbox let the entry go sends it
// again: the server keeps it once, and the outbox empties.
TEST(PostgresOutboxTest, AnEntryTheServerHasAlreadyIsKeptOnce)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    const Location location = PostgresAt(database.conninfo(), folder);
    const Entry entry = SampleEntry(Operation::Write, 4);
    QString error;
    {
        std::unique_ptr<Store> store = Store::open(location, nullptr, &error);
        ASSERT_TRUE(store) << error.toStdString();
        // add fills in the id, so it gets a copy; entry stays as it was recorded, to be queued
        // below.
        Entry stored = entry;
        ASSERT_TRUE(store->add(stored, &error)) << error.toStdString();
    }
    {
        // Puts the stored entry straight into the outbox file, which leaves the state of a run cut
        // short between commit and removal.
        Outbox outbox(location.outboxPath);
        ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
        ASSERT_TRUE(outbox.add(entry, &error)) << error.toStdString();
    }
    std::unique_ptr<Store> store = Store::open(location, nullptr, &error);
    ASSERT_TRUE(store) << error.toStdString();
    // Opening the store does not send what waits: the entry is still counted until sendWaiting.
    EXPECT_EQ(store->waiting(), 1);
    ASSERT_TRUE(store->sendWaiting(&error)) << error.toStdString();
    EXPECT_EQ(store->waiting(), 0);
    EXPECT_EQ(UidCounts(database.conninfo()), OnceEach({entry.uid}));
}

// No server at the start: the archive opens on its outbox and says where the entries wait.
TEST(PostgresOutboxTest, AServerAwayAtTheStartIsAWarningAndEntriesWait)
{
    QTemporaryDir folder;
    const Location location = PostgresAt(QStringLiteral("host=127.0.0.1 port=1 dbname=velmora user=velmora"), folder);
    QStringList warnings;
    QString error;
    std::unique_ptr<Store> store = Store::open(location, &warnings, &error);
    ASSERT_TRUE(store) << error.toStdString();
    // The reason and the place where entries wait come in one warning, not two.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Nie można połączyć się z bazą archiwum na serwerze PostgreSQL:")))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Wpisy archiwum czekają w pliku"))) << warnings[0].toStdString();
    Entry entry = SampleEntry(Operation::EraseRemotes, 9);
    ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
    EXPECT_EQ(store->waiting(), 1);
}

// The Recorder tells how many entries wait, and sends them when the server is back; the
// window's status line is WaitingText of that count.
TEST(PostgresRecorderTest, TellsWhatWaitsAndSendsItWhenTheServerIsBack)
{
    test::OwnServer server;
    ASSERT_TRUE(server.ready());
    QTemporaryDir folder;
    Recorder recorder(PostgresAt(server.conninfo(), folder), QStringLiteral("Stanowisko 2"), QStringLiteral("velmora"));
    // The spies are attached before the first record, so no signal is missed.
    QSignalSpy waiting(&recorder, &Recorder::waitingChanged);
    QSignalSpy recorded(&recorder, &Recorder::recorded);

    Entry first = SampleEntry(Operation::ConnectRead, 1);
    recorder.record(first);
    ASSERT_TRUE(recorder.flush(30000));
    ASSERT_EQ(recorded.size(), 1);

    ASSERT_TRUE(server.pause());
    std::vector<QString> uids{first.uid};
    for (quint32 i = 2; i <= 4; ++i) {
        Entry entry = SampleEntry(Operation::Write, i);
        uids.push_back(entry.uid);
        recorder.record(entry);
    }
    // The result is not checked, as these entries cannot reach the server now. What matters is the
    // count in the last signal.
    recorder.flush(30000);
    ASSERT_FALSE(waiting.isEmpty());
    EXPECT_EQ(waiting.last().at(0).toInt(), 3);
    EXPECT_EQ(WaitingText(waiting.last().at(0).toInt()), QStringLiteral("Archiwum: 3 wpisy czekają na wysłanie"));

    ASSERT_TRUE(server.resume());
    // A new entry sends what waited before it.
    Entry last = SampleEntry(Operation::Read, 5);
    uids.push_back(last.uid);
    recorder.record(last);
    ASSERT_TRUE(recorder.flush(30000));
    // The count falls to 0 only when the three older entries have gone as well as the new one; the
    // server then holds all five uids once.
    EXPECT_EQ(waiting.last().at(0).toInt(), 0);
    EXPECT_EQ(UidCounts(server.conninfo()), OnceEach(uids));
}

// Without a new entry, the next try (the retry, or a flush) sends what waits.
TEST(PostgresRecorderTest, WhatWaitsIsSentOnTheNextTryWithoutANewEntry)
{
    test::OwnServer server;
    ASSERT_TRUE(server.ready());
    QTemporaryDir folder;
    Recorder recorder(PostgresAt(server.conninfo(), folder), QStringLiteral("Stanowisko 3"), QStringLiteral("velmora"));
    QSignalSpy waiting(&recorder, &Recorder::waitingChanged);
    ASSERT_TRUE(server.pause());
    Entry entry = SampleEntry(Operation::ClearHistory, 3);
    recorder.record(entry);
    recorder.flush(30000);
    ASSERT_FALSE(waiting.isEmpty());
    EXPECT_EQ(waiting.last().at(0).toInt(), 1);

    ASSERT_TRUE(server.resume());
    // Nothing is recorded after the resume, so it is this flush that must get the waiting entry to
    // the server.
    ASSERT_TRUE(recorder.flush(30000));
    EXPECT_EQ(waiting.last().at(0).toInt(), 0);
    EXPECT_EQ(UidCounts(server.conninfo()), OnceEach({entry.uid}));
}

}  // namespace
}  // namespace velmora::archive
