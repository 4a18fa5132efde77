// How an entry ended: kept, closing its record of intent, carried through backups and the
// migration of an archive that knew only success and failure.
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "archive_test_support.h"
#include "support/archive_schema_v1.h"
#include "support/archive_schema_v2.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace velmora::archive {
namespace {

using namespace testing;

class ResultTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("archiwum.sqlite")); }
    QString otherPath() const { return dir_.filePath(QStringLiteral("inne.sqlite")); }

    static Entry WithResult(const QString& uid, Result result)
    {
        Entry e = MakeEntry(uid, Operation::Write, Utc(2026, 3, 12, 9, 30), {Serial(1, 2, 3, 4, 5)});
        e.result = result;
        e.succeeded = result == Result::Finished;
        return e;
    }

    QTemporaryDir dir_;
};

TEST_F(ResultTest, EveryResultIsKeptAndReadBack)
{
    const Result results[] = {Result::Finished, Result::Failed, Result::Uncertain, Result::Interrupted};
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    for (const Result result : results) {
        SCOPED_TRACE(ResultKey(result).toStdString());
        Entry e = WithResult(QStringLiteral("u-") + ResultKey(result), result);
        QString error;
        ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
        const std::optional<Entry> got = store->entry(e.id, &error);
        ASSERT_TRUE(got) << error.toStdString();
        EXPECT_EQ(got->result, result);
        EXPECT_EQ(got->succeeded, result == Result::Finished);
    }
    // An entry marked only as not succeeded has failed.
    Entry legacy = MakeEntry(QStringLiteral("u-legacy"), Operation::Write, Utc(2026, 3, 13));
    legacy.succeeded = false;
    QString error;
    ASSERT_TRUE(store->add(legacy, &error)) << error.toStdString();
    EXPECT_EQ(store->entry(legacy.id, &error)->result, Result::Failed);
}

// The operation's end, sent with its intent's uid, takes the intent's place and number; an
// intent that comes again later (a backup taken meanwhile) changes nothing, nor does anything
// sent again over an entry that has ended.
TEST_F(ResultTest, AnIntentIsClosedByItsEndUnderTheSameNumber)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    Entry intent = WithResult(QStringLiteral("op-1"), Result::Interrupted);
    intent.outcome.clear();
    intent.imageAfter = Image(7);
    QString error;
    ASSERT_TRUE(store->add(intent, &error)) << error.toStdString();

    Entry end = WithResult(QStringLiteral("op-1"), Result::Uncertain);
    end.timeUtc = intent.timeUtc.addSecs(5);
    end.outcome = QStringLiteral("Błąd zapisu do urządzenia");
    end.imageAfter = Image(8);
    end.remotes = {Serial(1, 2, 3, 4, 5), Serial(2, 2, 2, 2, 2)};
    ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
    EXPECT_EQ(end.id, intent.id);

    Entry intentAgain = intent;
    ASSERT_TRUE(store->add(intentAgain, &error)) << error.toStdString();
    Entry endAgain = end;
    endAgain.result = Result::Finished;
    endAgain.succeeded = true;
    ASSERT_TRUE(store->add(endAgain, &error)) << error.toStdString();

    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT COUNT(*) FROM entries")), QStringList{QStringLiteral("1")});
    const std::optional<Entry> got = store->entry(intent.id, &error);
    ASSERT_TRUE(got) << error.toStdString();
    EXPECT_EQ(got->result, Result::Uncertain);
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->timeUtc, end.timeUtc);
    EXPECT_EQ(got->outcome, end.outcome);
    EXPECT_EQ(got->imageAfter, end.imageAfter);
    EXPECT_EQ(got->remotes, end.remotes);
    // The installation knows the serials of the end, not those of the intent.
    const std::optional<Installation> installation = store->installation(got->installation, &error);
    ASSERT_TRUE(installation) << error.toStdString();
    EXPECT_EQ(installation->remotes, end.remotes);
}

