/*
 * Tests that an archive can be written out as lines of JSON and read into another archive without
 * loss. The fixture fills a source store with five entries and two vehicles and leaves a target
 * store empty; dump turns a store into bytes and load feeds bytes to a store. The tests pass the
 * source's dump, whole or with a bad line put in, to the target and compare what arrives. Failing
 * imports must leave the target with no entries, whether the fault lies in the text or in the
 * database.
 */
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "archive_test_support.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::archive {
namespace {

using namespace testing;

// The two serials of car A differ in the low part alone: 0x01203101 and 0x01203102. Car B shares
// neither, so it becomes an installation of its own.
const quint32 kCarA = Serial(1, 2, 3, 1, 1);
const quint32 kCarAToken = Serial(1, 2, 3, 1, 2);
const quint32 kCarB = Serial(4, 5, 6, 2, 1);

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source_ = OpenOrFail(dir_.filePath(QStringLiteral("zrodlo.sqlite")));
        target_ = OpenOrFail(dir_.filePath(QStringLiteral("cel.sqlite")));
        // OpenOrFail only records a failure, so the null check that stops the test belongs here,
        // before the stores are used.
        ASSERT_TRUE(source_ && target_);
        QString error;
        std::vector<Entry> entries = {
            MakeEntry(QStringLiteral("a-connect"), Operation::ConnectRead, Utc(2026, 3, 1, 8), {kCarA}),
            MakeEntry(QStringLiteral("a-teach"), Operation::TeachToken, Utc(2026, 3, 1, 9), {kCarA}, {kCarAToken}),
            MakeEntry(QStringLiteral("a-write"), Operation::Write, Utc(2026, 3, 1, 10), {kCarA}, {kCarAToken}),
            MakeEntry(QStringLiteral("b-clear"), Operation::ClearHistory, Utc(2026, 3, 2, 10), {kCarB}),
            MakeEntry(QStringLiteral("blank"), Operation::Read, Utc(2026, 3, 3, 10)),
        };
        // This entry carries what a line-based text format could lose: a failed operation, quotes,
        // Polish letters, a line break inside a value, and milliseconds in the time. An unescaped
        // line break would split the entry over two lines and upset the line count in the round
        // trip.
        entries[2].succeeded = false;
        entries[2].outcome = QStringLiteral("Zapis nieudany: \"cudzysłów\" i\nnowy wiersz");
        entries[2].timeUtc = entries[2].timeUtc.addMSecs(7);
        for (Entry& e : entries) {
            ASSERT_TRUE(source_->add(e, &error)) << error.toStdString();
            // Copied after add, which fills in the installation; setVehicle below needs that
            // number.
            byUid_[e.uid] = e;
        }
        // The values go by position: registration, VIN, make and model, owner's name, owner's
        // phone, note.
        ASSERT_TRUE(source_->setVehicle(byUid_["a-write"].installation,
                                        {QStringLiteral("WX 12345"), QStringLiteral("VIN1"), QStringLiteral("VW Golf"),
                                         QStringLiteral("Jan Łęcki"), QStringLiteral("600"), QStringLiteral("uwaga")},
                                        &error));
        ASSERT_TRUE(source_->setVehicle(byUid_["b-clear"].installation,
                                        {QStringLiteral("KR 1"), {}, QStringLiteral("Fiat 126p"),
                                         QStringLiteral("Anna"), {}, {}},
                                        &error));
        // The vehicle is filled in first and then stripped, so the backup also has to carry one
        // whose personal data was removed. The make and model stay.
        ASSERT_TRUE(source_->removePersonalData(byUid_["b-clear"].installation, &error));
    }

    // Returns the store's whole backup as bytes, held in memory so that tests can split, alter and
    // compare it.
    QByteArray dump(Store& store)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        EXPECT_TRUE(store.backup(buffer, &error)) << error.toStdString();
        return buffer.data();
    }

    // Leaves the result to the caller, since several tests expect the import to fail. The two
    // counters may be null.
    bool load(Store& store, const QByteArray& bytes, int* added, int* skipped, QString* error)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return store.import(buffer, added, skipped, error);
    }

    // An empty Query sets no condition, so this counts the entries of the whole store.
    int count(Store& store)
    {
        QString error;
        return static_cast<int>(store.find(Query{}, &error).size());
    }

    QTemporaryDir dir_;
    std::unique_ptr<Store> source_;
    std::unique_ptr<Store> target_;
    std::map<QString, Entry> byUid_;
};

