// An entry's outcome as data: its kind and its status line's id and values, kept by both
// archives and their backups, rendered back to exactly the line it came from; entries from
// before ids keep their text.
#include "archive/archive_outcome.h"
#include "archive/archive_store.h"
#include "archive_test_support.h"
#include "support/archive_schema_v3.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace velmora::archive {
namespace {

using namespace testing;

// The keys are stored: a renamed one would leave every entry before it unreadable.
TEST(OutcomeKindTest, EveryOutcomeHasItsStoredKeyAndIsReadBackFromIt)
{
    const std::pair<UnitOutcome, const char*> kinds[] = {
        {UnitOutcome::Done, "done"},
        {UnitOutcome::NoLayout, "no-layout"},
        {UnitOutcome::NoAnswer, "no-answer"},
        {UnitOutcome::Armed, "armed"},
        {UnitOutcome::Service, "service"},
        {UnitOutcome::AntiTheftLock, "anti-theft-lock"},
        {UnitOutcome::AntiHijackLock, "anti-hijack-lock"},
        {UnitOutcome::WrongPassword, "wrong-password"},
        {UnitOutcome::CodesRefused, "codes-refused"},
        {UnitOutcome::WriteFailed, "write-failed"},
        {UnitOutcome::Declined, "declined"},
    };
    for (const auto& [outcome, key] : kinds) {
        SCOPED_TRACE(key);
        EXPECT_EQ(OutcomeKindKey(outcome), QLatin1String(key));
        EXPECT_EQ(OutcomeKindFromKey(QLatin1String(key)), outcome);
    }
    EXPECT_FALSE(OutcomeKindFromKey(QStringLiteral("zrobione")));
}

// Values taken by each id's line: a count, and a file name that itself looks like a line.
QStringList ValuesFor(const QString& id)
{
    if (id.endsWith(QLatin1String("-taught")))
        return {QStringLiteral("3")};
    if (id.startsWith(QLatin1String("read-to-file")) || id.startsWith(QLatin1String("read-not-saved")))
        return {QStringLiteral("Zapisano %1 ku.alm")};
    return {};
}

TEST(OutcomeLineTest, EveryKnownLineIsKeptAsItsIdAndValuesAndRenderedBackExactly)
{
    for (const QString& id : OutcomeIds()) {
        SCOPED_TRACE(id.toStdString());
        const QString line = PolishOutcomeText(id, ValuesFor(id));
        ASSERT_FALSE(line.isEmpty());
        Entry e;
        SetOutcome(e, UnitOutcome::Done, line);
        EXPECT_EQ(e.outcomeId, id);
        EXPECT_EQ(e.outcomeArgs, ValuesFor(id));
        EXPECT_EQ(e.outcomeKind, QStringLiteral("done"));
        EXPECT_EQ(e.outcome, line);
        EXPECT_EQ(OutcomeText(e), line);
    }
}

// Nothing the fitter saw is lost: a line the archive does not know is kept as it was shown,
// and an id of a newer program is shown by the text stored with it.
TEST(OutcomeLineTest, AnUnknownLineOrIdIsShownByItsStoredText)
{
    const QString lines[] = {QStringLiteral("Centrala odłączona"), QStringLiteral("Zapisano!"),
                             QStringLiteral(" Zapisano"), QStringLiteral("Ilość zaprogramowanych pilotów: 2"),
                             QString()};
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        Entry e;
        SetOutcome(e, UnitOutcome::NoAnswer, line);
        EXPECT_TRUE(e.outcomeId.isEmpty());
        EXPECT_TRUE(e.outcomeArgs.isEmpty());
        EXPECT_EQ(e.outcomeKind, QStringLiteral("no-answer"));
        EXPECT_EQ(e.outcome, line);
        EXPECT_EQ(OutcomeText(e), line);
    }
    Entry newer;
    newer.outcome = QStringLiteral("Zapisano częściowo");
    newer.outcomeId = QStringLiteral("write-partly");
    newer.outcomeArgs = {QStringLiteral("2")};
    EXPECT_EQ(OutcomeText(newer), QStringLiteral("Zapisano częściowo"));
}

class OutcomeStoreTest : public ::testing::Test {
protected:
    QString path(const char* name = "archiwum.sqlite") const { return dir_.filePath(QLatin1String(name)); }

    static Entry Taught(const QString& uid)
    {
        Entry e = MakeEntry(uid, Operation::TeachRemote, Utc(2026, 3, 14), {17895697});
        SetOutcome(e, UnitOutcome::Done, QStringLiteral("Ilość zaprogramowanych pilotów: 2 "));
        return e;
    }

    QTemporaryDir dir_;
};

