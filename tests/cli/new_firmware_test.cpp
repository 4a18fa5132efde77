// One more firmware, made known for these tests only: V1.70 keeps the ignition-lock delay and
// the arming delay at 160 and 161 instead of 86 and 87, and writes them as a block of their own.
// Settings files stay at the layout every file was written at; the unit is read and written
// at its own.
#include "support/fictitious_firmware.h"
#include "cli/cli.h"
#include "cli/cli_emulation.h"
#include "cli/cli_options.h"
#include "access/password_scrambler.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/firmware_layout.h"
#include "emulator/firmware_models.h"
#include "emulator/unit_state_file.h"
#include "platform/manual_time_source.h"
#include "settings/device_image.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "support/wire_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;
using cli::ExitCode;

using v170::kArmingAt;
using v170::kClientProfile;
using v170::kIgnitionAt;
using v170::kUnitLayout;
using v170::kUnitModel;
constexpr std::size_t kFileIgnitionAt = 86;  // where every file keeps them
constexpr std::size_t kFileArmingAt = 87;

// The five reads cover the 256 bytes of memory end to end: 4 x 58 = 232, then 24 more from 232.
// The runs below that talk to a unit build their expected log on this list, so a change in how a
// connection is opened shows up here first.
const Strings kConnect = {"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24",
                          "STATUS", "MONITOR 0"};

// Common ground for the tests: a temporary directory for the files, a backend to plug units into,
// and the V1.70 rows registered for the life of the fixture. The tests act through command lines
// and then compare file bytes, unit memory and the wire log.
class NewFirmware : public ::testing::Test {
public:
    NewFirmware()
    {
        time.setAutoAdvance(true);
        // The password file holds the same 1234 that the prompt callbacks below answer with. It
        // lies in the directory that is handed to the command line, so the two have to change
        // together.
        QFile password(dir.filePath(QStringLiteral("Tarnopas.bin")));
        EXPECT_TRUE(password.open(QIODevice::WriteOnly));
        password.write(ScramblePassword(QByteArrayLiteral("1234")));
    }

    // Runs one command line against whatever unit is plugged into the fixture's backend. Output is
    // cleared first, so out and err describe the latest run. The streams are local: they are
    // destroyed, and so flushed, before the caller looks at the strings.
    int run(const QStringList& arguments)
    {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        cli::CliEnvironment env{*backend, time, o, e, dir.path() + QLatin1Char('/'),
                                [](bool) { return std::optional<QString>(QStringLiteral("1234")); }};
        return cli::RunCli(arguments, env);
    }

    // As velmora-cli's main runs a command line with --emulated: the unit made for the run.
    int runEmulated(const QStringList& arguments)
    {
        out.clear();
        err.clear();
        cli::Arguments parsed;
        QString error;
        // The command line is parsed here just for its emulation options, since the unit has to
        // exist before the run starts. A failure here or in start returns before a stream is
        // attached to err, so the message can be assigned straight to the string.
        if (!cli::ParseArguments(arguments, &parsed, &error)) {
            err = error;
            return cli::kUsage;
        }
        const auto emulated = cli::EmulatedRun::start(parsed.emulation, time, &error);
        if (!emulated) {
            err = error;
            return cli::kBadFile;
        }
        QTextStream o(&out), e(&err);
        cli::CliEnvironment env{emulated->backend(), time, o, e, dir.path() + QLatin1Char('/'),
                                [](bool) { return std::optional<QString>(QStringLiteral("1234")); },
                                parsed.emulation.stateFile};
        // RunCli gets the whole argument list again, emulation options included. finish comes
        // after it and is checked whatever the exit code, but the code returned is still that of
        // the run.
        const int code = cli::RunCli(arguments, env);
        EXPECT_TRUE(emulated->finish(&error)) << error.toStdString();
        return code;
    }

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // EXPECT rather than ASSERT, because a function that returns a value cannot hold a fatal
    // assertion. A file that fails to load is reported with its path and the test goes on.
    static DeviceImage imageOf(const QString& path)
    {
        DeviceImage image;
        EXPECT_EQ(LoadSettingsFile(path, image).outcome, LoadOutcome::Loaded) << path.toStdString();
        return image;
    }
    // The version chooses the layout the bytes are read by: V1.61 for an image from a file, V1.70
    // for one from the unit's memory. Both kinds end up as Settings in the same form, which is
    // what lets a file and a unit be compared although their bytes differ.
    static Settings decoded(const DeviceImage& image, const char* version)
    {
        MemoryMap map;
        EXPECT_TRUE(map.select(version));
        return AsPagesShow(DecodeSettings(image, map));
    }
    static DeviceImage imageOf(const std::array<std::uint8_t, 256>& memory)
    {
        DeviceImage image;
        image.store(0, memory);
        return image;
    }

