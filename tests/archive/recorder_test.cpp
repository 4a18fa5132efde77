/*
 * Drives a Recorder against an SQLite file in a temporary folder and checks both what it signals
 * and what the file then holds. A test queues entries with record(), waits with flush(), reads the
 * signals gathered by Heard, and opens the file a second time through stored() to see the result
 * independently of the recorder. The signals are compared right after flush(), so the tests count
 * on their having been delivered by then. Where a time matters, a ManualTimeSource sets it and is
 * declared before the recorder that holds its address.
 */
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "platform/manual_time_source.h"
#include "archive_test_support.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::archive {
namespace {

using namespace testing;

const quint32 kRemote = Serial(1, 2, 3, 0x4, 0x56);

// What a recorder said, collected on the thread the test runs on.
struct Heard {
    // The connections name context as receiver, so a signal emitted on another thread is queued to
    // the thread that made this object instead of running the lambda over there. The vectors
    // therefore need no lock. Destroying context also drops the connections, whose lambdas hold
    // this. Create it before the first record() or early signals are missed.
    explicit Heard(Recorder& recorder)
    {
        QObject::connect(&recorder, &Recorder::warning, &context, [this](const QString& t) { warnings << t; });
        QObject::connect(&recorder, &Recorder::knownInstallation, &context,
                         [this](const QString& t) { known << t; });
        QObject::connect(&recorder, &Recorder::recorded, &context, [this](const Entry& e) { recorded.push_back(e); });
    }
    QObject context;
    QStringList warnings;
    QStringList known;
    std::vector<Entry> recorded;
};

class RecorderTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("archiwum.sqlite")); }
    Location location() const { return SqliteAt(path()); }

    // Reads through a connection of its own while the recorder may still be open. The newest entry
    // comes first, which the index checks in the tests depend on. A failed open or query shows up
    // as an empty vector, so callers check the size before they index.
    std::vector<Entry> stored()
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        QString error;
        return store ? store->find(Query{}, &error) : std::vector<Entry>{};
    }

    QTemporaryDir dir_;
};

TEST_F(RecorderTest, FillsUidTimeStationAndProgramAndStoresTheEntry)
{
    ManualTimeSource time(QDateTime(QDate(2026, 3, 12), QTime(10, 15, 30)));
    Recorder recorder(location(), QStringLiteral("Stanowisko 2"), QStringLiteral("velmora"));
    recorder.setTimeSource(&time);
    Heard heard(recorder);
    // Uid and time are passed empty and station and program cleared, since those four are what the
    // recorder has to fill in.
    Entry e = MakeEntry({}, Operation::Write, {}, {kRemote});
    e.station.clear();
    e.program.clear();
    recorder.record(e);
    ASSERT_TRUE(recorder.flush(30000));

    ASSERT_EQ(heard.recorded.size(), 1u);
    EXPECT_GT(heard.recorded[0].id, 0);
    EXPECT_GT(heard.recorded[0].installation, 0);
    EXPECT_TRUE(heard.warnings.isEmpty()) << heard.warnings.join(u'\n').toStdString();
    const std::vector<Entry> entries = stored();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].uid.size(), 36);  // a UUID
    EXPECT_EQ(entries[0].uid, heard.recorded[0].uid);
    // The manual clock is set in local time and the entry keeps UTC, so the expected value is
    // converted and the check holds in whatever time zone the test runs.
    EXPECT_EQ(entries[0].timeUtc, time.now().toUTC());
    EXPECT_EQ(entries[0].station, QStringLiteral("Stanowisko 2"));
    EXPECT_EQ(entries[0].program, QStringLiteral("velmora"));
    EXPECT_EQ(entries[0].imageBefore, e.imageBefore);
    EXPECT_EQ(entries[0].imageAfter, e.imageAfter);
}

TEST_F(RecorderTest, EveryEntryGetsAUidOfItsOwnAndWhatIsGivenIsKept)
{
    Recorder recorder(location(), QStringLiteral("S"), QStringLiteral("velmora-cli"));
    Entry given = MakeEntry(QStringLiteral("given-uid"), Operation::Read, Utc(2026, 1, 2, 3, 4));
    recorder.record(given);
    recorder.record(MakeEntry({}, Operation::Read, {}));
    recorder.record(MakeEntry({}, Operation::Read, {}));
    ASSERT_TRUE(recorder.flush(30000));
    const std::vector<Entry> entries = stored();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(entries[0].uid, entries[1].uid);
    // The given entry was recorded first but is dated January 2026, while the other two get the
    // current time. With the newest first it ends up last.
    EXPECT_EQ(entries.back().uid, QStringLiteral("given-uid"));
    EXPECT_EQ(entries.back().timeUtc, Utc(2026, 1, 2, 3, 4));
    EXPECT_EQ(entries.back().station, given.station);  // given, not the recorder's
}

struct KnownCase {
    const char* name;
    Vehicle vehicle;
    const char* vehicleText;
};

void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.name; }

// The three rows step down through what can name a car: the registration, else make and model,
// else a fixed phrase. The second row has a VIN as well, and the message still shows "VW Golf".
const KnownCase kKnownCases[] = {
    {"Registration", {QStringLiteral("WX 12345"), {}, QStringLiteral("VW Golf"), {}, {}, {}}, "WX 12345"},
    {"MakeAndModelWithoutRegistration", {{}, QStringLiteral("VIN"), QStringLiteral("VW Golf"), {}, {}, {}},
     "VW Golf"},
    {"NoVehicle", {}, "bez danych pojazdu"},
};

class KnownInstallationTest : public RecorderTest, public ::testing::WithParamInterface<KnownCase> {};

