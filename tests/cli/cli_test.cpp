// velmora-cli against emulated units: what it prints, how it exits, what the units received.
#include "access/password_scrambler.h"
#include "cli/cli.h"
#include "archive/archive_store.h"
#include "cli/cli_files.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/firmware_layout.h"
#include "platform/manual_time_source.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "support/fifo.h"
#include "support/wire_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>

namespace velmora::testing {
namespace {

namespace layout = emulator::layout;
using Strings = std::vector<std::string>;
using cli::ExitCode;

// A connection, as the unit logs it, asks for the whole memory in five reads: 4 × 58 = 232 bytes,
// then the last 24 from offset 232, which makes 256. Each run that opens a unit connects anew, so
// a test that expects a full log starts from these eight commands and appends what its own command
// adds.
const Strings kConnect = {"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24",
                          "STATUS", "MONITOR 0"};

// The fixture runs the whole command line in process: plug() adds an emulated unit, run() hands
// the arguments to RunCli with the fixture's backend, clock, folder and password, and the test
// then looks at the exit code, out, err, the files in dir and the units' wire logs and memory.
// Everything is public because the tables of cases arrange their state through lambdas that take a
// CliTest&.
class CliTest : public ::testing::Test {
public:
    // EXPECT and not ASSERT, as googletest's fatal assertions cannot be used in a constructor. The
    // scrambled "1234" is what a typed password is checked against, so it must agree with the
    // default of typed. The QFile closes when the constructor ends, which puts the bytes on disk
    // before a run can read them.
    CliTest()
    {
        time.setAutoAdvance(true);
        QFile password(dir.filePath(QStringLiteral("Tarnopas.bin")));
        EXPECT_TRUE(password.open(QIODevice::WriteOnly));
        password.write(ScramblePassword(QByteArrayLiteral("1234")));
    }

    // The unit is owned by units and only lent to the backend. As the vector holds pointers, the
    // returned reference stays good when more units are plugged in and the vector grows; it ends
    // when a test calls units.clear(). A version other than V1.61 would not fit fileSettings() and
    // unitSettings(), which decode with that version's map.
    emulator::EmulatedUnit& plug(const QString& version = QStringLiteral("V1.61"))
    {
        units.push_back(std::make_unique<emulator::EmulatedUnit>(time, version));
        backend->plug(*units.back());
        return *units.back();
    }

    // Each run starts with empty out and err, so they hold the last command's output only; a test
    // that needs an earlier output must copy it first. The backend is dereferenced here, at each
    // call, which lets a test replace it between runs.
    int run(const QStringList& arguments)
    {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        // The folder is passed with its closing slash. The password callback counts its calls and
        // notes where the password was to come from; an empty typed stands for a user who gave
        // none.
        cli::CliEnvironment env{*backend, time, o, e, dir.path() + QLatin1Char('/'),
                                [this](bool fromStdin) {
                                    ++passwordAsked;
                                    askedFromStdin = fromStdin;
                                    return typed;
                                }};
        env.archiveEnvironment = archive;
        // Reads the member when called, not when the run starts, so a test can raise the signal
        // from a unit's callback in the middle of a command. The value stays set until the test
        // puts it back to 0.
        env.stopRequested = [this] { return stopSignal; };
        return cli::RunCli(arguments, env);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with empty content does not prove that the file is there.
    static QByteArray contentOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed ASSERT leaves this helper only, not the test that called it; the test is marked
    // failed but goes on.
    static void writeFile(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }

    // Decodes the file by the V1.61 map and passes it through AsPagesShow, so two results are
    // compared as settings, not byte by byte. EXPECT is used because a function that returns a
    // value cannot hold a fatal assertion; after a failed load the result is that of whatever the
    // image then holds.
    Settings fileSettings(const QString& path) const
    {
        DeviceImage image;
        EXPECT_EQ(LoadSettingsFile(path, image).outcome, LoadOutcome::Loaded);
        MemoryMap map;
        map.select("V1.61");
        return AsPagesShow(DecodeSettings(image, map));
    }

    // The same decoding as in fileSettings(), but from the emulated unit's memory, without a
    // command on the wire. Results of the two can therefore be compared directly, and calling this
    // does not disturb a wire log.
    Settings unitSettings(const emulator::EmulatedUnit& unit) const
    {
        DeviceImage image;
        image.store(0, unit.memory());
        MemoryMap map;
        map.select("V1.61");
        return AsPagesShow(DecodeSettings(image, map));
    }

    QTemporaryDir dir;
    ManualTimeSource time;
    // Before the units, which it refers to: it goes after them.
    std::unique_ptr<emulator::EmulatedBackend> backend = std::make_unique<emulator::EmulatedBackend>();
    // Pointers and not units, because the backend and the tests hold references that must survive
    // the growth of the vector.
    std::vector<std::unique_ptr<emulator::EmulatedUnit>> units;
    std::optional<QString> typed = QStringLiteral("1234");
    QString archive;  // as VELMORA_ARCHIVE; empty: nothing is recorded
    // Counts over the whole test, not per run: run() does not reset it.
    int passwordAsked = 0;
    bool askedFromStdin = false;
    int stopSignal = 0;  // as a stop signal noted for the run
    QString out;
    QString err;
};

// Takes one change through the whole round: unit to file, file edited, compared, written, read
// back. The starting settings are kept in original, and at the end both the new file and the
// unit's memory must equal original with just the two edited values replaced, which also shows
// that nothing else moved.
TEST_F(CliTest, ReadShowSetWriteAndReadBackGivesExactlyTheChange)
{
    emulator::EmulatedUnit& unit = plug();
    const Settings original = unitSettings(unit);

    ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
    // The eight commands of a connection, then one more STATUS, which belongs to the check of the
    // password.
    EXPECT_EQ(Commands(unit.wireLog()), (Strings{"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58",
                                                 "READ 232/24", "STATUS", "MONITOR 0", "STATUS"}));
    EXPECT_EQ(fileSettings(file("unit.alm")), original);

    ASSERT_EQ(run({QStringLiteral("show"), file("unit.alm")}), ExitCode::kDone);
    EXPECT_EQ(out, SettingsText(original));

    // The edit goes into a copy, so unit.alm still holds the old values for the diff that follows.
    ASSERT_TRUE(QFile::copy(file("unit.alm"), file("edited.alm")));
    ASSERT_EQ(run({QStringLiteral("set"), file("edited.alm"), QStringLiteral("locks.unlock.a1_ms=1400"),
                   QStringLiteral("anti_theft.delay_s=45")}),
              ExitCode::kDone)
        << err.toStdString();

    // Differences are an exit code of their own, so a script can tell them from a failure. The
    // numbers 2 and 4 are those of the pages, and a page without a change is not printed. The old
    // values are taken from original, so the test does not fix the emulator's starting settings,
    // as long as they are not already 1400 and 45.
    ASSERT_EQ(run({QStringLiteral("diff"), file("unit.alm"), file("edited.alm")}), ExitCode::kDiffers);
    EXPECT_EQ(out, QStringLiteral("2 Zamki\n  Impulsy otwórz, A1: %1 ms → 1400 ms\n"
                                  "4 Przeciwkradzież\n  Czas zwłoki włączenia blokady: %2 sek. → 45 sek.\n")
                       .arg(original.number(u"locks.unlock.a1_ms"))
                       .arg(original.number(u"anti_theft.delay_s")));

    // The log still holds the earlier read; without clearing it the exact comparison below would
    // fail.
    unit.clearWireLog();
    ASSERT_EQ(run({QStringLiteral("write"), file("edited.alm")}), ExitCode::kDone) << err.toStdString();
    Strings expected = kConnect;
    // After the connection come two STATUS queries, the password's check and the query of the
    // unit's state, and only then the data, in two writes. The order matters: nothing is written
    // before both queries are answered.
    expected.insert(expected.end(), {"STATUS", "STATUS", "WRITE 55/34", "WRITE 55/34"});
    EXPECT_EQ(Commands(unit.wireLog()), expected);

    ASSERT_EQ(run({QStringLiteral("read"), file("back.alm")}), ExitCode::kDone);
    // The expected settings are built from the original and the two edits, not from the edited
    // file, so an error made by set would show here too.
    Settings changed = original;
    changed.set(u"locks.unlock.a1_ms", 1400);
    changed.set(u"anti_theft.delay_s", 45);
    EXPECT_EQ(fileSettings(file("back.alm")), changed);
    EXPECT_EQ(unitSettings(unit), changed);
}

// The file differs from the unit in one value. The run must print that change as write would make
// it, connect and read as usual, but send no WRITE and leave the memory as it was.
TEST_F(CliTest, DryRunPrintsTheChangesAndWritesNothing)
{
    emulator::EmulatedUnit& unit = plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("unit.alm"), QStringLiteral("locks.lock.a1_ms=1000")}), ExitCode::kDone);
    // A copy, since memory() gives access to the unit's own bytes; a reference would compare the
    // memory with itself at the end.
    const auto memory = unit.memory();
    unit.clearWireLog();

