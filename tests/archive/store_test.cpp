/*
 * Runs the archive store against a real SQLite file in a temporary folder and checks what it
 * keeps, recognises and forgets. Entries go in through add(), which fills in their id and
 * installation; the tests then use those numbers to read back, set the vehicle or remove personal
 * data. Some results are also checked behind the store's back, by a raw connection or by scanning
 * the file's bytes. Where a test asks what really reached the disk, it closes the store first by
 * ending a block and opens a new one afterwards.
 */
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "remotes/remote_records.h"
#include "archive_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora::archive {
namespace {

using namespace testing;

class StoreTest : public ::testing::Test {
protected:
    // The subfolder does not exist when a test starts, so the first opening has to make it, space
    // in the name included.
    QString path() const { return dir_.filePath(QStringLiteral("nowy folder/archiwum.sqlite")); }

    // Outlives the stores, which are locals of the test bodies, so they are closed before the
    // folder is deleted.
    QTemporaryDir dir_;
};

// Leaves out id and installation, which the store gives, and result. The time spec has its own
// check because QDateTime compares moments: the same moment handed back as local time would still
// count as equal.
void ExpectSameEntry(const Entry& got, const Entry& expected)
{
    EXPECT_EQ(got.uid, expected.uid);
    EXPECT_EQ(got.timeUtc, expected.timeUtc);
    EXPECT_EQ(got.timeUtc.timeSpec(), Qt::UTC);
    EXPECT_EQ(got.station, expected.station);
    EXPECT_EQ(got.program, expected.program);
    EXPECT_EQ(got.operation, expected.operation);
    EXPECT_EQ(got.succeeded, expected.succeeded);
    EXPECT_EQ(got.outcome, expected.outcome);
    EXPECT_EQ(got.firmware, expected.firmware);
    EXPECT_EQ(got.imageBefore, expected.imageBefore);
    EXPECT_EQ(got.imageAfter, expected.imageAfter);
    EXPECT_EQ(got.remotes, expected.remotes);
    EXPECT_EQ(got.tokens, expected.tokens);
}

TEST_F(StoreTest, FirstUseMakesTheFolderTheFileAndItsSchemaVersion)
{
    // Proves that the folder comes from opening the store and not from the fixture.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(path()).absolutePath()));
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
    }
    ASSERT_TRUE(QFileInfo(path()).isFile());
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT version FROM archive_schema")),
              QStringList{QString::number(kSchemaVersion)});
}

TEST_F(StoreTest, KeepsEveryFieldOfAnEntryAcrossReopening)
{
    Entry write = MakeEntry(QStringLiteral("u-write"), Operation::Write, Utc(2026, 3, 12, 9, 30),
                            {Serial(1, 2, 3, 4, 5), Serial(2, 3, 4, 5, 6)}, {Serial(3, 4, 5, 6, 7)});
    // A time kept in whole seconds would come back without these 123 ms and fail the comparison.
    write.timeUtc = write.timeUtc.addMSecs(123);
    write.succeeded = false;
    write.outcome = QStringLiteral("Błąd zapisu: centrala nie odpowiada");
    write.station = QStringLiteral("Stanowisko Łódź");
    write.program = QStringLiteral("velmora-cli");
    write.imageBefore[0] = '\0';  // bytes, not text: a zero stays
    // 0xff never occurs in valid UTF-8, so an image that passed through text on its way would come
    // back changed.
    write.imageAfter[255] = '\xff';
    Entry read = MakeEntry(QStringLiteral("u-read"), Operation::Read, Utc(2026, 3, 12, 9, 31));
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(store->add(write, &error)) << error.toStdString();
        ASSERT_TRUE(store->add(read, &error)) << error.toStdString();
        EXPECT_GT(write.id, 0);
        EXPECT_NE(read.id, write.id);
        EXPECT_GT(write.installation, 0);
        EXPECT_EQ(read.installation, 0);  // no serials: no car to tell
    }
    // The first store is gone by now, so everything below comes from the file and not from
    // anything held in memory.
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    QString error;
    const std::optional<Entry> gotWrite = store->entry(write.id, &error);
    ASSERT_TRUE(gotWrite) << error.toStdString();
    ExpectSameEntry(*gotWrite, write);
    EXPECT_EQ(gotWrite->installation, write.installation);
    const std::optional<Entry> gotRead = store->entry(read.id, &error);
    ASSERT_TRUE(gotRead) << error.toStdString();
    ExpectSameEntry(*gotRead, read);
    EXPECT_TRUE(gotRead->imageAfter.isEmpty());

    // Starts false, so the true expected below can only have been set by the call. An id that is
    // not there gives both the message and this flag.
    bool missing = false;
    EXPECT_FALSE(store->entry(write.id + 1000, &error, &missing));
    EXPECT_TRUE(error.contains(QStringLiteral("nie ma wpisu"))) << error.toStdString();
    EXPECT_TRUE(missing);
}