TEST_F(BackupTest, RoundTripBetweenTwoArchivesKeepsEntriesAndVehicles)
{
    const QByteArray bytes = dump(*source_);
    // trimmed takes off the final line break; without it split would add an empty last element and
    // the count would be 9 instead of 8.
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 2);  // the format, five entries, two vehicles
    EXPECT_EQ(lines[0], QByteArray("{\"velmora_archive\":1}"));

    // Starting at -1 tells a counter that was never written from one that was set to 0.
    int added = -1, skipped = -1;
    QString error;
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 5);
    EXPECT_EQ(skipped, 0);

    // Entries are matched by uid and not by position, so the order in which find returns them does
    // not matter here.
    const std::vector<Entry> moved = target_->find(Query{}, &error);
    ASSERT_EQ(moved.size(), 5u);
    for (const Entry& got : moved) {
        const Entry& was = byUid_.at(got.uid);
        EXPECT_EQ(got.timeUtc, was.timeUtc) << got.uid.toStdString();
        EXPECT_EQ(got.station, was.station);
        EXPECT_EQ(got.program, was.program);
        EXPECT_EQ(got.operation, was.operation);
        EXPECT_EQ(got.succeeded, was.succeeded);
        EXPECT_EQ(got.outcome, was.outcome);
        EXPECT_EQ(got.firmware, was.firmware);
        EXPECT_EQ(got.imageBefore, was.imageBefore);
        EXPECT_EQ(got.imageAfter, was.imageAfter);
        EXPECT_EQ(got.remotes, was.remotes);
        EXPECT_EQ(got.tokens, was.tokens);
    }
    // The serial alone must lead to the vehicle in the target, which shows that the import tied
    // entries and vehicles together again.
    const std::optional<Installation> carA = target_->knownInstallation({kCarA}, {}, &error);
    ASSERT_TRUE(carA);
    EXPECT_EQ(carA->vehicle.registration, QStringLiteral("WX 12345"));
    EXPECT_EQ(carA->vehicle.ownerName, QStringLiteral("Jan Łęcki"));
    // The latest of car A's three entries, at 10:00:00.007; it counts although that write failed.
    EXPECT_EQ(carA->lastServiceUtc, byUid_["a-write"].timeUtc);
    const std::optional<Installation> carB = target_->knownInstallation({kCarB}, {}, &error);
    ASSERT_TRUE(carB);
    EXPECT_TRUE(carB->personalDataRemoved);
    EXPECT_TRUE(carB->vehicle.registration.isEmpty());
    EXPECT_EQ(carB->vehicle.makeModel, QStringLiteral("Fiat 126p"));

    // The copy's own dump is the same, byte for byte.
    EXPECT_EQ(dump(*target_), bytes);
}

TEST_F(BackupTest, EntriesAlreadyThereAreSkippedByUid)
{
    const QByteArray bytes = dump(*source_);
    QString error;
    Entry mine = byUid_["a-connect"];
    // The copy still has the id it got in the source; it is cleared so that the target takes it as
    // a new entry.
    mine.id = 0;
    ASSERT_TRUE(target_->add(mine, &error));
    int added = 0, skipped = 0;
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    // Of the five entries in the backup, one uid is already there, so 4 are added and 1 is
    // skipped. The second load finds all five.
    EXPECT_EQ(added, 4);
    EXPECT_EQ(skipped, 1);
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(skipped, 5);
    EXPECT_EQ(count(*target_), 5);
}

// One malformed backup line: the name becomes part of the test's name, and the reason is a piece
// of text that the error must contain, not the whole message.
struct BadLine {
    const char* name;
    const char* line;
    const char* reason;
};

// GoogleTest finds this by the argument's type, so it must stay in BadLine's namespace. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