    ASSERT_EQ(run({QStringLiteral("write"), file("unit.alm"), QStringLiteral("--dry-run")}), ExitCode::kDone);
    // The old value can be taken from the unit after the run, because a dry run leaves it there.
    // The arrow goes from what the unit holds to what the file would put in its place.
    EXPECT_TRUE(out.contains(QStringLiteral("Impulsy zamknij, A1: %1 ms → 1000 ms")
                                 .arg(unitSettings(unit).number(u"locks.lock.a1_ms"))))
        << out.toStdString();
    // The leading colon leaves out the unit's name. One change takes the singular "zmiana"; two
    // are counted as "zmiany", as in the test of --all.
    EXPECT_TRUE(out.endsWith(QStringLiteral(": 1 zmiana, nic nie zapisano (--dry-run)\n"))) << out.toStdString();
    for (const std::string& command : Commands(unit.wireLog()))
        EXPECT_EQ(command.find("WRITE"), std::string::npos) << command;
    EXPECT_EQ(unit.memory(), memory);
}

// Three units start with the same settings, so one file makes the same two changes in each. Every
// unit is checked by its own memory, not only by the printed totals.
TEST_F(CliTest, AllProgramsEveryUnitPluggedIn)
{
    for (int i = 0; i < 3; ++i)
        plug();
    // With several units plugged in, a read must name one by --device; without it the run ends as
    // a usage error. Only write has --all here.
    ASSERT_EQ(run({QStringLiteral("--device"), QStringLiteral("emulated:1"), QStringLiteral("read"), file("a.alm")}),
              ExitCode::kDone)
        << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1600"),
                   QStringLiteral("codes.program=97531")}),
              ExitCode::kDone);

    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all")}), ExitCode::kDone)
        << err.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Zaprogramowano 3 z 3 central.\n"))) << out.toStdString();
    // One line a unit, each with its own count of changes: 3 units with 2 changes, the pulse and
    // the code.
    EXPECT_EQ(out.count(QStringLiteral(": zapisano, 2 zmiany\n")), 3) << out.toStdString();
    for (const auto& unit : units) {
        EXPECT_EQ(unitSettings(*unit).number(u"locks.lock.a1_ms"), 1600);
        EXPECT_EQ(unitSettings(*unit).code(u"codes.program"), QStringLiteral("97531"));
        EXPECT_EQ(Commands(unit->wireLog()).back(), "WRITE 55/34");
    }
    // The password was asked for once for all of them.
    EXPECT_EQ(passwordAsked, 2);
}

TEST_F(CliTest, RecordingAddsNothingOnTheWireAndDatesEntriesByTheRunsClock)
{
    for (int i = 0; i < 2; ++i)
        plug();
    ASSERT_EQ(run({QStringLiteral("--device"), QStringLiteral("emulated:1"), QStringLiteral("read"), file("a.alm")}),
              ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1600")}), ExitCode::kDone);
    // This first write brings both units to the file's settings. The two writes compared below
    // then start from the same memory, so a difference between their logs can only come from the
    // recording.
    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all")}), ExitCode::kDone);
    // The same write again, without an archive and with one: the units get the same reports.
    std::vector<Strings> without;
    // Cleared before each of the two writes, so that without and the later comparison hold one
    // run's commands each.
    for (const auto& unit : units)
        unit->clearWireLog();
    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all")}), ExitCode::kDone);
    for (const auto& unit : units)
        without.push_back(Commands(unit->wireLog()));
    for (const auto& unit : units)
        unit->clearWireLog();
    // From here on run() passes an archive. It stays set for the archive list below, which must
    // open the same database.
    archive = QStringLiteral("sqlite:") + file("archiwum.sqlite");
    // A date unlike the real one, so an entry dated by the system's clock would be noticed.
    time.setNow(QDateTime(QDate(2031, 5, 20), QTime(9, 30)));
    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all")}), ExitCode::kDone) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    // Compared unit by unit and in order: an extra query, or the same commands in another order,
    // would fail here.
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(Commands(units[i]->wireLog()), without[i]);

    // One entry a unit, dated by the run's clock.
    ASSERT_EQ(run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")}), ExitCode::kDone)
        << err.toStdString();
    const QJsonArray entries = QJsonDocument::fromJson(out.toUtf8()).array();
    ASSERT_EQ(entries.size(), 2) << out.toStdString();
    for (const QJsonValue& e : entries) {
        EXPECT_EQ(e.toObject().value(QStringLiteral("operation")).toString(), QStringLiteral("write"));
        // The entry's time is brought back to local time, the zone in which setNow() was given,
        // before its date is taken. Only the day is compared, since the clock moves on during a
        // run.
        const QDateTime when = QDateTime::fromString(e.toObject().value(QStringLiteral("time")).toString(), Qt::ISODate);
        EXPECT_EQ(when.toLocalTime().date(), QDate(2031, 5, 20));
    }
}

// A stop signal that comes while the unit is being read: the exchange finishes, nothing is
// saved, no temporary file stays, the read is recorded as the unit's, and the run ends with
// 128 + the signal.
TEST_F(CliTest, AStopSignalDuringTheReadSavesNothingAndRecordsTheRead)
{
    emulator::EmulatedUnit& unit = plug();
    archive = QStringLiteral("sqlite:") + file("archiwum.sqlite");
    // The signal is raised at the first of the five READ commands, so four are still to be sent
    // when it comes. Later READs set the same value again, which changes nothing.
    unit.onCommand = [this](int, const emulator::WireEntry& entry) {
        if (entry.command() == 0x81)  // CMD_READ
            stopSignal = 15;
    };
    // 128 + 15 = 143, the shell's way of reporting an end by signal 15.
    EXPECT_EQ(run({QStringLiteral("read"), file("r.alm")}), 128 + 15);
    // Taken off before the next run, as the callback would raise the signal again at any further
    // READ.
    unit.onCommand = nullptr;
    EXPECT_TRUE(err.contains(QStringLiteral("Przerwano (sygnał 15): pliku"))) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("r.alm")));
    // Temporary files start with a dot, and QDir leaves such names out unless Hidden is asked for;
    // without that flag the check would pass with the file still there.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".velmora-*")}, QDir::Files | QDir::Hidden), QStringList());
    // The connection's read ran to its end (every part of the memory asked for), and the
    // password's check after it.
    Strings asked = kConnect;
    // All eight commands of the connection and the password's STATUS are there, although the
    // signal came at the second command: the stop is acted on between steps and does not cut off
    // an exchange.
    asked.push_back("STATUS");
    EXPECT_EQ(Commands(unit.wireLog()), asked);
    // run() does not clear the signal, and the archive command must run without one.
    stopSignal = 0;
    ASSERT_EQ(run({QStringLiteral("archive"), QStringLiteral("list")}), ExitCode::kDone) << err.toStdString();
    // The entry says that the file was not saved, so the archive does not suggest a file that is
    // not there.
    EXPECT_TRUE(out.contains(QStringLiteral("pliku %1 nie zapisano").arg(QDir::toNativeSeparators(file("r.alm")))))
        << out.toStdString();
}