TEST_F(StoreTest, AnEntryAddedTwiceIsKeptOnce)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    Entry first = MakeEntry(QStringLiteral("same-uid"), Operation::Write, Utc(2026, 1, 1), {Serial(1, 1, 1, 1, 1)});
    // Copied before the first add(), so it carries no id yet: the id and installation compared
    // below must have been filled in by its own add(), from the entry already kept.
    Entry again = first;
    again.outcome = QStringLiteral("inny tekst");
    QString error;
    ASSERT_TRUE(store->add(first, &error)) << error.toStdString();
    ASSERT_TRUE(store->add(again, &error)) << error.toStdString();
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.installation, first.installation);
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT COUNT(*) FROM entries")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(raw.column(QStringLiteral("SELECT outcome FROM entries")), QStringList{first.outcome});
    // The serials must not double either: the one remote gives one row, even after two adds.
    EXPECT_EQ(raw.column(QStringLiteral("SELECT COUNT(*) FROM entry_serials")), QStringList{QStringLiteral("1")});
}

TEST_F(StoreTest, SerialsAreKeptWithTheFourDigitsPage7Shows)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    const quint32 remote = Serial(3, 5, 17, 0x9, 0xAB);  // 0x9AB = 2475
    // The last two digits, 0 and 7, make 0x007. The table keeps the plain number 7; the zeros in
    // front appear only in the text of page 7.
    const quint32 token = Serial(0, 1, 2, 0, 7);
    Entry e = MakeEntry(QStringLiteral("u"), Operation::TeachRemote, Utc(2026, 1, 1), {remote}, {token});
    QString error;
    ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
    RawConnection raw(path());
    // Kind 0 is a remote and kind 1 a token, so ordering by kind puts the remote's row first.
    const QStringList rows = raw.column(QStringLiteral(
        "SELECT kind || ':' || serial_word || ':' || shown_number FROM entry_serials ORDER BY kind, position"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("0:%1:2475").arg(remote), QStringLiteral("1:%1:7").arg(token)}));
    // The same digits as the row of page 7.
    EXPECT_NE(DescribeRecord(remote, 0).find("Numer seryjny: 2475"), std::string::npos);
    EXPECT_NE(DescribeRecord(token, 0).find("Numer seryjny: 0007"), std::string::npos);
}