// From BadTime on, the lines have their full set of fields and just one wrong value, so the error
// can come from that value alone and not from a missing field. The "[1,2]" line is valid JSON but
// no object, and must be refused like broken JSON. The names must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
const BadLine kBadLines[] = {
    {"NotJson", "{\"type\":\"entry\",", "to nie jest obiekt JSON"},
    {"JsonArray", "[1,2]", "to nie jest obiekt JSON"},
    {"UnknownType", "{\"type\":\"car\"}", "nieznany rodzaj wiersza „car”"},
    {"EntryWithoutUid", "{\"type\":\"entry\",\"time\":\"2026-01-01T00:00:00Z\"}", "„uid”"},
    {"BadTime",
     "{\"type\":\"entry\",\"uid\":\"x\",\"time\":\"wczoraj\",\"station\":\"\",\"program\":\"\",\"operation\":\"read\","
     "\"succeeded\":true,\"outcome\":\"\",\"firmware\":\"\",\"image_before\":\"\",\"image_after\":\"\","
     "\"remotes\":[],\"tokens\":[]}",
     "„time”"},
    {"UnknownOperation",
     "{\"type\":\"entry\",\"uid\":\"x\",\"time\":\"2026-01-01T00:00:00Z\",\"station\":\"\",\"program\":\"\","
     "\"operation\":\"format\",\"succeeded\":true,\"outcome\":\"\",\"firmware\":\"\",\"image_before\":\"\","
     "\"image_after\":\"\",\"remotes\":[],\"tokens\":[]}",
     "nieznana operacja „format”"},
    {"ImageNotHex",
     "{\"type\":\"entry\",\"uid\":\"x\",\"time\":\"2026-01-01T00:00:00Z\",\"station\":\"\",\"program\":\"\","
     "\"operation\":\"read\",\"succeeded\":true,\"outcome\":\"\",\"firmware\":\"\",\"image_before\":\"0g\","
     "\"image_after\":\"\",\"remotes\":[],\"tokens\":[]}",
     "„image_before”"},
    {"SerialNegative",
     "{\"type\":\"entry\",\"uid\":\"x\",\"time\":\"2026-01-01T00:00:00Z\",\"station\":\"\",\"program\":\"\","
     "\"operation\":\"read\",\"succeeded\":true,\"outcome\":\"\",\"firmware\":\"\",\"image_before\":\"00\","
     "\"image_after\":\"\",\"remotes\":[-1],\"tokens\":[]}",
     "„remotes”"},
    {"VehicleWithoutSerials",
     "{\"type\":\"vehicle\",\"remotes\":[],\"tokens\":[],\"registration\":\"\",\"vin\":\"\",\"make_model\":\"\","
     "\"owner_name\":\"\",\"owner_phone\":\"\",\"note\":\"\",\"personal_data_removed\":false}",
     "bez numerów"},
};

// Takes over the filled source and empty target of BackupTest and runs once for each bad line.
class BadBackupTest : public BackupTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadBackupTest, AMalformedLineIsNamedByItsNumberAndNothingIsImported)
{
    QList<QByteArray> lines = dump(*source_).trimmed().split('\n');
    lines.insert(3, GetParam().line);  // line 4, after two good entries
    int added = -1, skipped = -1;
    QString error;
    EXPECT_FALSE(load(*target_, lines.join('\n') + '\n', &added, &skipped, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Wiersz 4: "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
    // The counter is untouched after a failed import, so a caller sees no partial figure.
    EXPECT_EQ(added, -1);
}

// The lambda replaces the running number in the test's name, giving names that end in "/BadTime",
// for example.
INSTANTIATE_TEST_SUITE_P(Lines, BadBackupTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, AFileThatIsNoBackupIsRefused)
{
    QString error;
    // Some other text file, a format number other than 1, and no bytes at all. The empty array
    // must stay last, because the check after the loop reads the error left by the last import.
    for (const QByteArray& bytes : {QByteArray("[SAVEDIALOG]\nPATH=/\n"), QByteArray("{\"velmora_archive\":2}\n"),
                                    QByteArray()}) {
        EXPECT_FALSE(load(*target_, bytes, nullptr, nullptr, &error)) << bytes.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(error.contains(QStringLiteral("pusty"))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
}

// Imports a backup too large for the room left in the target, so that the database fails after the
// text itself has been accepted. The 40 extra entries alone hold 40 × 512 = 20,480 bytes of
// images, while the file may grow by one page.
TEST_F(BackupTest, ADatabaseFailureHalfWayImportsNothing)
{
    QString error;
    for (int i = 0; i < 40; ++i) {
        Entry e = MakeEntry(QStringLiteral("more-%1").arg(i), Operation::Write, Utc(2026, 4, 1).addSecs(i),
                            {Serial(7, 7, 7, 7, static_cast<quint32>(i))});
        ASSERT_TRUE(source_->add(e, &error));
    }
    const QByteArray bytes = dump(*source_);
    // SQLite keeps max_page_count per connection, so the limit has to be set on the store's own
    // connection, which only SqlStore gives out; a RawConnection would limit only itself.
    auto* sql = dynamic_cast<SqlStore*>(target_.get());
    ASSERT_NE(sql, nullptr);
    QSqlQuery q(sql->database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    const int pages = q.value(0).toInt();
    // Ends the statement, so that no open read on the store's connection gets in the way of what
    // follows.
    q.finish();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1)));
    q.finish();
    EXPECT_FALSE(load(*target_, bytes, nullptr, nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Brak miejsca"))) << error.toStdString();
    // Entries that fitted before the space ran out must be gone too: the import is one unit.
    EXPECT_EQ(count(*target_), 0);
}

}  // namespace
}  // namespace velmora::archive