// A stop signal before Zapis: nothing goes onto the unit.
TEST_F(CliTest, AStopSignalBeforeZapisWritesNothing)
{
    emulator::EmulatedUnit& unit = plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1600")}), ExitCode::kDone);
    // A copy of the bytes from before the run, to compare with the live memory after it.
    const std::vector<std::uint8_t> before(unit.memory().begin(), unit.memory().end());
    unit.clearWireLog();
    // Set before the run starts, so the stop is already pending when the command first asks. The
    // expected code is 128 + 2 = 130.
    stopSignal = 2;
    EXPECT_EQ(run({QStringLiteral("write"), file("a.alm")}), 128 + 2);
    EXPECT_TRUE(err.contains(QStringLiteral("niczego nie zapisano do centrali"))) << err.toStdString();
    for (const std::string& command : Commands(unit.wireLog()))
        EXPECT_EQ(command.rfind("WRITE", 0), std::string::npos) << command;
    EXPECT_EQ(std::vector<std::uint8_t>(unit.memory().begin(), unit.memory().end()), before);
}

// Each way an entry ended, as archive list and archive show say it.
TEST_F(CliTest, TheArchiveSaysHowEachEntryEnded)
{
    archive = QStringLiteral("sqlite:") + file("archiwum.sqlite");
    // outcome is the text put into the entry; listed and shown are what archive list and archive
    // show must make of it together with the result.
    struct Case {
        archive::Result result;
        const char* outcome;
        const char* listed;
        const char* shown;
    };
    // The interrupted entry has an empty outcome, as no end was ever noted, so its whole text has
    // to come from the result. For the uncertain one, list has a single word while show also
    // explains what may have reached the unit.
    const Case cases[] = {
        {archive::Result::Finished, "Zapisano", "Zapisano", "Wynik: powodzenie: Zapisano"},
        {archive::Result::Failed, "Centrala nie odpowiada", "niepowodzenie: Centrala nie odpowiada",
         "Wynik: niepowodzenie: Centrala nie odpowiada"},
        {archive::Result::Uncertain, "Błąd zapisu do urządzenia", "niepewna: Błąd zapisu do urządzenia",
         "Wynik: niepewna (zapis przerwany w trakcie, centrala mogła przyjąć jego część): Błąd zapisu do urządzenia"},
        {archive::Result::Interrupted, "", "przerwana",
         "Wynik: przerwana (program nie odnotował końca operacji (zamknięty, brak zasilania))"},
    };
    std::vector<qint64> ids;
    {
        // The entries are added directly through the store, which can set any result without
        // staging it on a unit. The braces close the store before the command line opens the same
        // database file.
        QString error;
        std::unique_ptr<archive::Store> store =
            archive::Store::open({archive::Location::Kind::Sqlite, file("archiwum.sqlite"), {}}, nullptr, &error);
        ASSERT_TRUE(store) << error.toStdString();
        for (const Case& c : cases) {
            archive::Entry e;
            // The result's key serves as the uid, which gives each of the four entries a different
            // one.
            e.uid = archive::ResultKey(c.result);
            e.timeUtc = QDateTime(QDate(2026, 3, 12), QTime(9, 30), QTimeZone::utc());
            e.operation = archive::Operation::Write;
            e.result = c.result;
            e.succeeded = c.result == archive::Result::Finished;
            e.outcome = QString::fromUtf8(c.outcome);
            ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
            // The id is read after add(), which fills it in; ids keeps the order of cases, so
            // ids[i] belongs to cases[i].
            ids.push_back(e.id);
        }
    }
    ASSERT_EQ(run({QStringLiteral("archive"), QStringLiteral("list")}), ExitCode::kDone) << err.toStdString();
    // Kept aside, since the next run() clears out.
    const QString list = out;
    ASSERT_EQ(run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")}), ExitCode::kDone);
    const QJsonArray json = QJsonDocument::fromJson(out.toUtf8()).array();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(archive::ResultKey(c.result).toStdString());
        EXPECT_TRUE(list.contains(QString::fromUtf8(c.listed))) << list.toStdString();
        ASSERT_EQ(run({QStringLiteral("archive"), QStringLiteral("show"), QString::number(ids[i])}), ExitCode::kDone);
        // The line break is part of the expected text, so nothing may follow the outcome on that
        // line.
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.shown) + u'\n')) << out.toStdString();
        bool listed = false;
        // Looks for one object that has both the id and the result; finding them in two different
        // entries would not do. toInteger() is used because the ids are 64-bit.
        for (const QJsonValue& v : json)
            listed = listed || (v.toObject().value(QStringLiteral("id")).toInteger() == ids[i]
                                && v.toObject().value(QStringLiteral("result")).toString() == archive::ResultKey(c.result));
        EXPECT_TRUE(listed);
    }
}

// One row of the table of failures: arrange plugs in units and changes the fixture, then the
// command must end with exitCode and have says somewhere in err. says is a fragment, so the rest
// of a message may change without touching the table.
struct Failure {
    const char* name;
    std::function<void(CliTest&)> arrange;
    QStringList arguments;
    int exitCode;
    const char* says;
};

TEST_F(CliTest, EveryFailureHasItsMessageAndExitCode)
{
    auto withUnit = [](CliTest& t) { t.plug(); };
    // The rows without a unit that expect kUsage also fix an order: the command line is checked
    // before a unit is looked for, or they would end with kNoUnit. 0x81 is the read command, so
    // dropping its replies lets the first STATUS through and stops the connection at its first
    // READ.
    const Failure failures[] = {
        {"no unit", [](CliTest&) {}, {QStringLiteral("info")}, ExitCode::kNoUnit, "Nie znaleziono centrali"},
        {"unknown device", withUnit, {QStringLiteral("--device"), QStringLiteral("/dev/hidraw9"), QStringLiteral("info")},
         ExitCode::kNoUnit, "Pod /dev/hidraw9 nie ma centrali"},
        {"two units, none chosen",
         [](CliTest& t) {
             t.plug();
             t.plug();
         },
         {QStringLiteral("info")}, ExitCode::kUsage, "wybierz jedną opcją --device"},
        {"wrong password",
         [](CliTest& t) {
             t.plug();
             t.typed = QStringLiteral("4321");
         },
         {QStringLiteral("read"), QStringLiteral("x.alm")}, ExitCode::kRefused, "Hasło niepoprawne."},
        {"no password", [](CliTest& t) {
             t.plug();
             t.typed.reset();
         },
         {QStringLiteral("read"), QStringLiteral("x.alm")}, ExitCode::kUsage, "--password-stdin"},
        {"armed unit",
         [](CliTest& t) { t.plug().setArmed(true); },
         {QStringLiteral("read"), QStringLiteral("x.alm")}, ExitCode::kRefused, "uzbroj"},
        {"no answer",
         [](CliTest& t) { t.plug().dropRepliesTo(std::uint8_t{0x81}); },
         {QStringLiteral("info")}, ExitCode::kNoAnswer, "Błąd odczytu"},
        {"unreadable file", withUnit, {QStringLiteral("show"), QStringLiteral("/nonexistent/x.alm")}, ExitCode::kBadFile,
         "Nie można otworzyć pliku"},
        {"unknown command", [](CliTest&) {}, {QStringLiteral("flash")}, ExitCode::kUsage, "Nieznane polecenie \"flash\""},
        {"unknown option", [](CliTest&) {}, {QStringLiteral("list"), QStringLiteral("--force")}, ExitCode::kUsage,
         "Nieznana opcja \"--force\""},
        {"missing file", [](CliTest&) {}, {QStringLiteral("write")}, ExitCode::kUsage, "Podaj plik"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // Each row starts with no unit plugged in. The old backend goes first, so none is left
        // referring to the units destroyed on the next line.
        backend = std::make_unique<emulator::EmulatedBackend>();
        units.clear();
        // Two rows change typed, one to a wrong password and one to none; without this the rows
        // after them would inherit it.
        typed = QStringLiteral("1234");
        f.arrange(*this);
        QStringList arguments;
        // A bare x.alm is placed in the test's folder, so that a run never writes into the working
        // directory. A path that begins with a slash is passed as it stands, as /nonexistent/x.alm
        // must stay unreachable.
        for (const QString& a : f.arguments)
            arguments << (a.endsWith(QLatin1String(".alm")) && !a.startsWith(QLatin1Char('/')) ? file("x.alm") : a);
        EXPECT_EQ(run(arguments), f.exitCode) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(f.says))) << err.toStdString();
    }
}