TEST_F(ResultTest, ABackupCarriesTheResults)
{
    std::vector<Entry> entries;
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
        for (const Result result : {Result::Finished, Result::Failed, Result::Uncertain, Result::Interrupted}) {
            Entry e = WithResult(QStringLiteral("b-") + ResultKey(result), result);
            QString error;
            ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
            entries.push_back(e);
        }
    }
    QBuffer dump;
    ASSERT_TRUE(dump.open(QIODevice::ReadWrite));
    QString error;
    ASSERT_TRUE(OpenOrFail(path())->backup(dump, &error)) << error.toStdString();
    EXPECT_TRUE(dump.data().contains("\"result\":\"uncertain\"")) << dump.data().toStdString();
    dump.seek(0);
    std::unique_ptr<Store> other = OpenOrFail(otherPath());
    ASSERT_TRUE(other);
    int added = 0, skipped = 0;
    ASSERT_TRUE(other->import(dump, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 4);
    Query all;
    const std::vector<Entry> found = other->find(all, &error);
    ASSERT_EQ(found.size(), 4u);
    for (const Entry& want : entries) {
        const auto got = std::find_if(found.begin(), found.end(), [&](const Entry& e) { return e.uid == want.uid; });
        ASSERT_NE(got, found.end());
        EXPECT_EQ(got->result, want.result) << want.uid.toStdString();
    }
}

// An archive made by the program before results were kept: opened, it is taken to the new
// version in place, its entries keep everything and are finished or failed as they were.
TEST_F(ResultTest, AVersion1ArchiveIsMigratedKeepingItsEntries)
{
    {
        RawConnection raw(path());
        for (const QString& statement : SchemaVersion1(Dialect::Sqlite))
            ASSERT_TRUE(raw.exec(statement)) << statement.toStdString();
    }
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    QString error;
    const std::optional<Entry> done = store->entry(1, &error);
    const std::optional<Entry> failed = store->entry(2, &error);
    ASSERT_TRUE(done && failed) << error.toStdString();
    EXPECT_EQ(done->uid, QStringLiteral("v1-done"));
    EXPECT_EQ(done->result, Result::Finished);
    EXPECT_TRUE(done->succeeded);
    EXPECT_EQ(failed->result, Result::Failed);
    EXPECT_EQ(failed->outcome, QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(failed->program, QStringLiteral("velmora-cli"));
    EXPECT_EQ(failed->remotes, std::vector<quint32>{17895697});
    EXPECT_EQ(failed->installation, 1);
    // New entries go on the same installation, with their results.
    Entry next = WithResult(QStringLiteral("after"), Result::Interrupted);
    next.remotes = {17895697};
    ASSERT_TRUE(store->add(next, &error)) << error.toStdString();
    EXPECT_EQ(next.installation, 1);
    EXPECT_EQ(next.id, 3);
    store.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT version FROM archive_schema")),
              QStringList{QString::number(kSchemaVersion)});
    EXPECT_EQ(raw.column(QStringLiteral("SELECT result FROM entries ORDER BY id")),
              (QStringList{QStringLiteral("finished"), QStringLiteral("failed"), QStringLiteral("interrupted")}));
}

// A version-2 file is taken to the current version in place; it has no roles to keep anything
// from, so it gets no rules either: its record of intent is closed as before.
TEST_F(ResultTest, AVersion2ArchiveIsMigratedAndItsRecordOfIntentClosed)
{
    {
        RawConnection raw(path());
        for (const QString& statement : SchemaVersion2(Dialect::Sqlite))
            ASSERT_TRUE(raw.exec(statement)) << statement.toStdString();
    }
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    Entry end = WithResult(QStringLiteral("v2-open"), Result::Finished);
    end.remotes = {17895697};
    QString error;
    ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
    EXPECT_EQ(end.id, 2);
    EXPECT_EQ(end.installation, 1);
    store.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT version FROM archive_schema")),
              QStringList{QString::number(kSchemaVersion)});
    EXPECT_EQ(raw.column(QStringLiteral("SELECT uid || ' ' || result FROM entries ORDER BY id")),
              (QStringList{QStringLiteral("v2-done finished"), QStringLiteral("v2-open finished")}));
    EXPECT_EQ(raw.column(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")),
              QStringList{QStringLiteral("0")});
}

}  // namespace
}  // namespace velmora::archive