TEST_F(OutcomeStoreTest, TheOutcomeIsKeptAndReadBackWithItsValues)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    Entry e = Taught(QStringLiteral("taught"));
    QString error;
    ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
    const std::optional<Entry> got = store->entry(e.id, &error);
    ASSERT_TRUE(got) << error.toStdString();
    EXPECT_EQ(got->outcomeKind, QStringLiteral("done"));
    EXPECT_EQ(got->outcomeId, QStringLiteral("remotes-taught"));
    EXPECT_EQ(got->outcomeArgs, QStringList{QStringLiteral("2")});
    EXPECT_EQ(got->outcome, QStringLiteral("Ilość zaprogramowanych pilotów: 2 "));
    // Found by a search as well.
    const std::vector<Entry> found = store->find(Query{}, &error);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].outcomeArgs, QStringList{QStringLiteral("2")});
}

// The record of intent has no outcome; its end brings one, under the same number.
TEST_F(OutcomeStoreTest, AnIntentsEndBringsItsOutcome)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    Entry intent = MakeEntry(QStringLiteral("op"), Operation::TeachRemote, Utc(2026, 3, 14), {17895697});
    intent.result = Result::Interrupted;
    intent.succeeded = false;
    QString error;
    ASSERT_TRUE(store->add(intent, &error)) << error.toStdString();
    Entry end = Taught(QStringLiteral("op"));
    ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
    EXPECT_EQ(end.id, intent.id);
    const std::optional<Entry> got = store->entry(intent.id, &error);
    ASSERT_TRUE(got) << error.toStdString();
    EXPECT_EQ(got->outcomeId, QStringLiteral("remotes-taught"));
    EXPECT_EQ(got->outcomeArgs, QStringList{QStringLiteral("2")});
}

// A file the previous version made is taken to the current one in place: its entries keep
// their text, with no id made up for them, and new entries beside them keep theirs.
TEST_F(OutcomeStoreTest, AVersion3ArchiveIsMigratedAndItsEntriesKeepTheirText)
{
    {
        RawConnection raw(path());
        for (const QString& statement : SqliteSchemaVersion3())
            ASSERT_TRUE(raw.exec(statement)) << statement.toStdString();
    }
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    QString error;
    Entry added = Taught(QStringLiteral("after"));
    ASSERT_TRUE(store->add(added, &error)) << error.toStdString();
    EXPECT_EQ(added.id, 5);
    EXPECT_EQ(added.installation, 1);
    const std::optional<Entry> read = store->entry(3, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_TRUE(read->outcomeId.isEmpty());
    EXPECT_TRUE(read->outcomeKind.isEmpty());
    EXPECT_EQ(OutcomeText(*read), QStringLiteral("Odczytano ustawienia centrali do pliku stary.alm."));
    const std::optional<Entry> failed = store->entry(4, &error);
    ASSERT_TRUE(failed) << error.toStdString();
    EXPECT_EQ(OutcomeText(*failed), QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(failed->result, Result::Failed);
    EXPECT_EQ(store->entry(5, &error)->outcomeId, QStringLiteral("remotes-taught"));
    store.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT version FROM archive_schema")),
              QStringList{QString::number(kSchemaVersion)});
    EXPECT_EQ(raw.column(QStringLiteral("SELECT uid || ':' || outcome_kind || ':' || outcome_id || ':' || outcome_args"
                                        " FROM entries ORDER BY id")),
              (QStringList{QStringLiteral("v2-done:::"), QStringLiteral("v2-open:::"), QStringLiteral("v3-read:::"),
                           QStringLiteral("v3-failed:::"), QStringLiteral("after:done:remotes-taught:[\"2\"]")}));
}

// A backup carries the outcome as data to another archive; a line without it (from a program
// before ids) is taken with its text alone.
TEST_F(OutcomeStoreTest, ABackupCarriesTheOutcomeAndOneWithoutItKeepsTheText)
{
    std::unique_ptr<Store> source = OpenOrFail(path());
    ASSERT_TRUE(source);
    Entry taught = Taught(QStringLiteral("taught"));
    Entry old = MakeEntry(QStringLiteral("old"), Operation::Write, Utc(2026, 3, 13), {17895697});
    old.outcome = QStringLiteral("Zapisano");
    QString error;
    ASSERT_TRUE(source->add(old, &error)) << error.toStdString();
    ASSERT_TRUE(source->add(taught, &error)) << error.toStdString();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source->backup(out, &error)) << error.toStdString();
    const QList<QByteArray> lines = out.data().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_FALSE(lines[1].contains("outcome_id")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("\"outcome_id\":\"remotes-taught\"")) << lines[2].toStdString();

    std::unique_ptr<Store> target = OpenOrFail(path("inne.sqlite"));
    ASSERT_TRUE(target);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    int added = 0;
    ASSERT_TRUE(target->import(in, &added, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(added, 2);
    const std::vector<Entry> found = target->find(Query{}, &error);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].outcomeId, QStringLiteral("remotes-taught"));
    EXPECT_EQ(found[0].outcomeKind, QStringLiteral("done"));
    EXPECT_EQ(found[0].outcomeArgs, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(found[1].outcomeId.isEmpty());
    EXPECT_EQ(OutcomeText(found[1]), QStringLiteral("Zapisano"));
}

}  // namespace
}  // namespace velmora::archive