// Three entries months apart: teaching in March, a write in June, a connection in September. Only
// the last may announce the car, and it must give 01.06.2026, the service before it. Were the new
// entry stored before the lookup, the message would show its own date in September.
TEST_P(KnownInstallationTest, AReadOfKnownRemotesSaysWhichCarAndWhenItWasLastServiced)
{
    const KnownCase& c = GetParam();
    ManualTimeSource time(QDateTime(QDate(2026, 3, 12), QTime(23, 30)));
    Recorder recorder(location(), QStringLiteral("S"), QStringLiteral("velmora"));
    recorder.setTimeSource(&time);
    Heard heard(recorder);

    recorder.record(MakeEntry({}, Operation::TeachRemote, {}, {kRemote}));
    ASSERT_TRUE(recorder.flush(30000));
    EXPECT_TRUE(heard.known.isEmpty());  // teaching is no connection
    {
        // The vehicle is entered through a second store, as the recorder handles entries alone
        // here. The block closes that store before the recorder writes again.
        std::unique_ptr<Store> store = OpenOrFail(path());
        QString error;
        ASSERT_TRUE(store->setVehicle(heard.recorded.at(0).installation, c.vehicle, &error));
    }
    time.setNow(QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
    recorder.record(MakeEntry({}, Operation::Write, {}, {kRemote}));
    ASSERT_TRUE(recorder.flush(30000));
    EXPECT_TRUE(heard.known.isEmpty());  // nor is a write

    time.setNow(QDateTime(QDate(2026, 9, 1), QTime(8, 0)));
    recorder.record(MakeEntry({}, Operation::ConnectRead, {}, {kRemote}));
    ASSERT_TRUE(recorder.flush(30000));
    EXPECT_EQ(heard.known, QStringList{QStringLiteral("Znana instalacja: %1, ostatnio 01.06.2026")
                                           .arg(QString::fromUtf8(c.vehicleText))});
}

INSTANTIATE_TEST_SUITE_P(Vehicles, KnownInstallationTest, ::testing::ValuesIn(kKnownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecorderTest, RemotesNeverSeenBeforeAreNoKnownInstallation)
{
    Recorder recorder(location(), QStringLiteral("S"), QStringLiteral("velmora"));
    Heard heard(recorder);
    recorder.record(MakeEntry({}, Operation::ConnectRead, {}, {kRemote}));
    // The archive is no longer empty by now, but this serial differs from the stored one, so the
    // earlier entry must not make it known.
    recorder.record(MakeEntry({}, Operation::Read, {}, {Serial(7, 7, 7, 7, 7)}));
    ASSERT_TRUE(recorder.flush(30000));
    EXPECT_EQ(heard.recorded.size(), 2u);
    EXPECT_TRUE(heard.known.isEmpty()) << heard.known.join(u'\n').toStdString();
}

TEST_F(RecorderTest, LockedArchiveWarnsKeepsTheEntryAndStoresItWhenFree)
{
    Recorder recorder(location(), QStringLiteral("S"), QStringLiteral("velmora"));
    Heard heard(recorder);
    // This first entry creates the file and its tables; without it there would be nothing to lock
    // below.
    recorder.record(MakeEntry(QStringLiteral("first"), Operation::Read, Utc(2026, 1, 1)));
    ASSERT_TRUE(recorder.flush(30000));

    RawConnection other(path());
    // An exclusive transaction keeps other connections from writing until COMMIT. The flush must
    // then report false with one warning, and the entry must stay queued: after COMMIT a second
    // flush stores it without another record() call.
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    recorder.record(MakeEntry(QStringLiteral("second"), Operation::Write, Utc(2026, 1, 2)));
    EXPECT_FALSE(recorder.flush(30000));
    ASSERT_EQ(heard.warnings.size(), 1);
    EXPECT_TRUE(heard.warnings[0].contains(QStringLiteral("zablokowana"))) << heard.warnings[0].toStdString();
    EXPECT_TRUE(heard.warnings[0].contains(path())) << heard.warnings[0].toStdString();
    EXPECT_EQ(heard.recorded.size(), 1u);

    ASSERT_TRUE(other.exec(QStringLiteral("COMMIT")));
    ASSERT_TRUE(recorder.flush(30000));
    ASSERT_EQ(heard.recorded.size(), 2u);
    EXPECT_EQ(heard.recorded[1].uid, QStringLiteral("second"));
    const std::vector<Entry> entries = stored();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].uid, QStringLiteral("second"));
}

// There is no flush() here. The inner block ends the recorder's life, and its destructor has to
// write all 20 entries before stored() looks.
TEST_F(RecorderTest, WhatIsQueuedIsStoredWhenTheRecorderCloses)
{
    {
        Recorder recorder(location(), QStringLiteral("S"), QStringLiteral("velmora"));
        for (int i = 0; i < 20; ++i)
            recorder.record(MakeEntry({}, Operation::Read, {}));
    }
    EXPECT_EQ(stored().size(), 20u);
}

// A default Location has the kind Off. Flushing succeeds because nothing is waiting, and the empty
// folder shows that not even a file was created.
TEST_F(RecorderTest, OffRecordsNothing)
{
    Recorder recorder(Location{}, QStringLiteral("S"), QStringLiteral("velmora"));
    Heard heard(recorder);
    recorder.record(MakeEntry({}, Operation::Read, {}));
    EXPECT_TRUE(recorder.flush(1000));
    EXPECT_TRUE(heard.recorded.empty());
    EXPECT_TRUE(heard.warnings.isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace velmora::archive
