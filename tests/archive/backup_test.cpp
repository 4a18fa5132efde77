/*
 * Checks that an archive's backup can be written out, read into another archive and refused whole
 * when anything in it is wrong. The fixture fills a source store and leaves a target store empty.
 * Most tests dump the source to bytes, split them at the line ends, alter a line or two and load
 * the result into the target. A refused load has to leave no entry behind, so the tests look at
 * the error text and then count what the target holds. Lines are numbered from 1 in the messages
 * but from 0 in the lists here.
 */
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "archive_test_support.h"
#include "backup_test_lines.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora::archive {
namespace {

using namespace testing;

// Car A is known by a remote and a token, car B by a remote alone. The two serials of car A differ
// only in the last argument, and the entries below list one under remotes and the other under
// tokens.
const quint32 kCarA = Serial(1, 2, 3, 1, 1);
const quint32 kCarAToken = Serial(1, 2, 3, 1, 2);
const quint32 kCarB = Serial(4, 5, 6, 2, 1);

// Holds two separate database files, so that nothing the source store knows can reach the target
// except through the bytes of a backup.
class BackupTest : public ::testing::Test {
protected:
    // Builds five entries for two cars, one of them with its personal data removed. An ASSERT that
    // fails here ends the set-up, and the test's body is then not run.
    void SetUp() override
    {
        source_ = OpenOrFail(dir_.filePath(QStringLiteral("zrodlo.sqlite")));
        target_ = OpenOrFail(dir_.filePath(QStringLiteral("cel.sqlite")));
        ASSERT_TRUE(source_ && target_);
        QString error;
        // The last entry is given no serials, so it belongs to neither car: the backup has five
        // entry lines but only two vehicle lines.
        std::vector<Entry> entries = {
            MakeEntry(QStringLiteral("a-connect"), Operation::ConnectRead, Utc(2026, 3, 1, 8), {kCarA}),
            MakeEntry(QStringLiteral("a-teach"), Operation::TeachToken, Utc(2026, 3, 1, 9), {kCarA}, {kCarAToken}),
            MakeEntry(QStringLiteral("a-write"), Operation::Write, Utc(2026, 3, 1, 10), {kCarA}, {kCarAToken}),
            MakeEntry(QStringLiteral("b-clear"), Operation::ClearHistory, Utc(2026, 3, 2, 10), {kCarB}),
            MakeEntry(QStringLiteral("blank"), Operation::Read, Utc(2026, 3, 3, 10)),
        };
        // Changes the failed write, entry "a-write", to hold what a careless writer would lose: a
        // false flag, and on the next lines a text with quotes, Polish letters and a line end, and
        // a time with milliseconds. The line end has to be escaped in the backup, since each
        // record takes exactly one line.
        entries[2].succeeded = false;
        entries[2].outcome = QStringLiteral("Zapis nieudany: \"cudzysłów\" i\nnowy wiersz");
        entries[2].timeUtc = entries[2].timeUtc.addMSecs(7);
        for (Entry& e : entries) {
            ASSERT_TRUE(source_->add(e, &error)) << error.toStdString();
            // Kept after the add, not before it: add() fills in the entry's installation, which
            // the calls below use to find the car.
            byUid_[e.uid] = e;
        }
        ASSERT_TRUE(source_->setVehicle(byUid_["a-write"].installation,
                                        {QStringLiteral("WX 12345"), QStringLiteral("VIN1"), QStringLiteral("VW Golf"),
                                         QStringLiteral("Jan Łęcki"), QStringLiteral("600"), QStringLiteral("uwaga")},
                                        &error));
        ASSERT_TRUE(source_->setVehicle(byUid_["b-clear"].installation,
                                        {QStringLiteral("KR 1"), {}, QStringLiteral("Fiat 126p"),
                                         QStringLiteral("Anna"), {}, {}},
                                        &error));
        // Has to follow setVehicle, or there would be nothing to remove. Registration and owner
        // go, make and model stay, and the round trip checks that the backup carries this state
        // over.
        ASSERT_TRUE(source_->removePersonalData(byUid_["b-clear"].installation, &error));
    }