// When the system's HID library does not start, plugging a unit in would not help: every way
// of looking for a unit says why none can be found, and the ordinary advice is left out.
TEST_F(CliTest, NoUnitCanBeLookedForWithoutTheHidLibraryAndSaysWhy)
{
    const QString why = QStringLiteral("Biblioteka HID nie działa: brak hid.dll, nie można szukać central.");
    // The ordinary backend comes first, to show that the advice to plug a unit in is normally
    // given; only then does its absence below mean anything.
    ASSERT_EQ(run({QStringLiteral("info")}), ExitCode::kNoUnit);
    EXPECT_EQ(err, QStringLiteral("Nie znaleziono centrali alarmowej. Podłącz centralę do USB.\n"));

    // An emulated backend with no units that also gives a reason why none can be found. It differs
    // from the ordinary empty backend in that reason alone.
    class WithoutHidLibrary : public emulator::EmulatedBackend {
    public:
        explicit WithoutHidLibrary(QString why) : why_(std::move(why)) {}
        QString unavailableReason() const override { return why_; }

    private:
        QString why_;
    };
    backend = std::make_unique<WithoutHidLibrary>(why);
    const QStringList commandLines[] = {
        {QStringLiteral("info")},
        {QStringLiteral("list")},
        {QStringLiteral("--device"), QStringLiteral("/dev/hidraw0"), QStringLiteral("info")},
    };
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run(arguments), ExitCode::kNoUnit);
        // Exactly once: the reason must be there, and must not be repeated by a second place that
        // reports the missing unit.
        EXPECT_EQ(err.count(why), 1) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Podłącz"))) << err.toStdString();
    }
}

// Every edit is refused with a message, and the file is compared byte by byte after the last of
// them, so a partly applied or rewritten file would be found.
TEST_F(CliTest, BadValuesForSetAreRefusedAndTheFileKept)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    QFile f(file("a.alm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed before the set runs and opened again after them, so that the second reading sees the
    // file then under that name and starts at its beginning.
    f.close();
    // In turn: a pulse of 5000 ms, an ID that does not exist, a word that is neither true nor
    // false, a letter in a code, and an ID without "=" and a value.
    for (const char* edit : {"locks.unlock.a1_ms=5000", "no.such=1", "arming.rearm=maybe", "codes.program=12a",
                             "anti_theft.authorisation"}) {
        EXPECT_EQ(run({QStringLiteral("set"), file("a.alm"), QString::fromLatin1(edit)}), ExitCode::kUsage) << edit;
        EXPECT_FALSE(err.isEmpty()) << edit;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The command turns on two switches only. The other values checked below were not given on the
// command line; they follow from the rules that the pages apply when such a switch is turned on.
TEST_F(CliTest, SetRunsThePagesRulesForSwitchesTurnedOn)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("anti_hijack.active=true"),
                   QStringLiteral("signals.turn.sequential=true")}),
              ExitCode::kDone)
        << err.toStdString();
    const Settings s = fileSettings(file("a.alm"));
    EXPECT_EQ(s.item(u"anti_hijack.authorisation"), 0);
    EXPECT_TRUE(s.isOn(u"anti_hijack.trigger.door_switch_1"));
    EXPECT_FALSE(s.isOn(u"anti_hijack.trigger.door_switch_2"));
    EXPECT_TRUE(s.isOn(u"signals.turn.short_detection_off"));
    EXPECT_EQ(s.item(u"signals.turn.sequence_output"), 1);
}

TEST_F(CliTest, ThePasswordIsNeverEchoedNorPrinted)
{
    plug();
    // A password that will be refused, since the error path is where a message might be tempted to
    // quote what was typed. The text is unusual enough not to occur in the output by chance.
    typed = QStringLiteral("secret-pw");
    EXPECT_EQ(run({QStringLiteral("--password-stdin"), QStringLiteral("read"), file("a.alm")}), ExitCode::kRefused);
    // The option reaches the callback as its argument; the fixture returns typed either way.
    EXPECT_TRUE(askedFromStdin);
    EXPECT_FALSE(out.contains(QStringLiteral("secret-pw")));
    EXPECT_FALSE(err.contains(QStringLiteral("secret-pw")));
}

// No unit is plugged in and none of the commands' arguments are given, so help must be answered
// before either is asked for. Help that was requested ends with kDone, while an empty command line
// is a usage error.
TEST_F(CliTest, EveryCommandHasItsHelp)
{
    for (const char* command :
         {"list", "info", "read", "write", "show", "diff", "set", "history", "remotes", "report", "archive"}) {
        EXPECT_EQ(run({QString::fromLatin1(command), QStringLiteral("--help")}), ExitCode::kDone) << command;
        EXPECT_TRUE(out.contains(QStringLiteral("velmora-cli [opcje] ") + QString::fromLatin1(command))) << command;
        EXPECT_TRUE(out.contains(QStringLiteral("Kody wyjścia"))) << command;
    }
    EXPECT_EQ(run({QStringLiteral("--help")}), ExitCode::kDone);
    EXPECT_EQ(run({}), ExitCode::kUsage);
}

TEST_F(CliTest, ListHistoryAndRemotesOfAUnit)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("list")}), ExitCode::kDone);
    // The whole output is compared, so the columns and the two spaces between them are fixed. The
    // first column is the name that --device takes.
    EXPECT_EQ(out, QStringLiteral("emulated:1  04d8:f3a1  KORVELA  Orvanta  V1.61\n"));

    ASSERT_EQ(run({QStringLiteral("remotes")}), ExitCode::kDone);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Piloty:\n  1. Data produkcji:"))) << out.toStdString();

    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--csv")}), ExitCode::kDone) << err.toStdString();
    // The text opens with a byte order mark, by which spreadsheets recognise UTF-8, and its
    // records end with CR LF. The "1;" after the heading shows that at least one event follows.
    EXPECT_TRUE(out.startsWith(QStringLiteral("\uFEFFLp.;Przybliżony czas;Rodzaj zdarzenia\r\n1;"))) << out.toStdString();
    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--json")}), ExitCode::kDone);
    EXPECT_TRUE(out.contains(QStringLiteral("\"events\""))) << out.toStdString();
}

