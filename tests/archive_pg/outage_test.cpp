// Entries recorded while the workshop's server cannot be had wait in the station's outbox,
// whatever their lists hold, and each reaches the server exactly once when it can be had again.
#include "archive/archive_location.h"
#include "archive/archive_outbox.h"
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive_test_checks.h"
#include "archive_test_entries.h"
#include "postgres_test_server.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>

namespace velmora::archive {
namespace {

using test::PostgresAt;
using test::SampleEntry;

// One entry of the table: what its lists and texts hold.
struct Shape {
    const char* name;
    bool remotes;
    bool tokens;
    bool imageAfter;
    bool texts = true;  // outcome and firmware given; false: left unset (null)
};

const Shape kShapes[] = {
    {"remotes, tokens, image after", true, true, true},
    {"remotes, tokens", true, true, false},
    {"remotes, image after", true, false, true},
    {"remotes only (the emulated unit's read)", true, false, false},
    {"tokens, image after", false, true, true},
    {"tokens only", false, true, false},
    {"image after only", false, false, true},
    {"nothing but the image before", false, false, false},
    {"no outcome, no firmware", false, false, false, false},
};

std::vector<Entry> TableEntries()
{
    std::vector<Entry> entries;
    quint32 seed = 100;
    for (const Shape& shape : kShapes) {
        Entry entry = SampleEntry(shape.imageAfter ? Operation::Write : Operation::Read, ++seed);
        if (!shape.imageAfter)
            entry.imageAfter = QByteArray();
        if (!shape.remotes)
            entry.remotes.clear();
        if (!shape.tokens)
            entry.tokens.clear();
        if (!shape.texts) {
            entry.outcome = QString();
            entry.firmware = QString();
        }
        entries.push_back(entry);
    }
    return entries;
}

// The shape of the i-th entry recorded; those after the shapes are a later run's own.
QString ShapeOf(std::size_t i)
{
    return i < std::size(kShapes) ? QString::fromLatin1(kShapes[i].name) : QStringLiteral("a later run's own entry");
}

// How many times each uid is on the server.
std::map<QString, int> UidCounts(const QString& conninfo)
{
    const QString text = test::QueryValue(
        conninfo, QStringLiteral("SELECT string_agg(uid || ':' || n, ',') FROM"
                                 " (SELECT uid, count(*) AS n FROM entries GROUP BY uid) AS counts"));
    std::map<QString, int> counts;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        counts[part.section(QLatin1Char(':'), 0, 0)] = part.section(QLatin1Char(':'), 1).toInt();
    return counts;
}

// Every entry of the table on the server once, with every field as it was recorded.
void ExpectArrivedOnce(const QString& conninfo, const QTemporaryDir& folder, const std::vector<Entry>& sent)
{
    const std::map<QString, int> counts = UidCounts(conninfo);
    EXPECT_EQ(counts.size(), sent.size());
    QString error;
    std::unique_ptr<Store> store = Store::open(PostgresAt(conninfo, folder), nullptr, &error);
    ASSERT_TRUE(store) << error.toStdString();
    const std::vector<Entry> found = store->find(Query{}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(ShapeOf(i).toStdString());
        const auto count = counts.find(sent[i].uid);
        EXPECT_TRUE(count != counts.end() && count->second == 1);
        const auto got = std::find_if(found.begin(), found.end(), [&](const Entry& e) { return e.uid == sent[i].uid; });
        ASSERT_NE(got, found.end());
        Entry want = sent[i];
        // What is unset is kept as empty.
        want.outcome = want.outcome.isNull() ? QStringLiteral("") : want.outcome;
        want.firmware = want.firmware.isNull() ? QStringLiteral("") : want.firmware;
        test::ExpectSameEntry(*got, want);
    }
    EXPECT_EQ(store->waiting(), 0);
}

// Recorded through the recorder, as the window and the command line do: every entry is kept
// (flush succeeds) and waits while the server is stopped; back, each arrives once.
TEST(ArchiveOutageTest, EveryEntryWaitsWhileTheServerIsStoppedAndArrivesOnce)
{
    test::OwnServer server;
    ASSERT_TRUE(server.ready());
    QTemporaryDir folder;
    const std::vector<Entry> entries = TableEntries();
    {
        Recorder recorder(PostgresAt(server.conninfo(), folder), QStringLiteral("Stanowisko 1"), QStringLiteral("velmora"));
        recorder.setRetryInterval(60'000);
        QSignalSpy warnings(&recorder, &Recorder::warning);
        QSignalSpy waiting(&recorder, &Recorder::waitingChanged);
        ASSERT_TRUE(server.pause());
        for (const Entry& entry : entries)
            recorder.record(entry);
        EXPECT_TRUE(recorder.flush(30'000)) << "each entry is kept in the outbox";
        ASSERT_FALSE(waiting.isEmpty());
        EXPECT_EQ(waiting.last().at(0).toInt(), static_cast<int>(entries.size()));
        for (const QList<QVariant>& w : warnings)
            EXPECT_FALSE(w.at(0).toString().contains(QStringLiteral("NULL"))) << w.at(0).toString().toStdString();

        Outbox outbox(folder.filePath(QStringLiteral("archiwum-wysylka.sqlite")));
        QString error;
        ASSERT_TRUE(outbox.open(nullptr, &error)) << error.toStdString();
        EXPECT_EQ(outbox.count(), static_cast<int>(entries.size()));
        // Read back from the file as they went in.
        const std::vector<Entry> waitingEntries = outbox.oldest(100, &error);
        ASSERT_EQ(waitingEntries.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(ShapeOf(i).toStdString());
            EXPECT_EQ(waitingEntries[i].uid, entries[i].uid);
            EXPECT_EQ(waitingEntries[i].remotes, entries[i].remotes);
            EXPECT_EQ(waitingEntries[i].tokens, entries[i].tokens);
            EXPECT_EQ(waitingEntries[i].imageAfter, entries[i].imageAfter);
        }

        ASSERT_TRUE(server.resume());
        EXPECT_TRUE(recorder.flush(30'000));
        EXPECT_EQ(waiting.last().at(0).toInt(), 0);
    }
    ExpectArrivedOnce(server.conninfo(), folder, entries);
}

// The server is there but will not take this station in: its database unknown, or its user not
// let in. The entries wait in the outbox until the station's setting is mended, then arrive once.
TEST(ArchiveOutageTest, EveryEntryWaitsWhileTheServerRefusesTheStationAndArrivesOnce)
{
    struct Refusal {
        const char* name;
        QString from;
        QString to;
    };
    const Refusal refusals[] = {
        {"unknown database", QStringLiteral("dbname="), QStringLiteral("dbname=velmora_no_such_database_")},
        {"unknown user", QStringLiteral("user="), QStringLiteral("user=velmora_no_such_user_")},
        {"a server whose TLS the station cannot trust", QStringLiteral("host="),
         QStringLiteral("sslmode=verify-full sslrootcert=/nonexistent/root.crt host=")},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        test::TestDatabase database;
        ASSERT_TRUE(database.ready());
        ASSERT_TRUE(database.conninfo().contains(refusal.from)) << database.conninfo().toStdString();
        QString refused = database.conninfo();
        refused.replace(refusal.from, refusal.to);
        QTemporaryDir folder;
        std::vector<Entry> entries = TableEntries();
        {
            Recorder recorder(PostgresAt(refused, folder), QStringLiteral("Stanowisko 2"), QStringLiteral("velmora-cli"));
            recorder.setRetryInterval(60'000);
            QSignalSpy waiting(&recorder, &Recorder::waitingChanged);
            for (const Entry& entry : entries)
                recorder.record(entry);
            EXPECT_TRUE(recorder.flush(30'000)) << "each entry is kept in the outbox";
            ASSERT_FALSE(waiting.isEmpty());
            EXPECT_EQ(waiting.last().at(0).toInt(), static_cast<int>(entries.size()));
        }
        // Nothing reached the server: not even the archive's tables were made.
        EXPECT_EQ(test::QueryValue(database.conninfo(),
                                   QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'entries'")),
                  QStringLiteral("0"));
        {
            // The setting mended: the station's next run sends what waited before its own entry.
            Recorder recorder(PostgresAt(database.conninfo(), folder), QStringLiteral("Stanowisko 2"),
                              QStringLiteral("velmora-cli"));
            entries.push_back(SampleEntry(Operation::Read, 1));
            recorder.record(entries.back());
            EXPECT_TRUE(recorder.flush(30'000));
        }
        ExpectArrivedOnce(database.conninfo(), folder, entries);
    }
}

}  // namespace
}  // namespace velmora::archive