    // Returns the store's backup as bytes. A failure is only recorded, so the caller goes on with
    // whatever was written up to then.
    QByteArray dump(Store& store)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        EXPECT_TRUE(store.backup(buffer, &error)) << error.toStdString();
        return buffer.data();
    }

    // Gives the bytes to the store as a readable device and passes on its verdict. Both counters
    // may be null, as several tests pass them.
    bool load(Store& store, const QByteArray& bytes, int* added, int* skipped, QString* error)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return store.import(buffer, added, skipped, error);
    }

    // Counts with a default Query, which filters nothing out: the round trip gets all five entries
    // back with it.
    int count(Store& store)
    {
        QString error;
        return static_cast<int>(store.find(Query{}, &error).size());
    }

    // Declared before the stores because members are destroyed in reverse order: the databases are
    // closed first and the directory is deleted after them.
    QTemporaryDir dir_;
    std::unique_ptr<Store> source_;
    std::unique_ptr<Store> target_;
    // The entries as add() left them, with their installations in source_. Those numbers mean
    // nothing in target_.
    std::map<QString, Entry> byUid_;
};

TEST_F(BackupTest, RoundTripBetweenTwoArchivesKeepsEntriesAndVehicles)
{
    const QByteArray bytes = dump(*source_);
    // Trimming drops the last line end, which would otherwise give split() an empty tenth item.
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 2 + 1);  // the format, five entries, two vehicles, the closing line
    EXPECT_EQ(lines[0], QByteArray("{\"velmora_archive\":2}"));
    const QJsonObject closing = QJsonDocument::fromJson(lines.last()).object();
    EXPECT_EQ(closing.value(QStringLiteral("type")).toString(), QStringLiteral("end"));
    EXPECT_EQ(closing.value(QStringLiteral("entries")).toInt(), 5);
    EXPECT_EQ(closing.value(QStringLiteral("vehicles")).toInt(), 2);
    // All bytes before the closing line: the 1 taken off is the closing line's own line end. The
    // line end of the last vehicle line stays in and is part of the digest.
    const QByteArray before = bytes.left(bytes.size() - lines.last().size() - 1);
    EXPECT_EQ(closing.value(QStringLiteral("sha256")).toString().toLatin1(),
              QCryptographicHash::hash(before, QCryptographicHash::Sha256).toHex());

    // Starts from -1, which no import can report, so that a skipped count of 0 is known to have
    // been written by it.
    int added = -1, skipped = -1;
    QString error;
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 5);
    EXPECT_EQ(skipped, 0);

    const std::vector<Entry> moved = target_->find(Query{}, &error);
    ASSERT_EQ(moved.size(), 5u);
    for (const Entry& got : moved) {
        // Uses at() because it throws on a uid that was never stored, where operator[] would add
        // an empty entry and compare against that.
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
    // Looks the car up by its remote, not by number, since the target numbers its installations on
    // its own.
    const std::optional<Installation> carA = target_->knownInstallation({kCarA}, {}, &error);
    ASSERT_TRUE(carA);
    EXPECT_EQ(carA->vehicle.registration, QStringLiteral("WX 12345"));
    EXPECT_EQ(carA->vehicle.ownerName, QStringLiteral("Jan Łęcki"));
    // The latest of car A's three entries, at 10:00:00.007. It is the write that failed, so a
    // failed operation counts as service too.
    EXPECT_EQ(carA->lastServiceUtc, byUid_["a-write"].timeUtc);
    const std::optional<Installation> carB = target_->knownInstallation({kCarB}, {}, &error);
    ASSERT_TRUE(carB);
    EXPECT_TRUE(carB->personalDataRemoved);
    EXPECT_TRUE(carB->vehicle.registration.isEmpty());
    EXPECT_EQ(carB->vehicle.makeModel, QStringLiteral("Fiat 126p"));

    // The copy's own dump is the same, byte for byte.
    EXPECT_EQ(dump(*target_), bytes);
}