    // Declared ahead of the backend and the unit: members are built in this order and destroyed in
    // reverse, so both V1.70 rows are in place before a unit is made and outlive it.
    const ScopedFirmwareProfileForTest clientRow{kClientProfile};
    const emulator::ScopedFirmwareModelForTest unitRow{kUnitModel};
    QTemporaryDir dir;
    ManualTimeSource time;
    std::unique_ptr<emulator::EmulatedBackend> backend = std::make_unique<emulator::EmulatedBackend>();
    std::unique_ptr<emulator::EmulatedUnit> unit;
    QString out;
    QString err;
};

TEST_F(NewFirmware, TheUnitKeepsItsMemoryAtItsOwnLayout)
{
    emulator::EmulatedUnit made(time, QStringLiteral("V1.70"));
    // Addresses are compared, so the unit must use the registered layout itself and not an equal
    // copy.
    EXPECT_EQ(&made.layout(), &kUnitLayout);
    EXPECT_EQ(made.memory()[kIgnitionAt], 10);
    EXPECT_EQ(made.memory()[kArmingAt], 30);
    EXPECT_EQ(made.memory()[kFileIgnitionAt], 0xFF) << "nothing of V1.70's there";
    EXPECT_EQ(made.memory()[kFileArmingAt], 0xFF);
    EXPECT_EQ(emulator::LayoutName(made.layout()), QStringLiteral("V1.70"));
    // The older firmware keep theirs.
    EXPECT_EQ(&emulator::EmulatedUnit::layoutFor(QStringLiteral("V1.61")), &emulator::kLayoutV130);
    EXPECT_EQ(&emulator::EmulatedUnit::layoutFor(QStringLiteral("V1.00")), &emulator::kLayoutV100);
}