// A report can be made from a file or straight from the unit with --unit. The PDF is known by its
// first five bytes only; its pages are not examined.
TEST_F(CliTest, ReportOfAFileAndOfTheUnit)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("report"), file("a.alm"), file("a.pdf")}), ExitCode::kDone) << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("report"), QStringLiteral("--unit"), file("u.pdf")}), ExitCode::kDone)
        << err.toStdString();
    for (const char* name : {"a.pdf", "u.pdf"}) {
        QFile pdf(file(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(pdf.read(5) == "%PDF-") << name;
    }
    EXPECT_EQ(run({QStringLiteral("report"), file("missing.alm"), file("m.pdf")}), ExitCode::kBadFile);
    // The input is read before the output is created, so a missing input leaves no empty PDF
    // behind.
    EXPECT_FALSE(QFile::exists(file("m.pdf")));
}

// Only 256 bytes are a settings file: a document, a PDF, a short or a long file is refused by
// every command that reads one, and neither the unit nor the file changes.
TEST_F(CliTest, EveryCommandRefusesAFileThatIsNotExactly256Bytes)
{
    emulator::EmulatedUnit& unit = plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("good.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("show"), file("good.alm"), QStringLiteral("--json")}), ExitCode::kDone);
    // Saved now, because it becomes the content of settings.json below and the next run clears
    // out.
    const QString json = out;
    QByteArray noise(300, '\0');
    // A fixed pattern and not random bytes, so that a failure can be repeated: the first bytes are
    // 11, 84 and 157. At 300 bytes it is refused for its length, whatever it holds.
    for (int k = 0; k < noise.size(); ++k)
        noise[k] = static_cast<char>((k * 73 + 11) & 0xFF);
    // 255 and 257 bytes sit on either side of the only accepted size. The JSON and the PDF are
    // files this program writes itself, which a user could easily pass by mistake.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.alm", QByteArray()},          {"short.alm", QByteArray(10, '\x55')},
        {"oneless.alm", QByteArray(255, 'a')}, {"onemore.alm", QByteArray(257, 'a')},
        {"noise.alm", noise},                 {"settings.json", json.toUtf8()},
        {"report.pdf", QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n%%EOF\n")},
    };
    const auto memory = unit.memory();
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const QString path = file(name);
        writeFile(path, content);
        // The bad file stands in each place where a command takes settings: as the only file, as
        // the second file of a diff, and against the unit.
        const QList<QStringList> commands = {
            {QStringLiteral("write"), path},
            {QStringLiteral("write"), path, QStringLiteral("--dry-run")},
            {QStringLiteral("show"), path},
            {QStringLiteral("diff"), file("good.alm"), path},
            {QStringLiteral("diff"), path, QStringLiteral("--unit")},
            {QStringLiteral("set"), path, QStringLiteral("locks.unlock.a1_ms=1000")},
            {QStringLiteral("report"), path, file("out.pdf")},
        };
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.join(u' ').toStdString());
            unit.clearWireLog();
            EXPECT_EQ(run(command), ExitCode::kBadFile) << out.toStdString();
            // Named with the system's separators, as every message names a file.
            EXPECT_TRUE(err.contains(QStringLiteral("Plik %1 nie jest plikiem ustawień alarmu: ma %2 bajt")
                                         .arg(QDir::toNativeSeparators(path))
                                         .arg(content.size())))
                << err.toStdString();
            // Only writes are ruled out; a command may have connected to the unit and read it
            // before it refused the file.
            for (const std::string& c : Commands(unit.wireLog()))
                EXPECT_EQ(c.find("WRITE"), std::string::npos) << c;
        }
        // Checked after all seven commands, and it matters most for set, which writes to the file
        // it is given.
        EXPECT_EQ(contentOf(path), content);
        EXPECT_FALSE(QFile::exists(file("out.pdf")));
    }
    EXPECT_EQ(unit.memory(), memory);
}

// A command line that must be refused and a fragment of the message that refuses it.
struct MisplacedOption {
    QStringList arguments;
    const char* says;
};