// Any one shared serial joins an entry to an installation, but the serials an installation is
// known by are those of its latest entry by time, not by order of adding. Here b shares r2 with a
// and, being later, turns {r1, r2} into {r2, r3} with t1; d is added last but dated before both,
// so it joins and changes nothing.
TEST_F(StoreTest, InstallationsAreRecognisedByAnyOfTheirSerials)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    const quint32 r1 = Serial(1, 1, 1, 1, 1), r2 = Serial(1, 1, 1, 1, 2), r3 = Serial(1, 1, 1, 1, 3);
    const quint32 t1 = Serial(2, 2, 2, 2, 1), other = Serial(9, 9, 9, 9, 9);
    QString error;
    Entry first = MakeEntry(QStringLiteral("a"), Operation::ConnectRead, Utc(2026, 1, 1), {r1, r2});
    ASSERT_TRUE(store->add(first, &error)) << error.toStdString();
    // One remote replaced, a token taught: the same car.
    Entry second = MakeEntry(QStringLiteral("b"), Operation::TeachToken, Utc(2026, 2, 1), {r2, r3}, {t1});
    ASSERT_TRUE(store->add(second, &error)) << error.toStdString();
    Entry elsewhere = MakeEntry(QStringLiteral("c"), Operation::ConnectRead, Utc(2026, 2, 2), {other});
    ASSERT_TRUE(store->add(elsewhere, &error)) << error.toStdString();
    // An older entry (taken in from another station later) joins by r2 but does not set the serials.
    Entry older = MakeEntry(QStringLiteral("d"), Operation::Read, Utc(2025, 12, 1), {r1, r2});
    ASSERT_TRUE(store->add(older, &error)) << error.toStdString();

    EXPECT_EQ(second.installation, first.installation);
    EXPECT_EQ(older.installation, first.installation);
    EXPECT_NE(elsewhere.installation, first.installation);

    const std::optional<Installation> car = store->installation(first.installation, &error);
    ASSERT_TRUE(car) << error.toStdString();
    // Still b's set and, below, b's date: had d counted as the latest, r1 would be back, t1 gone
    // and the last service in December 2025.
    EXPECT_EQ(car->remotes, (std::vector<quint32>{r2, r3}));
    EXPECT_EQ(car->tokens, (std::vector<quint32>{t1}));
    EXPECT_EQ(car->lastServiceUtc, Utc(2026, 2, 1));

    // r1 has left the car: it is no longer how the car is known; the token is.
    EXPECT_FALSE(store->knownInstallation({r1}, {}, &error));
    const std::optional<Installation> byToken = store->knownInstallation({}, {t1}, &error);
    ASSERT_TRUE(byToken);
    EXPECT_EQ(byToken->id, first.installation);
    // No serials match no installation, rather than the first one found.
    EXPECT_FALSE(store->knownInstallation({}, {}, &error));
}

TEST_F(StoreTest, VehicleIsKeptWithItsInstallation)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    QString error;
    // An installation comes into being only through an entry with serials, so one has to be added
    // before a vehicle can be set.
    Entry e = MakeEntry(QStringLiteral("a"), Operation::ConnectRead, Utc(2026, 1, 1), {Serial(1, 1, 1, 1, 1)});
    ASSERT_TRUE(store->add(e, &error));
    Vehicle v{QStringLiteral("WX 12345"), QStringLiteral("WVWZZZ1JZXW000001"), QStringLiteral("VW Golf IV"),
              QStringLiteral("Jan Łęcki"), QStringLiteral("+48 600 100 200"), QStringLiteral("Pilot ze skrzynki")};
    ASSERT_TRUE(store->setVehicle(e.installation, v, &error)) << error.toStdString();
    const std::optional<Installation> car = store->installation(e.installation, &error);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->vehicle.registration, v.registration);
    EXPECT_EQ(car->vehicle.vin, v.vin);
    EXPECT_EQ(car->vehicle.makeModel, v.makeModel);
    EXPECT_EQ(car->vehicle.ownerName, v.ownerName);
    EXPECT_EQ(car->vehicle.ownerPhone, v.ownerPhone);
    EXPECT_EQ(car->vehicle.note, v.note);
    EXPECT_FALSE(car->personalDataRemoved);

    // Only one installation exists, so this id belongs to none; the call must fail and say so
    // instead of making a new one.
    EXPECT_FALSE(store->setVehicle(e.installation + 99, v, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nie ma instalacji"))) << error.toStdString();
}

}  // namespace
}  // namespace velmora::archive