// Loads the same backup twice into a store that already has one of its entries. The first load
// adds 4 and skips 1, the second adds 0 and skips 5: the counts are those of one run and do not
// add up over runs.
TEST_F(BackupTest, EntriesAlreadyThereAreSkippedByUid)
{
    const QByteArray bytes = dump(*source_);
    QString error;
    Entry mine = byUid_["a-connect"];
    // The copy comes from the other store, so its id is cleared before it is added here as a new
    // entry.
    mine.id = 0;
    ASSERT_TRUE(target_->add(mine, &error));
    int added = 0, skipped = 0;
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 4);
    EXPECT_EQ(skipped, 1);
    ASSERT_TRUE(load(*target_, bytes, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(skipped, 5);
    EXPECT_EQ(count(*target_), 5);
}

// One malformed line and a part of the message it must cause. The name also becomes part of the
// test's name.
struct BadLine {
    const char* name;
    std::string line;
    const char* reason;
};

// An entry line that is right but for what the arguments put in it.
std::string EntryLine(const std::string& imageBefore, const std::string& imageAfter, const std::string& station = "")
{
    return "{\"type\":\"entry\",\"uid\":\"x\",\"time\":\"2026-01-01T00:00:00Z\",\"station\":\"" + station
           + "\",\"program\":\"\",\"operation\":\"write\",\"succeeded\":true,\"outcome\":\"\",\"firmware\":\"\","
             "\"image_before\":\"" + imageBefore + "\",\"image_after\":\"" + imageAfter
           + "\",\"remotes\":[],\"tokens\":[]}";
}

// Hex text for that many bytes, two digits each: 255 gives 510 digits, which is valid hex of the
// wrong length.
std::string HexBytes(int count)
{
    return std::string(static_cast<std::size_t>(count) * 2, 'a');
}

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

// Each line has to fail for the reason given and not for an earlier one. "SerialNegative" carries
// an image of one byte, yet the message must name the remotes. "ClosingLineTooEarly" states 2
// entries and 0 vehicles, which is right for the place where it is inserted, so only its checksum
// is wrong.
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
    {"ImageBeforeShort", EntryLine(HexBytes(255), ""), "„image_before” nie ma 256 bajtów, lecz 255"},
    {"ImageBeforeLong", EntryLine(HexBytes(257), ""), "„image_before” nie ma 256 bajtów, lecz 257"},
    {"ImageBeforeMissing", EntryLine("", ""), "„image_before” nie ma 256 bajtów, lecz 0"},
    {"ImageAfterShort", EntryLine(HexBytes(256), HexBytes(1)), "„image_after” nie ma 256 bajtów, lecz 1"},
    {"TextWithNul", EntryLine(HexBytes(256), "", "Stano\\u0000wisko"), "„station” zawiera znak NUL"},
    {"VehicleTextWithNul",
     "{\"type\":\"vehicle\",\"remotes\":[1],\"tokens\":[],\"registration\":\"\",\"vin\":\"\",\"make_model\":\"\","
     "\"owner_name\":\"\",\"owner_phone\":\"\",\"note\":\"a\\u0000\",\"personal_data_removed\":false}",
     "„note” zawiera znak NUL"},
    {"ClosingLineTooEarly", "{\"type\":\"end\",\"entries\":2,\"vehicles\":0,\"sha256\":\"00\"}",
     "suma kontrolna kopii się nie zgadza"},
};