// An option that does not belong to its command is refused before anything happens, never
// ignored nor taken to mean something else.
TEST_F(CliTest, EachCommandRefusesTheOptionsThatAreNotItsOwn)
{
    for (int i = 0; i < 2; ++i)
        plug();
    ASSERT_EQ(run({QStringLiteral("--device"), QStringLiteral("emulated:1"), QStringLiteral("read"), file("a.alm")}),
              ExitCode::kDone);
    // b.alm is a copy of a.alm with one value changed, so if the refused write --all had gone
    // through, it would have had something to write.
    writeFile(file("b.alm"), contentOf(file("a.alm")));
    ASSERT_EQ(run({QStringLiteral("set"), file("b.alm"), QStringLiteral("locks.lock.a1_ms=1600")}), ExitCode::kDone);
    const QByteArray a = contentOf(file("a.alm"));
    const QByteArray b = contentOf(file("b.alm"));
    // Some rows are near misses in spelling. "--emulated=" with nothing after it is a known option
    // with an unknown version, while "--emulatedV1.30" and "--emulated:V1.30" are unknown options,
    // not --emulated with a value. "--emulated-state" is an option of its own that lacks its
    // value. The archive rows name the subcommand in their messages, because each has its own set
    // of options.
    const MisplacedOption cases[] = {
        {{QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1000"), QStringLiteral("--dry-run")},
         "Polecenie set nie przyjmuje opcji --dry-run."},
        {{QStringLiteral("read"), file("a.alm"), QStringLiteral("--dry-run")},
         "Polecenie read nie przyjmuje opcji --dry-run."},
        {{QStringLiteral("write"), file("b.alm"), QStringLiteral("--all"), QStringLiteral("--device"),
          QStringLiteral("emulated:1")},
         "Opcje --all i --device wykluczają się."},
        {{QStringLiteral("show"), file("a.alm"), QStringLiteral("--csv")}, "Polecenie show nie przyjmuje opcji --csv."},
        {{QStringLiteral("diff"), file("a.alm"), file("b.alm"), QStringLiteral("--json")},
         "Polecenie diff nie przyjmuje opcji --json."},
        {{QStringLiteral("list"), QStringLiteral("--device=emulated:1")}, "Polecenie list nie przyjmuje opcji --device."},
        {{QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1000"), QStringLiteral("--emulated")},
         "Polecenie set nie przyjmuje opcji --emulated."},
        {{QStringLiteral("history"), QStringLiteral("--json"), QStringLiteral("--csv")},
         "Opcje --json i --csv wykluczają się."},
        {{QStringLiteral("--emulated="), QStringLiteral("list")}, "Nieznana wersja centrali emulowanej \"\""},
        {{QStringLiteral("--emulated=V9.99"), QStringLiteral("list")}, "Nieznana wersja centrali emulowanej \"V9.99\""},
        {{QStringLiteral("--emulatedV1.30"), QStringLiteral("list")}, "Nieznana opcja \"--emulatedV1.30\"."},
        {{QStringLiteral("--emulated:V1.30"), QStringLiteral("list")}, "Nieznana opcja \"--emulated:V1.30\"."},
        {{QStringLiteral("list"), QStringLiteral("--emulated-state")}, "Opcja --emulated-state wymaga wartości."},
        {{QStringLiteral("info"), QStringLiteral("--device")}, "Opcja --device wymaga wartości."},
        {{QStringLiteral("read"), file("c.alm"), QStringLiteral("--archive")}, "Opcja --archive wymaga wartości."},
        {{QStringLiteral("show"), file("a.alm"), QStringLiteral("--archive=off")},
         "Polecenie show nie przyjmuje opcji --archive."},
        {{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--records")},
         "Polecenie archive list nie przyjmuje opcji --records."},
        {{QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--device=emulated:1")},
         "Polecenie archive show nie przyjmuje opcji --device."},
        {{QStringLiteral("archive"), QStringLiteral("export"), QStringLiteral("1"), file("c.alm"), QStringLiteral("--json")},
         "Polecenie archive export nie przyjmuje opcji --json."},
        {{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--from"), QStringLiteral("15.12.2026")},
         "Data \"15.12.2026\" opcji --from nie jest datą RRRR-MM-DD."},
        {{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--limit=0")},
         "Opcja --limit wymaga liczby dodatniej."},
        {{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--serial"), QStringLiteral("pilot")},
         "Numer seryjny \"pilot\" nie jest liczbą"},
        {{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("wszystko")},
         "Polecenie archive list nie przyjmuje argumentów."},
        {{QStringLiteral("archive"), QStringLiteral("porządki")}, "Nieznane polecenie archiwum \"porządki\"."},
        {{QStringLiteral("archive")}, "Podaj polecenie archiwum"},
        {{QStringLiteral("archive"), QStringLiteral("restore")}, "Podaj numer wpisu."},
    };
    for (const MisplacedOption& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Cleared for each row, so that the check for an empty log after the run tells about this
        // row alone.
        for (const auto& unit : units)
            unit->clearWireLog();
        EXPECT_EQ(run(c.arguments), ExitCode::kUsage);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
        // An empty out and an empty wire log show that the refusal comes before any work: not even
        // a STATUS is sent.
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        for (const auto& unit : units)
            EXPECT_TRUE(unit->wireLog().empty());
        EXPECT_EQ(contentOf(file("a.alm")), a);
        EXPECT_EQ(contentOf(file("b.alm")), b);
    }
    // The one question comes from the read that prepared a.alm; no refused command got as far as
    // asking.
    EXPECT_EQ(passwordAsked, 1);
    // What each command does take still works.
    EXPECT_EQ(run({QStringLiteral("--emulated=V1.30"), QStringLiteral("show"), file("a.alm"), QStringLiteral("--json")}),
              ExitCode::kDone)
        << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("history"), QStringLiteral("--device=emulated:2"), QStringLiteral("--csv")}),
              ExitCode::kDone)
        << err.toStdString();
}

#ifndef _WIN32
// Symbolic and hard links as Linux makes them.
TEST_F(CliTest, NoCommandWritesOverItsOwnInput)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    const QByteArray a = contentOf(file("a.alm"));
    // The same file under three names: its own, a symbolic link and a hard link. A comparison of
    // paths would miss the hard link, which is a name in its own right for the same data.
    ASSERT_TRUE(QFile::link(file("a.alm"), file("link.alm")));
    ASSERT_EQ(::link(QFile::encodeName(file("a.alm")).constData(), QFile::encodeName(file("hard.pdf")).constData()), 0);
    for (const char* output : {"a.alm", "link.alm", "hard.pdf"}) {
        SCOPED_TRACE(output);
        EXPECT_EQ(run({QStringLiteral("report"), file("a.alm"), file(output)}), ExitCode::kUsage);
        EXPECT_TRUE(err.contains(QStringLiteral("jest też plikiem wejściowym polecenia"))) << err.toStdString();
        EXPECT_EQ(contentOf(file("a.alm")), a);
    }
    // The link must still be a link, not a regular file put in its place.
    EXPECT_TRUE(QFileInfo(file("link.alm")).isSymLink());
}
#endif

#ifndef _WIN32
// FIFOs and device nodes are Linux's.
// A FIFO, a device node or a folder under the output's name stays what it is.
TEST_F(CliTest, AnOutputThatIsNotARegularFileIsRefusedAndKept)
{
    emulator::EmulatedUnit& unit = plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    // Opening a FIFO for writing waits until someone reads from it, so the command has to look at
    // what the name stands for before it opens it; otherwise the test would hang here.
    ASSERT_TRUE(testing::MakeFifo(file("fifo")));
    // A link to the device, which gives a device node without the rights needed to make one.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), file("null")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const char* output : {"fifo", "null", "folder"}) {
        SCOPED_TRACE(output);
        unit.clearWireLog();
        EXPECT_EQ(run({QStringLiteral("read"), file(output)}), ExitCode::kBadFile);
        EXPECT_TRUE(err.contains(QStringLiteral("nie jest zwykłym plikiem"))) << err.toStdString();
        EXPECT_TRUE(unit.wireLog().empty()) << "refused before the unit is asked";
        EXPECT_EQ(run({QStringLiteral("report"), file("a.alm"), file(output)}), ExitCode::kBadFile);
        EXPECT_TRUE(err.contains(QStringLiteral("nie jest zwykłym plikiem"))) << err.toStdString();
    }
    // Not only that something is still there: the FIFO must not have been replaced by a regular
    // file of the same name.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file("fifo")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(file("null")).isSymLink());
    EXPECT_TRUE(QFileInfo(file("folder")).isDir());
}
#endif

// As the window compares them: what the unit or the first file holds, beside the pages, which
// bring every value into its page's range.
TEST_F(CliTest, DiffAndDryRunListWhatThePagesBringIntoRange)
{
    emulator::EmulatedUnit& unit = plug();
    // A reference to the unit's live bytes: the assignments change the unit, and the same m shows
    // below what the write left there.
    auto& m = unit.memory();
    // The pulse is a 16-bit number in steps of 10 ms, low byte first: 20000 = 0x4E20 is stored as
    // 0x20, 0x4E and means 200000 ms.
    m[layout::kAuxPulse] = 20000 & 0xFF;  // 200000 ms; the page goes up to 99900
    m[layout::kAuxPulse + 1] = 20000 >> 8;
    m[layout::kArmingDelay] = 2;  // the page starts at 5 s
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    const QString listed = QStringLiteral("  Czas impulsu: 200000 ms → 99900 ms\n");
    const QString delay = QStringLiteral("  Czas zwłoki od uzbrojenia: 2 sek. → 5 sek.\n");

    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--dry-run")}), ExitCode::kDone);
    EXPECT_TRUE(out.contains(listed)) << out.toStdString();
    EXPECT_TRUE(out.contains(delay)) << out.toStdString();
    EXPECT_EQ(run({QStringLiteral("diff"), QStringLiteral("--unit"), file("a.alm")}), ExitCode::kDiffers);
    EXPECT_TRUE(out.contains(listed)) << out.toStdString();
    // A file that holds such values, as another program may have made it.
    DeviceImage held;
    // Taken from the raw memory and saved directly, so the file keeps 20000 and 2 as they are. It
    // has to be done before the write further down, which replaces both values in the unit.
    held.store(0, unit.memory());
    QString error;
    ASSERT_TRUE(SaveSettingsFile(file("held.alm"), held, &error));
    // A file compared with itself still differs: the first side is taken as it is held, the second
    // as the pages show it, so each value out of range appears as a change.
    EXPECT_EQ(run({QStringLiteral("diff"), file("held.alm"), file("held.alm")}), ExitCode::kDiffers);
    EXPECT_TRUE(out.contains(delay)) << out.toStdString();
    EXPECT_TRUE(out.contains(listed)) << out.toStdString();

    // Written, the unit holds what the pages showed, and nothing differs any more.
    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm")}), ExitCode::kDone) << err.toStdString();
    // The page's limit of 99900 ms in steps of 10 ms, put together from the low and the high byte.
    EXPECT_EQ(m[layout::kAuxPulse] | m[layout::kAuxPulse + 1] << 8, 9990);
    ASSERT_EQ(run({QStringLiteral("read"), file("b.alm")}), ExitCode::kDone);
    EXPECT_EQ(run({QStringLiteral("diff"), file("b.alm"), QStringLiteral("--unit")}), ExitCode::kDone);
    EXPECT_EQ(out, QStringLiteral("Bez zmian.\n"));
    ASSERT_EQ(run({QStringLiteral("set"), file("b.alm"), QStringLiteral("locks.lock.a1_ms=1600")}), ExitCode::kDone);
    EXPECT_EQ(run({QStringLiteral("diff"), QStringLiteral("--unit"), file("b.alm")}), ExitCode::kDiffers);
}

// set and apply list what they bring into range as diff does, and "Bez zmian." only when the
// file keeps every byte.
TEST_F(CliTest, SetAndApplyListEveryValueTheyBringIntoRange)
{
    const QString pulse = QStringLiteral("  Czas impulsu: 200000 ms → 99900 ms\n");
    const QString delay = QStringLiteral("  Czas zwłoki od uzbrojenia: 2 sek. → 5 sek.\n");
    const QString same = QStringLiteral("Bez zmian.\n");
    // A scenario byte the pages show as the first scenario, which Zapis writes as 0.
    const QString rewritten = QStringLiteral("Ustawienia bez zmian, ale plik zmieniono: 1 bajt zapisano tak, jak zapisuje "
                                             "je Zapis.\n");
    const QString a1 = QStringLiteral(" → 1600 ms\n");
    // The state of the file before the command: values the pages accept, two values beyond their
    // range, or a scenario byte that the pages show like 0 but do not write that way.
    enum class Held { InRange, OutOfRange, ScenarioOne };
    // a1Listed says whether the change of the lock pulse to 1600 ms must be printed; lines holds
    // the other texts expected. The two together also decide whether "Bez zmian" may appear.
    struct Case {
        const char* name;
        Held held;
        const char* edit;   // "json": the file's own show --json; otherwise set's ID=VALUE
        QStringList lines;  // lines the run must print
        bool a1Listed;
    };
    // Applying a file's own JSON edits nothing, so whatever those rows print comes from bringing
    // values into range or from rewriting the scenario byte. When another value changes as well,
    // the row with the scenario byte expects that change to be listed, not the sentence about
    // unchanged settings.
    const std::vector<Case> cases = {
        {"own json, out of range", Held::OutOfRange, "json", {pulse, delay}, false},
        {"set another value, out of range", Held::OutOfRange, "locks.lock.a1_ms=1600", {pulse, delay}, true},
        {"set the pulse itself", Held::OutOfRange, "locks.aux_pulse_ms=99900", {pulse, delay}, false},
        {"own json, in range", Held::InRange, "json", {same}, false},
        {"set another value, in range", Held::InRange, "locks.lock.a1_ms=1600", {}, true},
        {"set what the file holds, in range", Held::InRange, "locks.aux_pulse_ms=500", {same}, false},
        {"own json, scenario byte 1", Held::ScenarioOne, "json", {rewritten}, false},
        {"set another value, scenario byte 1", Held::ScenarioOne, "locks.lock.a1_ms=1600", {}, true},
    };
    emulator::EmulatedUnit& unit = plug();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image;
        image.store(0, unit.memory());
        // 50 steps of 10 ms are 500 ms, the very value that the row "set what the file holds" sets
        // again. The settings used here are kept twice, kCopyDistance apart, and both copies are
        // given the same value.
        image.setWord16(layout::kAuxPulse, 50);
        image.setWord16(layout::kAuxPulse + layout::kCopyDistance, 50);
        image.setByte(layout::kArmingDelay, 30);
        image.setByte(layout::kArmingDelay + layout::kCopyDistance, 30);
        image.setByte(layout::kRemoteScenario, c.held == Held::ScenarioOne ? 1 : 0);
        image.setByte(layout::kRemoteScenario + layout::kCopyDistance, c.held == Held::ScenarioOne ? 1 : 0);
        // Only the first copies go out of range, while the second stay at 50 and 30. The expected
        // lines start from 200000 ms and 2 s, so the first copy is the one that is shown.
        if (c.held == Held::OutOfRange) {
            image.setWord16(layout::kAuxPulse, 20000);
            image.setByte(layout::kArmingDelay, 2);
        }
        QString error;
        ASSERT_TRUE(SaveSettingsFile(file("f.alm"), image, &error)) << error.toStdString();
        const QByteArray was = contentOf(file("f.alm"));
        QStringList args = {QStringLiteral("set"), file("f.alm"), QString::fromLatin1(c.edit)};
        // The JSON is made from the same file just before it is applied, so it holds exactly what
        // show prints for that state.
        if (QLatin1String(c.edit) == QLatin1String("json")) {
            ASSERT_EQ(run({QStringLiteral("show"), file("f.alm"), QStringLiteral("--json")}), ExitCode::kDone);
            writeFile(file("f.json"), out.toUtf8());
            args = {QStringLiteral("apply"), file("f.alm"), file("f.json")};
        }
        ASSERT_EQ(run(args), ExitCode::kDone) << err.toStdString();
        for (const QString& line : c.lines)
            EXPECT_TRUE(out.contains(line)) << out.toStdString();
        EXPECT_EQ(out.contains(a1), c.a1Listed) << out.toStdString();
        const bool changed = contentOf(file("f.alm")) != was;
        // The file may stay as it was in one situation only: its values were in range and the lock
        // pulse was not edited. In the other two states its bytes change even without an edit.
        EXPECT_EQ(changed, c.held != Held::InRange || c.a1Listed);
        // The search is case-sensitive, so the sentence "Ustawienia bez zmian, ale plik zmieniono"
        // does not count as "Bez zmian": it is printed when the settings are the same but the
        // file's bytes are not.
        EXPECT_EQ(out.contains(QStringLiteral("Bez zmian")), !changed) << out.toStdString();
    }
}

// With both options the closing line counts units that were checked, and the word for programmed
// units must not appear at all. The logs also hold the earlier read, which does no harm, as only
// writes are looked for.
TEST_F(CliTest, AllWithDryRunProgramsNothingAndSaysSo)
{
    for (int i = 0; i < 2; ++i)
        plug();
    ASSERT_EQ(run({QStringLiteral("--device"), QStringLiteral("emulated:1"), QStringLiteral("read"), file("a.alm")}),
              ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1600")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all"), QStringLiteral("--dry-run")}),
              ExitCode::kDone);
    EXPECT_FALSE(out.contains(QStringLiteral("Zaprogramowano"))) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Sprawdzono 2 z 2 central, niczego nie zapisano (--dry-run).\n")))
        << out.toStdString();
    for (const auto& unit : units) {
        for (const std::string& c : Commands(unit->wireLog()))
            EXPECT_EQ(c.find("WRITE"), std::string::npos) << c;
    }
}

