/*
 * Runs the archive store against a real PostgreSQL server. Apart from the refusal cases, each test
 * makes a database of its own, opens a store on it, puts entries in through the store and reads
 * them back. What the store reports is then checked a second time with plain SQL through
 * QueryValue, on a separate connection, so a mistake made alike in writing and reading still
 * shows. The schema tests change or build the tables by SQL first and open the store afterwards.
 * Text typed by the user and error messages are compared in Polish, as the program gives them.
 */
#include "archive/archive_outbox.h"
#include "archive/archive_schema.h"
#include "archive/archive_store.h"
#include "archive_test_checks.h"
#include "archive/backup_test_lines.h"
#include "archive_test_entries.h"
#include "postgres_test_server.h"
#include "support/archive_schema_v1.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace velmora::archive {
namespace {

using test::QueryValue;
using test::SampleEntry;
using test::PostgresAt;
using test::ExpectSameEntry;

// Adds a test failure with the store's own message when nothing could be opened. It uses EXPECT
// because gtest's ASSERT macros return without a value and cannot stand in a function that returns
// one. The caller gets the null pointer and has to stop by itself, which is why the tests follow
// the call with ASSERT_TRUE.
std::unique_ptr<Store> OpenOrFail(const Location& location, QStringList* warnings = nullptr)
{
    QString error;
    std::unique_ptr<Store> store = Store::open(location, warnings, &error);
    EXPECT_TRUE(store) << error.toStdString();
    return store;
}

// The tests rely on this count and order: added[2] is the Write entry, added[3] the TeachRemote
// one, and the literal 8 in the row counts and in the backup test is the size of this array. A new
// operation means changing those too.
constexpr std::array<Operation, 8> kOperations{Operation::ConnectRead,  Operation::Read,        Operation::Write,
                                               Operation::TeachRemote,  Operation::TeachToken,  Operation::EraseRemotes,
                                               Operation::EraseTokens,  Operation::ClearHistory};

TEST(PostgresStoreTest, EveryOperationIsKeptOnceWithItsExactImages)
{
    // Locals are destroyed in reverse order, so the store closes first, then the folder goes, and
    // the database is dropped last. Keep this order of declarations in new tests.
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    std::unique_ptr<Store> store = OpenOrFail(PostgresAt(database.conninfo(), folder));
    ASSERT_TRUE(store);

    std::vector<Entry> added;
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        Entry entry = SampleEntry(kOperations[i], static_cast<quint32>(i + 1));
        QString error;
        ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
        // The id and the installation are written back into the entry by add, so the copy kept in
        // the vector holds the values that the lookups below need.
        EXPECT_GT(entry.id, 0);
        EXPECT_GT(entry.installation, 0);
        added.push_back(entry);
    }
    // Reading starts only when all eight are in, so an add that disturbed an earlier row would be
    // noticed.
    for (const Entry& want : added) {
        QString error;
        const std::optional<Entry> got = store->entry(want.id, &error);
        ASSERT_TRUE(got) << error.toStdString();
        ExpectSameEntry(*got, want);
    }
    // The bytes on the server are the image's, not a text of them.
    EXPECT_EQ(QueryValue(database.conninfo(),
                         QStringLiteral("SELECT encode(image_before, 'hex') FROM entries WHERE uid = '%1'")
                             .arg(added[2].uid)),
              QString::fromLatin1(added[2].imageBefore.toHex()));
    // octet_length counts stored bytes. An image kept as hex text would give 512 here, not 256.
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT octet_length(image_after) FROM entries WHERE uid = '%1'")
                                                  .arg(added[2].uid)),
              QStringLiteral("256"));

    // The same entry sent again is kept once, under its first id.
    Entry again = added[3];
    // Cleared so that the comparison below proves add filled in the first id; an id left over from
    // the copy would match without any work done.
    again.id = 0;
    QString error;
    ASSERT_TRUE(store->add(again, &error)) << error.toStdString();
    EXPECT_EQ(again.id, added[3].id);
    // Nine adds have been made by now, and the repeated one must not leave a ninth row.
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("8"));
    EXPECT_EQ(store->waiting(), 0);
}