// Adds only the parameter interface: BackupTest is already a Test, and TestWithParam would bring
// in a second Test base.
class BadBackupTest : public BackupTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadBackupTest, AMalformedLineIsNamedByItsNumberAndNothingIsImported)
{
    QList<QByteArray> lines = dump(*source_).trimmed().split('\n');
    lines.insert(3, QByteArray::fromStdString(GetParam().line));  // line 4, after two good entries
    int added = -1, skipped = -1;
    QString error;
    EXPECT_FALSE(load(*target_, lines.join('\n') + '\n', &added, &skipped, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Wiersz 4: "))) << error.toStdString();
    // The reasons hold Polish letters and quotation marks in UTF-8, so they are converted
    // explicitly before the comparison.
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
    // Still the starting value: a refused import does not touch the caller's counters.
    EXPECT_EQ(added, -1);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique,
// which limits what a new row may be called.
INSTANTIATE_TEST_SUITE_P(Lines, BadBackupTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries a foreign text file, a backup with nothing after its first line, and an empty file.
TEST_F(BackupTest, AFileThatIsNoBackupIsRefused)
{
    QString error;
    for (const QByteArray& bytes : {QByteArray("[SAVEDIALOG]\nPATH=/\n"), QByteArray("{\"velmora_archive\":2}\n"),
                                    QByteArray()}) {
        EXPECT_FALSE(load(*target_, bytes, nullptr, nullptr, &error)) << bytes.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // Looks at the message of the last pass through the loop, so the empty file has to stay last
    // in the list.
    EXPECT_TRUE(error.contains(QStringLiteral("pusty"))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
}

// Makes the database run out of space during the import by capping its size, then checks that the
// entries already taken in were rolled back.
TEST_F(BackupTest, ADatabaseFailureHalfWayImportsNothing)
{
    QString error;
    // Every entry has a serial of its own and so makes a new installation. With 45 entries, the
    // backup needs more than the one page the target may still grow by.
    for (int i = 0; i < 40; ++i) {
        Entry e = MakeEntry(QStringLiteral("more-%1").arg(i), Operation::Write, Utc(2026, 4, 1).addSecs(i),
                            {Serial(7, 7, 7, 7, static_cast<quint32>(i))});
        ASSERT_TRUE(source_->add(e, &error));
    }
    const QByteArray bytes = dump(*source_);
    // SQLite keeps max_page_count for each connection, so the limit must be set on the store's own
    // one. A second connection to the file would not hold the import back.
    auto* sql = dynamic_cast<SqlStore*>(target_.get());
    ASSERT_NE(sql, nullptr);
    QSqlQuery q(sql->database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    const int pages = q.value(0).toInt();
    // Ends the statement before the next one. A query left active on this connection could get in
    // the way of the store's own transaction.
    q.finish();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1)));
    q.finish();
    EXPECT_FALSE(load(*target_, bytes, nullptr, nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Brak miejsca"))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
}


// A backup cut at any line boundary (as `head -n N` cuts it) is refused whole, vehicles and all.
TEST_F(BackupTest, ABackupCutAtAnyLineIsRefusedAndNothingIsImported)
{
    const QByteArray bytes = dump(*source_);
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    // Runs from the first line alone up to 8 of the 9 lines. The last cut has every entry and
    // vehicle and lacks only the closing line. Keeping no line at all would be the empty file,
    // which has a message of its own.
    for (qsizetype kept = 1; kept < lines.size(); ++kept) {
        SCOPED_TRACE(kept);
        const QByteArray cut = lines.mid(0, kept).join('\n') + '\n';
        int added = -1;
        QString error;
        EXPECT_FALSE(load(*target_, cut, &added, nullptr, &error));
        // The number in the message is that of the last line read, so it equals the number of
        // lines kept.
        EXPECT_EQ(error, QStringLiteral("Kopia archiwum jest niepełna: po wierszu %1 nie ma wiersza zamykającego "
                                        "(plik urwany albo uszkodzony). Nic nie zostało wczytane.")
                             .arg(kept));
        EXPECT_EQ(added, -1);
        EXPECT_EQ(count(*target_), 0);
    }
    // Cut inside the closing line itself.
    QString error;
    EXPECT_FALSE(load(*target_, bytes.left(bytes.size() - 10), nullptr, nullptr, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Wiersz 9: to nie jest obiekt JSON"))) << error.toStdString();
    EXPECT_EQ(count(*target_), 0);
}

// Each case spoils one thing about a complete backup, and the message must name the line where it
// shows.
TEST_F(BackupTest, AChangedBackupOrAWrongClosingLineIsRefused)
{
    const QByteArray bytes = dump(*source_);
    QList<QByteArray> lines = bytes.trimmed().split('\n');
    struct Case {
        const char* name;
        QByteArray file;
        QString reason;
    };
    QList<QByteArray> changed = lines;
    // Leaves valid JSON of the same length and the same number of lines, so only the checksum can
    // tell.
    changed[2].replace("Stanowisko 1", "Stanowisko 2");
    QList<QByteArray> recounted = lines;
    // The digest covers only the bytes before the closing line and still matches here, so it is
    // the comparison of counts that has to catch this.
    recounted.last().replace("\"entries\":5", "\"entries\":4");
    QList<QByteArray> noDigest = lines;
    noDigest.last() = "{\"type\":\"end\",\"entries\":5,\"vehicles\":2}";
    // Leaving a line out upsets both the checksum and the count, and the expected message shows
    // that the checksum is compared first. The closing line then stands at 8, as the file is one
    // line shorter.
    const Case cases[] = {
        {"an entry changed", changed.join('\n') + '\n',
         QStringLiteral("Wiersz 9: suma kontrolna kopii się nie zgadza")},
        {"a line left out", (lines.mid(0, 3) + lines.mid(4)).join('\n') + '\n',
         QStringLiteral("Wiersz 8: suma kontrolna kopii się nie zgadza")},
        {"counts changed", recounted.join('\n') + '\n',
         QStringLiteral("Wiersz 9: wiersz zamykający liczy 4 wpisów i 2 pojazdów, a w kopii jest ich 5 i 2")},
        {"no digest", noDigest.join('\n') + '\n', QStringLiteral("Wiersz 9: wiersz zamykający kopii bez sumy")},
        {"a line after the closing one", bytes + lines[1] + '\n',
         QStringLiteral("Wiersz 10: po wierszu zamykającym kopii (wiersz 9) są jeszcze dane")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(load(*target_, c.file, nullptr, nullptr, &error));
        EXPECT_TRUE(error.startsWith(c.reason)) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("Nic nie zostało wczytane."))) << error.toStdString();
        EXPECT_EQ(count(*target_), 0);
    }
    // Blank lines after it change nothing.
    int added = 0;
    QString error;
    EXPECT_TRUE(load(*target_, bytes + "\n\n", &added, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(added, 5);
}

// A backup of the first format has no closing line: it is taken only when asked for, and the
// caller learns which format it was, to say that its completeness could not be checked.
TEST_F(BackupTest, ABackupOfTheFirstFormatIsTakenOnlyWhenAskedFor)
{
    // Builds a backup of the first format from a present one: the closing line is dropped and the
    // number in the first line changed.
    QList<QByteArray> lines = BodyLines(dump(*source_));
    lines[0] = "{\"velmora_archive\":1}";
    const QByteArray older = lines.join('\n') + '\n';
    // The Import struct works both ways: takeUnclosed goes in, while the format and the counts
    // come back in it.
    const auto importing = [&](const QByteArray& bytes, bool takeUnclosed, Store::Import* run, QString* error) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        run->takeUnclosed = takeUnclosed;
        return target_->importBackup(buffer, *run, error);
    };
    Store::Import run;
    QString error;
    EXPECT_FALSE(importing(older, false, &run, &error));
    EXPECT_EQ(error, QStringLiteral("Wiersz 1: kopia archiwum w pierwszym formacie, bez wiersza zamykającego: nie "
                                    "można sprawdzić, czy jest kompletna. Nic nie zostało wczytane."));
    // The format is reported for a refused file too, so a caller can tell this refusal from others
    // and ask whether to go on.
    EXPECT_EQ(run.format, 1);
    EXPECT_EQ(count(*target_), 0);

    // Asking for it does not make a cut backup of the present format acceptable.
    QList<QByteArray> cut = BodyLines(dump(*source_));
    EXPECT_FALSE(importing(cut.join('\n') + '\n', true, &run, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Kopia archiwum jest niepełna"))) << error.toStdString();
    EXPECT_EQ(run.format, 2);
    EXPECT_EQ(count(*target_), 0);

    // Clears the format 2 left by the refused run, so that the values checked next come from this
    // import. The lambda sets takeUnclosed again.
    run = {};
    ASSERT_TRUE(importing(older, true, &run, &error)) << error.toStdString();
    EXPECT_EQ(run.format, 1);
    EXPECT_EQ(run.added, 5);
    const std::optional<Installation> carA = target_->knownInstallation({kCarA}, {}, &error);
    ASSERT_TRUE(carA);
    EXPECT_EQ(carA->vehicle.registration, QStringLiteral("WX 12345"));
    // A closing line is no line of the first format.
    const QByteArray closingLine = dump(*source_).trimmed().split('\n').last();
    // The target already holds the five entries by now, so only the refusal and its message are
    // checked, not the count.
    EXPECT_FALSE(importing(older + closingLine + '\n', true, &run, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nieznany rodzaj wiersza „end”"))) << error.toStdString();
}

// Adds a vehicle whose serials no entry carries. ClosedBackup() works out the counts and the
// digest anew, so the closing line is right and the stray vehicle is the only thing wrong.
TEST_F(BackupTest, AVehicleThatMatchesNoEntryIsNamedAndNothingIsImported)
{
    QList<QByteArray> lines = BodyLines(dump(*source_));
    lines << "{\"type\":\"vehicle\",\"remotes\":[153],\"tokens\":[154],\"registration\":\"PO 999\",\"vin\":\"\","
             "\"make_model\":\"\",\"owner_name\":\"\",\"owner_phone\":\"\",\"note\":\"\",\"personal_data_removed\":false}";
    QString error;
    EXPECT_FALSE(load(*target_, ClosedBackup(lines), nullptr, nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("Wiersz 9: pojazd „PO 999” o pilotach i tokenach 0x00000099, 0x0000009a nie "
                                    "pasuje do żadnego wpisu. Nic nie zostało wczytane."));
    EXPECT_EQ(count(*target_), 0);
}

// The car's remotes were changed here after the backup was made: the entries that carry the
// backup's remotes still lead to its installation, which gets the vehicle.
TEST_F(BackupTest, AVehicleFindsItsCarThroughEntriesWhenItsRemotesHaveChangedSince)
{
    const quint32 kNewRemote = Serial(9, 9, 9, 9, 9);
    QString error;
    // The target gets the same entry as the backup, uid included. The import will skip it, yet it
    // still has to lead the backup's vehicle to this car.
    Entry same = byUid_["b-clear"];
    same.id = 0;
    ASSERT_TRUE(target_->add(same, &error));
    // Carries the old and the new remote together, which ties the new one to the same car. The
    // next entry has the new remote alone.
    Entry both = MakeEntry(QStringLiteral("b-both"), Operation::Write, Utc(2026, 5, 1), {kCarB, kNewRemote});
    Entry later = MakeEntry(QStringLiteral("b-later"), Operation::Write, Utc(2026, 6, 1), {kNewRemote});
    ASSERT_TRUE(target_->add(both, &error));
    ASSERT_TRUE(target_->add(later, &error));
    // The rest of the test rests on this: all three entries belong to one installation, although
    // the last shares no remote with the first.
    ASSERT_EQ(later.installation, same.installation);

    ASSERT_TRUE(load(*target_, dump(*source_), nullptr, nullptr, &error)) << error.toStdString();
    // Looks the car up by its number here, so the check does not depend on which remotes now lead
    // to it.
    const std::optional<Installation> carB = target_->installation(same.installation, &error);
    ASSERT_TRUE(carB);
    EXPECT_TRUE(carB->personalDataRemoved);
    EXPECT_EQ(carB->vehicle.makeModel, QStringLiteral("Fiat 126p"));
}

}  // namespace
}  // namespace velmora::archive