// The three forms of the history are checked against each other: the JSON rows give the expected
// text lines, and the first row gives the first CSV record. No event is fixed in the test, only
// that there is at least one.
TEST_F(CliTest, HistoryForScriptsHasIsoTimesAndListsOfEvents)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("history")}), ExitCode::kDone);
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());

    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--json")}), ExitCode::kDone);
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array();
    ASSERT_EQ(rows.size(), lines.size());
    // Down to the minute, without seconds or a zone, as in 2026-03-12T09:30.
    const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}$"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        EXPECT_EQ(row.value(QStringLiteral("number")).toInt(), i + 1);
        const QString time = row.value(QStringLiteral("time")).toString();
        EXPECT_TRUE(iso.match(time).hasMatch()) << time.toStdString();
        ASSERT_TRUE(row.value(QStringLiteral("events")).isArray());
        // The text line reads hh:mm   dd.mm.yyyy and the names joined by ", ".
        const QJsonArray events = row.value(QStringLiteral("events")).toArray();
        QStringList names;
        for (const QJsonValue& e : events)
            names << e.toString();
        // Cuts the ISO time by position: 2026-03-12T09:30 gives 09 and 30 from 11 and 14, 12 and
        // 03 from 8 and 5, and 2026 from the left, which makes "1.  09:30   12.03.2026" and the
        // names. The call with several arguments replaces its markers in one pass, so a percent
        // sign in a name cannot be taken for one.
        const QString expected = QStringLiteral("%1.  %2:%3   %4.%5.%6  %7")
                                     .arg(i + 1)
                                     .arg(time.mid(11, 2), time.mid(14, 2), time.mid(8, 2), time.mid(5, 2),
                                          time.left(4), names.join(QStringLiteral(", ")));
        EXPECT_EQ(lines[i], expected);
    }

    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--csv")}), ExitCode::kDone);
    const QByteArray csv = out.toUtf8();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Lp.;Przybliżony czas;Rodzaj zdarzenia\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.endsWith("\r\n"));
    // As many LF as CR LF means that no line ends with a bare LF.
    EXPECT_EQ(csv.count('\n'), csv.count("\r\n"));
    // Drops the byte order mark, which is one character in the QString although it takes three
    // bytes in UTF-8.
    const QStringList records = out.mid(1).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One more than the rows, for the heading.
    ASSERT_EQ(records.size(), rows.size() + 1);
    const QJsonObject first = rows[0].toObject();
    QStringList firstNames;
    for (const QJsonValue& e : first.value(QStringLiteral("events")).toArray())
        firstNames << e.toString();
    // The CSV has the same time with a space in place of the T, and the names joined by a comma,
    // which does not clash with the semicolon between the fields.
    EXPECT_EQ(records[1], QStringLiteral("1;%1;%2")
                              .arg(first.value(QStringLiteral("time")).toString().replace(u'T', u' '),
                                   firstNames.join(QStringLiteral(", "))));
}