TEST(PostgresStoreTest, SearchFindsByVehicleSerialAndDate)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    std::unique_ptr<Store> store = OpenOrFail(PostgresAt(database.conninfo(), folder));
    ASSERT_TRUE(store);

    // first and second share a remote and therefore an installation, while other has a remote of
    // its own and gets another. By date they run first (12 March), other (1 April), second (20
    // May), which differs from the order they are added in, so a result in insertion order cannot
    // pass for one sorted by date.
    Entry first = SampleEntry(Operation::ConnectRead, 1);
    first.remotes = {0x0123456u};
    first.tokens = {};
    first.timeUtc = QDateTime(QDate(2026, 3, 12), QTime(10, 0), Qt::UTC);
    Entry second = first;
    second.uid = QStringLiteral("second");
    second.operation = Operation::Write;
    second.timeUtc = QDateTime(QDate(2026, 5, 20), QTime(10, 0), Qt::UTC);
    Entry other = SampleEntry(Operation::Read, 2);
    other.remotes = {0x0777777u};
    other.tokens = {};
    other.timeUtc = QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);
    QString error;
    for (Entry* entry : {&first, &second, &other})
        ASSERT_TRUE(store->add(*entry, &error)) << error.toStdString();
    ASSERT_EQ(first.installation, second.installation);
    ASSERT_NE(first.installation, other.installation);

    Vehicle vehicle;
    vehicle.registration = QStringLiteral("WX 12345");
    vehicle.ownerName = QStringLiteral("Żaneta Łukasiewicz");
    vehicle.note = QStringLiteral("pilot z wymienioną baterią");
    // The vehicle is attached to the installation and not to one entry, so setting it through
    // first makes second findable by it as well.
    ASSERT_TRUE(store->setVehicle(first.installation, vehicle, &error)) << error.toStdString();

    // Gives the uids in the order find returned them, because the order is part of what is
    // checked. An empty list alone could also mean a failed search, hence the check that no error
    // was set.
    const auto uids = [&](const Query& query) {
        QString e;
        QStringList list;
        for (const Entry& entry : store->find(query, &e))
            list << entry.uid;
        EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        return list;
    };
    Query byRegistration;
    // Lower case and cut short: "wx 123" has to find "WX 12345", and the newer entry has to come
    // first.
    byRegistration.registration = QStringLiteral("wx 123");
    EXPECT_EQ(uids(byRegistration), (QStringList{second.uid, first.uid}));
    Query byName;
    // The case of Ż differs from the stored name too, so folding only the ASCII letters would find
    // nothing.
    byName.name = QStringLiteral("żANETA");
    EXPECT_EQ(uids(byName), (QStringList{second.uid, first.uid}));
    Query bySerial;
    bySerial.serial = 0x0777777u;
    EXPECT_EQ(uids(bySerial), QStringList{other.uid});
    Query byDate;
    // The range starts the day after first and ends the day before second, so only the entry of 1
    // April is left.
    byDate.from = QDate(2026, 3, 13);
    byDate.to = QDate(2026, 5, 19);
    EXPECT_EQ(uids(byDate), QStringList{other.uid});
    Query byInstallation;
    byInstallation.installation = first.installation;
    // Both entries of the installation match; the limit must keep the newest and drop the older
    // one.
    byInstallation.limit = 1;
    EXPECT_EQ(uids(byInstallation), QStringList{second.uid});

    ASSERT_TRUE(store->removePersonalData(first.installation, &error)) << error.toStdString();
    // Removing personal data takes away what the vehicle search matched on, but no entries: the
    // query without conditions still finds all three.
    EXPECT_TRUE(uids(byRegistration).isEmpty());
    EXPECT_EQ(uids(Query{}).size(), 3);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM installations WHERE owner_name <> ''")),
              QStringLiteral("0"));
}