TEST_F(NewFirmware, FilesStayAtTheFileLayoutAndTheUnitIsWrittenAtItsOwn)
{
    unit = std::make_unique<emulator::EmulatedUnit>(time, QStringLiteral("V1.70"));
    backend->plug(*unit);
    // Taken before the first run, as the baseline for the file, for the printed text and for the
    // later write.
    const Settings held = decoded(imageOf(unit->memory()), "V1.70");
    ASSERT_EQ(held.number(u"locks.lock_after_ignition_s"), 10);
    ASSERT_EQ(held.number(u"arming.delay_s"), 30);

    ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
    // Reading adds one STATUS to the connection and no further READ: the file is filled from the
    // memory fetched while connecting.
    Strings expected = kConnect;
    expected.push_back("STATUS");
    EXPECT_EQ(Commands(unit->wireLog()), expected);
    const DeviceImage read = imageOf(file("unit.alm"));
    // The value moved on its way to the file: 10 stands at 160 in the unit and at 86 here.
    EXPECT_EQ(read.byte(kFileIgnitionAt), 10);
    EXPECT_EQ(read.byte(kFileArmingAt), 30);
    EXPECT_EQ(decoded(read, "V1.61"), held) << "the file holds what the unit does, at the file's layout";

    ASSERT_EQ(run({QStringLiteral("show"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
    EXPECT_EQ(out, SettingsText(held));

    ASSERT_EQ(run({QStringLiteral("set"), file("unit.alm"), QStringLiteral("locks.lock_after_ignition_s=20"),
                   QStringLiteral("arming.delay_s=45")}),
              ExitCode::kDone)
        << err.toStdString();
    const DeviceImage edited = imageOf(file("unit.alm"));
    EXPECT_EQ(edited.byte(kFileIgnitionAt), 20);
    EXPECT_EQ(edited.byte(kFileArmingAt), 45);
    EXPECT_EQ(edited.byte(kIgnitionAt), read.byte(kIgnitionAt)) << "set moves nothing to V1.70's place";
    EXPECT_EQ(edited.byte(kArmingAt), read.byte(kArmingAt));

    // The log is emptied so that it holds the coming write alone, and the memory is copied to
    // compare the untouched bytes afterwards.
    unit->clearWireLog();
    const auto before = unit->memory();
    ASSERT_EQ(run({QStringLiteral("write"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
    expected = kConnect;
    // Each entry is start/length: 55/34 covers 55 to 88, and 160/2 is the block of V1.70's own
    // with the two delays. Both blocks go out in order, then both once more.
    expected.insert(expected.end(),
                    {"STATUS", "STATUS", "WRITE 55/34", "WRITE 160/2", "WRITE 55/34", "WRITE 160/2"});
    EXPECT_EQ(Commands(unit->wireLog()), expected);
    EXPECT_EQ(unit->memory()[kIgnitionAt], 20);
    EXPECT_EQ(unit->memory()[kArmingAt], 45);
    // Bytes 86 and 87 lie inside the written block 55 to 88, so they are sent too. They must carry
    // what the unit already held, not the 20 and 45 that the file keeps there.
    EXPECT_EQ(unit->memory()[kFileIgnitionAt], before[kFileIgnitionAt]) << "the file's place is nothing to V1.70";
    EXPECT_EQ(unit->memory()[kFileArmingAt], before[kFileArmingAt]);
    // The baseline with two values altered: equality shows that the write changed no other decoded
    // setting.
    Settings changed = held;
    changed.set(u"locks.lock_after_ignition_s", 20);
    changed.set(u"arming.delay_s", 45);
    EXPECT_EQ(decoded(imageOf(unit->memory()), "V1.70"), changed);

    ASSERT_EQ(run({QStringLiteral("read"), file("back.alm")}), ExitCode::kDone) << err.toStdString();
    EXPECT_EQ(decoded(imageOf(file("back.alm")), "V1.61"), changed);
}

TEST_F(NewFirmware, TheCommandLineEmulatesIt)
{
    const QString state = file("unit.json");
    // Both emulated runs name the same state file, which carries the unit from the read to the
    // write, as a new unit object is made for each run.
    const QStringList emulated = {QStringLiteral("--emulated=V1.70"), QStringLiteral("--emulated-state"), state};
    ASSERT_EQ(runEmulated(emulated + QStringList{QStringLiteral("read"), file("a.alm")}), ExitCode::kDone)
        << err.toStdString();
    const DeviceImage read = imageOf(file("a.alm"));
    EXPECT_EQ(read.byte(kFileIgnitionAt), 10);
    EXPECT_EQ(read.byte(kFileArmingAt), 30);

    // No unit is plugged in for show and set here; they work on the file alone.
    ASSERT_EQ(run({QStringLiteral("show"), file("a.alm")}), ExitCode::kDone) << err.toStdString();
    EXPECT_EQ(out, SettingsText(decoded(read, "V1.61")));

    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("arming.delay_s=50")}), ExitCode::kDone)
        << err.toStdString();
    ASSERT_EQ(runEmulated(emulated + QStringList{QStringLiteral("write"), file("a.alm")}), ExitCode::kDone)
        << err.toStdString();

    QFile saved(state);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto kept = emulator::ReadUnitState(saved.readAll(), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->unit.firmwareVersion, QStringLiteral("V1.70"));
    EXPECT_EQ(kept->unit.memoryLayout, QStringLiteral("V1.70"));
    EXPECT_EQ(kept->unit.memory[kArmingAt], 50);
    EXPECT_EQ(kept->unit.memory[kIgnitionAt], 10);
    // The file had 50 at 87, yet the unit's byte there is still 0xFF: the value went to 161
    // instead.
    EXPECT_EQ(kept->unit.memory[kFileArmingAt], 0xFF);

    EXPECT_TRUE(cli::EmulatedVersions().contains(QStringLiteral("V1.70")));
    EXPECT_TRUE(cli::OptionsHelp().contains(QStringLiteral("WERSJA: V1.00, V1.30, V1.60, V1.61 albo V1.70 (domyślnie)")))
        << cli::OptionsHelp().toStdString();
}

// An archive entry keeps the unit's memory as it was; exported, it is a file like any other.
TEST_F(NewFirmware, AnExportedEntryIsAtTheFileLayout)
{
    unit = std::make_unique<emulator::EmulatedUnit>(time, QStringLiteral("V1.70"));
    backend->plug(*unit);
    // The database lies in the temporary directory, so it starts empty and the entry made by the
    // read is number 1.
    const QString archive = QStringLiteral("sqlite:") + file("archiwum.db");
    ASSERT_EQ(run({QStringLiteral("--archive"), archive, QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone)
        << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("--archive"), archive, QStringLiteral("archive"), QStringLiteral("export"),
                   QStringLiteral("1"), file("entry.alm")}),
              ExitCode::kDone)
        << err.toStdString();
    const DeviceImage exported = imageOf(file("entry.alm"));
    EXPECT_EQ(exported.byte(kFileIgnitionAt), 10);
    EXPECT_EQ(exported.byte(kFileArmingAt), 30);
    EXPECT_EQ(decoded(exported, "V1.61"), decoded(imageOf(unit->memory()), "V1.70"));
}

// An entry keeps the memory at its unit's layout: restored onto a unit of another layout it is
// refused before anything is written, in the window's words; onto one of its own it goes.
TEST_F(NewFirmware, AnEntryIsRestoredOnlyOntoAUnitOfItsLayout)
{
    unit = std::make_unique<emulator::EmulatedUnit>(time, QStringLiteral("V1.70"));
    backend->plug(*unit);
    const QString archive = QStringLiteral("sqlite:") + file("archiwum.db");
    ASSERT_EQ(run({QStringLiteral("--archive"), archive, QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone)
        << err.toStdString();
    backend->unplug(*unit);

    auto older = std::make_unique<emulator::EmulatedUnit>(time, QStringLiteral("V1.61"));
    backend->plug(*older);
    // A copy, so that the memory after the refusal can be compared with what it was before.
    const std::array<std::uint8_t, 256> held = older->memory();
    older->clearWireLog();
    const QStringList restore = {QStringLiteral("--archive"), archive, QStringLiteral("archive"),
                                 QStringLiteral("restore"), QStringLiteral("1")};
    EXPECT_EQ(run(restore), ExitCode::kRefused) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Wpis pochodzi z centrali z oprogramowaniem V1.70"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("(oprogramowanie V1.61)"))) << err.toStdString();
    // rfind from position 0 tests for a prefix: "WRITE 55/34" gives 0 and fails, "READ 0/58" gives
    // npos and passes. Connecting may read the unit, but nothing may be written.
    for (const std::string& command : Commands(older->wireLog()))
        EXPECT_EQ(command.rfind("WRITE", 0), std::string::npos) << command;
    EXPECT_EQ(older->memory(), held);
    // This unit is local to the test while the backend belongs to the fixture, so it is taken out
    // before it is destroyed. It also leaves the V1.70 unit as the one the next restore meets.
    backend->unplug(*older);

    backend->plug(*unit);
    EXPECT_EQ(run(restore), ExitCode::kDone) << err.toStdString();
}

// The table's file layout is a row of its own: a newer firmware does not take it over.
TEST_F(NewFirmware, IsNewestButNotTheFileLayout)
{
    // The fixture's extra row moves the newest version to V1.70, for the client's table and the
    // emulator's alike, while the file layout remains V1.61. Were it to follow the newest, the
    // delays in existing files would be looked for at 160 and 161.
    EXPECT_EQ(NewestFirmware().version, "V1.70");
    EXPECT_EQ(SettingsFileFirmware().version, "V1.61");
    EXPECT_EQ(emulator::NewestFirmwareVersion(), QStringLiteral("V1.70"));
}

}  // namespace
}  // namespace velmora::testing