namespace velmora::archive {
namespace {

using namespace testing;

// Works in two sittings with the file scanned after each. The first scan shows that the texts can
// be found as plain UTF-8 bytes; without it, the second could find nothing merely because they are
// stored in some other form.
TEST_F(StoreTest, PersonalDataAreRemovedForGoodAndTheTechnicalEntriesKept)
{
    // Each value unique enough to be found among the file's bytes.
    const Vehicle v{QStringLiteral("ZZ 98765Q"), QStringLiteral("VINUNIKALNY0123456"), QStringLiteral("Fiat Punto"),
                    QStringLiteral("Bożydar Ąćęłńóśźż"), QStringLiteral("+48 511 222 333"),
                    QStringLiteral("Notatka o kliencie Xyzzy")};
    qint64 car = 0;
    qint64 otherCar = 0;
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
        QString error;
        // All five entries carry the same serial, so they fall to one installation and car ends
        // with the same number whichever round set it last.
        for (int i = 0; i < 5; ++i) {
            Entry e = MakeEntry(QStringLiteral("e%1").arg(i), Operation::Write, Utc(2026, 1, 1 + i),
                                {Serial(1, 1, 1, 1, 1)});
            ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
            car = e.installation;
        }
        Entry other = MakeEntry(QStringLiteral("o"), Operation::Write, Utc(2026, 1, 9), {Serial(2, 2, 2, 2, 2)});
        ASSERT_TRUE(store->add(other, &error));
        otherCar = other.installation;
        ASSERT_TRUE(store->setVehicle(car, v, &error)) << error.toStdString();
        ASSERT_TRUE(store->setVehicle(otherCar, {QStringLiteral("WX 1"), {}, {}, QStringLiteral("Anna"), {}, {}},
                                      &error));
    }
    // The case-folded forms are listed too, since the file holds the owner's name and the note in
    // that form as well and a removal that missed them would leave both readable. The make and
    // model is not here because it is meant to stay.
    const QStringList personal = {v.registration, v.vin, v.ownerName, v.ownerPhone, v.note,
                                  v.ownerName.toCaseFolded(), v.note.toCaseFolded()};
    const QByteArray before = FileBytes(path());
    for (const QString& text : personal)
        ASSERT_TRUE(before.contains(text.toUtf8())) << text.toStdString();  // the scan would see them

    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        QString error;
        ASSERT_TRUE(store->removePersonalData(car, &error)) << error.toStdString();
        const std::optional<Installation> after = store->installation(car, &error);
        ASSERT_TRUE(after);
        EXPECT_TRUE(after->personalDataRemoved);
        EXPECT_TRUE(after->vehicle.registration.isEmpty());
        EXPECT_TRUE(after->vehicle.vin.isEmpty());
        EXPECT_TRUE(after->vehicle.ownerName.isEmpty());
        EXPECT_TRUE(after->vehicle.ownerPhone.isEmpty());
        EXPECT_TRUE(after->vehicle.note.isEmpty());
        EXPECT_EQ(after->vehicle.makeModel, v.makeModel);  // which car, not whose
        EXPECT_EQ(after->remotes, std::vector<quint32>{Serial(1, 1, 1, 1, 1)});
        // The five entries written above must all still be found under the car.
        Query ofCar;
        ofCar.installation = car;
        EXPECT_EQ(store->find(ofCar, &error).size(), 5u);
        // Searching by the removed name must no longer lead to those entries.
        Query byName;
        byName.name = QStringLiteral("Bożydar");
        EXPECT_TRUE(store->find(byName, &error).empty());
        // The other car keeps its data.
        EXPECT_EQ(store->installation(otherCar, &error)->vehicle.ownerName, QStringLiteral("Anna"));
        EXPECT_FALSE(store->installation(otherCar, &error)->personalDataRemoved);

        // Greater than either id, so it names no installation.
        EXPECT_FALSE(store->removePersonalData(car + otherCar + 10, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("nie ma instalacji"))) << error.toStdString();
    }
    const QByteArray after = FileBytes(path());
    for (const QString& text : personal)
        EXPECT_FALSE(after.contains(text.toUtf8())) << text.toStdString();
    QDir folder = QFileInfo(path()).dir();
    // A journal or write-ahead log left beside the database could still hold the old pages, so the
    // archive must be the only file, hidden ones included.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("archiwum.sqlite")});
}

}  // namespace
}  // namespace velmora::archive