// The portable dump moves a workshop's archive into another database whole, and taking it in a
// second time adds nothing.
TEST(PostgresStoreTest, ABackupMovesTheArchiveIntoAnotherDatabase)
{
    test::TestDatabase from;
    test::TestDatabase to;
    ASSERT_TRUE(from.ready() && to.ready());
    QTemporaryDir folder;
    std::unique_ptr<Store> source = OpenOrFail(PostgresAt(from.conninfo(), folder));
    ASSERT_TRUE(source);
    std::vector<Entry> added;
    QString error;
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        Entry entry = SampleEntry(kOperations[i], static_cast<quint32>(40 + i));
        ASSERT_TRUE(source->add(entry, &error)) << error.toStdString();
        added.push_back(entry);
    }
    Vehicle vehicle;
    vehicle.registration = QStringLiteral("KR 7Ł001");
    ASSERT_TRUE(source->setVehicle(added[0].installation, vehicle, &error)) << error.toStdString();
    QBuffer dump;
    ASSERT_TRUE(dump.open(QIODevice::ReadWrite));
    ASSERT_TRUE(source->backup(dump, &error)) << error.toStdString();

    std::unique_ptr<Store> target = OpenOrFail(PostgresAt(to.conninfo(), folder));
    ASSERT_TRUE(target);
    for (int round = 0; round < 2; ++round) {
        // Writing the backup left the buffer's position at its end, and the first import moves it
        // as well, so each round has to go back to the start.
        dump.seek(0);
        // Neither count can really be -1, so a value that import did not set would be noticed. The
        // first round takes 8 and skips 0, the second takes 0 and skips 8.
        int taken = -1;
        int skipped = -1;
        ASSERT_TRUE(target->import(dump, &taken, &skipped, &error)) << error.toStdString();
        EXPECT_EQ(taken, round == 0 ? 8 : 0);
        EXPECT_EQ(skipped, round == 0 ? 0 : 8);
    }
    Query byRegistration;
    byRegistration.registration = QStringLiteral("kr 7ł");
    // The samples share a remote: one installation, the vehicle's, holds all eight.
    const std::vector<Entry> found = target->find(byRegistration, &error);
    ASSERT_EQ(found.size(), added.size()) << error.toStdString();
    for (const Entry& want : added) {
        // Entries are matched by uid, so this test does not depend on the order in which find
        // returns them.
        const auto got = std::find_if(found.begin(), found.end(), [&](const Entry& e) { return e.uid == want.uid; });
        ASSERT_NE(got, found.end());
        ExpectSameEntry(*got, want);
    }
    EXPECT_EQ(QueryValue(to.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("8"));
}

// A text holding a NUL, which PostgreSQL cannot keep, is refused by its line before the server
// is given it, and nothing of the backup is taken in.
TEST(PostgresStoreTest, ABackupWithANulInATextIsRefusedByItsLine)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    std::unique_ptr<Store> store = OpenOrFail(PostgresAt(database.conninfo(), folder));
    ASSERT_TRUE(store);
    Entry entry = SampleEntry(Operation::Write, 1);
    QString error;
    ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
    QBuffer dump;
    ASSERT_TRUE(dump.open(QIODevice::ReadWrite));
    ASSERT_TRUE(store->backup(dump, &error)) << error.toStdString();
    QList<QByteArray> lines = archive::testing::BodyLines(dump.data());
    ASSERT_EQ(lines.size(), 2);
    QByteArray other = lines[1];
    // A new uid makes this a different and valid entry. It stands before the refused line, so it
    // would be in the table if lines were stored as they were read.
    other.replace("\"uid\":\"", "\"uid\":\"druga-");
    QByteArray withNul = lines[1];
    withNul.replace("\"uid\":\"", "\"uid\":\"trzecia-");
    // The doubled backslash puts the six characters of a JSON escape into the line, not a NUL
    // byte. The NUL appears only when the JSON is decoded.
    withNul.replace("\"station\":\"", "\"station\":\"\\u0000");
    ASSERT_NE(withNul, lines[1]);
    lines << other << withNul;

    QBuffer file;
    file.setData(archive::testing::ClosedBackup(lines));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int added = -1;
    EXPECT_FALSE(store->import(file, &added, nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("Wiersz 4: „station” zawiera znak NUL. Nic nie zostało wczytane."));
    // A refused import leaves the caller's count as it was.
    EXPECT_EQ(added, -1);
    // Only the entry added through the store at the start is there; the valid third line was not
    // kept either.
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("1"));
}