#ifndef _WIN32
// File names as bytes are Linux's; Windows names are UTF-16.
TEST_F(CliTest, FileNamesAreTakenByteForByte)
{
    plug();
    // "ą" in ISO 8859-2 (0xB1) and a lone continuation byte: neither is UTF-8.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/klient-\xB1-\x80.alm";
    // The conversion has to be reversible for bytes that are not valid UTF-8. An ordinary decoding
    // would put a replacement character for both 0xB1 and 0x80, and the original name could not be
    // found again.
    const QString name = cli::ArgumentFromBytes(raw);
    EXPECT_EQ(cli::FileNameBytes(name), raw);
    ASSERT_EQ(run({QStringLiteral("read"), name}), ExitCode::kDone) << err.toStdString();
    struct stat st {};
    // Asks the system with the raw bytes, past Qt, so the name on the disk is checked and not Qt's
    // idea of it.
    ASSERT_EQ(::stat(raw.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 256);
    // Lists the folder by readdir for the same reason: d_name gives the bytes as stored.
    const auto names = [this] {
        std::vector<QByteArray> found;
        DIR* folder = opendir(QFile::encodeName(dir.path()).constData());
        while (const dirent* entry = readdir(folder)) {
            if (QByteArray(entry->d_name).startsWith("klient"))
                found.emplace_back(entry->d_name);
        }
        closedir(folder);
        return found;
    };
    // Exactly one name, so the file was not also created under a converted spelling.
    EXPECT_EQ(names(), std::vector<QByteArray>{raw.mid(raw.lastIndexOf('/') + 1)});
    EXPECT_EQ(run({QStringLiteral("show"), name}), ExitCode::kDone) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("report"), name, cli::ArgumentFromBytes(raw + ".pdf")}), ExitCode::kDone)
        << err.toStdString();
    EXPECT_EQ(::stat((raw + ".pdf").constData(), &st), 0);
    EXPECT_EQ(names().size(), 2u);
    // Names Qt cannot give back are removed here, so that the folder can be.
    ::unlink(raw.constData());
    ::unlink((raw + ".pdf").constData());
    // UTF-8 itself, every form of it, goes through unchanged.
    for (const QByteArray& bytes : {QByteArray("za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"), QByteArray("\xF0\x9F\x9A\x97"),
                                    QByteArray("\xED\xA0\x80"), QByteArray("\xC0\xAF"), QByteArray("\xF4\x90\x80\x80")})
        EXPECT_EQ(cli::FileNameBytes(cli::ArgumentFromBytes(bytes)), bytes) << bytes.toHex().toStdString();
}
#endif

// A write the unit took in part may have left any mixture of the old settings and the new: the
// run says that what the unit holds is not known and exits 5, and says nothing of the kind when
// nothing was written.
TEST_F(CliTest, AWriteThatStoppedPartWaySaysTheUnitsMemoryIsNotKnown)
{
    // arrange sets the fault. unitHoldsTheChange tells whether the new value got into the memory,
    // memoryUnknown whether the run must warn about it.
    struct Case {
        const char* name;
        std::function<void(emulator::EmulatedUnit&)> arrange;
        bool unitHoldsTheChange;
        bool memoryUnknown;
    };
    // Static, so the lambdas below can use it without capturing it.
    static constexpr auto kWrite = std::uint8_t{0x82};
    // In the first row the fault is armed when a WRITE arrives and hits the one after it. In the
    // second the unit stores the data and only its answer is lost. In the third, command 10 of a
    // write is the second STATUS after the eight of the connection, the last query before the
    // data, so nothing has been written yet.
    const Case cases[] = {
        {"the second write fails",
         [](emulator::EmulatedUnit& unit) {
             unit.onCommand = [&unit](int, const emulator::WireEntry& e) {
                 if (e.command() == kWrite)
                     unit.setFailingWrites(1);
             };
         },
         true, true},
        {"the first write is not answered", [](emulator::EmulatedUnit& unit) { unit.dropRepliesTo(kWrite); }, true,
         true},
        {"the state query is not answered", [](emulator::EmulatedUnit& unit) { unit.dropReplyToNth(10); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for each row, since a fault set on the old one could still be waiting.
        backend = std::make_unique<emulator::EmulatedBackend>();
        units.clear();
        emulator::EmulatedUnit& unit = plug();
        // The pulse is kept in steps of 200 ms: 7 is 1400 ms, and the 1200 ms set below is 6.
        unit.memory()[layout::kUnlockPulses] = 7;  // 1400 ms
        ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
        ASSERT_EQ(run({QStringLiteral("set"), file("unit.alm"), QStringLiteral("locks.unlock.a1_ms=1200")}),
                  ExitCode::kDone);
        // Only after the read and the set, so that the fault falls into the write and command 10
        // is counted within it.
        c.arrange(unit);
        EXPECT_EQ(run({QStringLiteral("write"), file("unit.alm")}), ExitCode::kNoAnswer);
        unit.onCommand = nullptr;
        // 6 if the first write got through, even though the run failed; 7 if it stopped before
        // writing.
        EXPECT_EQ(unit.memory()[layout::kUnlockPulses], c.unitHoldsTheChange ? 6 : 7);
        EXPECT_TRUE(err.contains(QStringLiteral("Błąd zapisu do urządzenia"))) << err.toStdString();
        const QString unknown = QStringLiteral("Zapis nie został dokończony: nie wiadomo, co centrala ma teraz "
                                               "zapisane. Odczytaj centralę (velmora-cli read PLIK.alm), aby to "
                                               "sprawdzić.\n");
        // All three runs report a write error with the same exit code. The warning is what tells
        // them apart, and it must be absent when the unit surely holds its old settings.
        EXPECT_EQ(err.contains(unknown), c.memoryUnknown) << err.toStdString();
    }
}

}  // namespace
}  // namespace velmora::testing