// A database that a newer program made is refused, and nothing in it is changed.
TEST(PostgresStoreTest, ANewerSchemaIsRefusedAndLeftAsItWas)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    {
        // The braces close this store before the version is changed, so the open further down
        // meets the newer version from the start.
        std::unique_ptr<Store> store = OpenOrFail(PostgresAt(database.conninfo(), folder));
        ASSERT_TRUE(store);
        Entry entry = SampleEntry(Operation::Write, 1);
        QString error;
        ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
    }
    bool ok = false;
    QueryValue(database.conninfo(), QStringLiteral("UPDATE archive_schema SET version = %1").arg(kSchemaVersion + 1), &ok);
    ASSERT_TRUE(ok);
    // Lists every column of the public tables with its type as one sorted string. Comparing it
    // before and after the open shows a table or column that was added, removed or retyped.
    const QString shape = QStringLiteral(
        "SELECT string_agg(table_name || '.' || column_name || ':' || data_type, ',' ORDER BY table_name, column_name)"
        " FROM information_schema.columns WHERE table_schema = 'public'");
    const QString before = QueryValue(database.conninfo(), shape);

    QStringList warnings;
    QString error;
    EXPECT_FALSE(Store::open(PostgresAt(database.conninfo(), folder), &warnings, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nowszy program"))) << error.toStdString();
    EXPECT_EQ(QueryValue(database.conninfo(), shape), before);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT version FROM archive_schema")),
              QString::number(kSchemaVersion + 1));
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("1"));
}

// One conninfo that open must refuse. name becomes part of the test's name, and says is a piece of
// the message that the user has to see.
struct RefusedLocation {
    const char* name;
    const char* conninfo;
    const char* says;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of the struct. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const RefusedLocation& c, std::ostream* os)
{
    *os << c.conninfo;
}

class PostgresStoreRefusalTest : public ::testing::TestWithParam<RefusedLocation> {};

// What can never work is said at once, not kept in an outbox that would never empty.
TEST_P(PostgresStoreRefusalTest, IsSaidAtOnce)
{
    // No test database is made here: the refusal has to come from the conninfo itself.
    QTemporaryDir folder;
    QString error;
    EXPECT_FALSE(Store::open(PostgresAt(QString::fromUtf8(GetParam().conninfo), folder), nullptr, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().says))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, PostgresStoreRefusalTest,
                         ::testing::Values(RefusedLocation{"Uri", "postgresql://warsztat/velmora", "URI"},
                                           RefusedLocation{"Semicolon", "host=warsztat;dbname=velmora", "';'"}),
                         [](const ::testing::TestParamInfo<RefusedLocation>& info) {
                             // gtest takes only letters, digits and underscores in these names and
                             // wants them unique, so the conninfo itself could not serve.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora::archive

namespace velmora::archive {
namespace {

// An archive on the server made by the program before results were kept: the first program
// that opens it takes it to the new version, its entries finished or failed as they were, and
// the identity of entries goes on after the old ones.
TEST(PostgresStoreTest, AVersion1ArchiveIsMigratedKeepingItsEntries)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    // Builds the old tables and rows one statement at a time, each on its own connection. The
    // first that fails ends the test, since later ones may need it.
    for (const QString& statement : testing::SchemaVersion1(Dialect::Postgresql)) {
        bool ok = false;
        QueryValue(database.conninfo(), statement, &ok);
        ASSERT_TRUE(ok) << statement.toStdString();
    }
    QTemporaryDir folder;
    std::unique_ptr<Store> store = OpenOrFail(PostgresAt(database.conninfo(), folder));
    ASSERT_TRUE(store);
    QString error;
    const std::optional<Entry> done = store->entry(1, &error);
    const std::optional<Entry> failed = store->entry(2, &error);
    ASSERT_TRUE(done && failed) << error.toStdString();
    EXPECT_EQ(done->result, Result::Finished);
    EXPECT_TRUE(done->succeeded);
    EXPECT_EQ(failed->result, Result::Failed);
    EXPECT_EQ(failed->outcome, QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(failed->remotes, std::vector<quint32>{17895697});

    Entry intent = SampleEntry(Operation::Write, 9);
    // The same remote as in the migrated entry 2, so add has to find the old installation 1 and
    // not make a new one.
    intent.remotes = {17895697};
    intent.result = Result::Interrupted;
    intent.succeeded = false;
    ASSERT_TRUE(store->add(intent, &error)) << error.toStdString();
    EXPECT_EQ(intent.installation, 1);
    // The copy keeps the uid, so this add reports the end of the same operation. It must turn the
    // interrupted row into a finished one and not add another.
    Entry end = intent;
    end.result = Result::Finished;
    end.succeeded = true;
    ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
    EXPECT_EQ(end.id, intent.id);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT version FROM archive_schema")),
              QString::number(kSchemaVersion));
    // Ordered by id, the two old rows come first and the new one last. A fourth value would mean
    // that the end was stored as a separate entry.
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT string_agg(result, ',' ORDER BY id) FROM entries")),
              QStringLiteral("finished,failed,finished"));
}

}  // namespace
}  // namespace velmora::archive
