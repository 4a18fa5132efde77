// velmora-cli against emulated units: what it prints, how it exits, what the units received.
#include "access/password_scrambler.h"
#include "cli/cli.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/firmware_layout.h"
#include "platform/manual_time_source.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "support/wire_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace velmora::testing {
namespace {

namespace layout = emulator::layout;
using Strings = std::vector<std::string>;
using cli::ExitCode;

const Strings kConnect = {"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24",
                          "STATUS", "MONITOR 0"};

class CliTest : public ::testing::Test {
public:
    CliTest()
    {
        time.setAutoAdvance(true);
        QFile password(dir.filePath(QStringLiteral("Tarnopas.bin")));
        EXPECT_TRUE(password.open(QIODevice::WriteOnly));
        password.write(ScramblePassword(QByteArrayLiteral("1234")));
    }

    emulator::EmulatedUnit& plug(const QString& version = QStringLiteral("V1.61"))
    {
        units.push_back(std::make_unique<emulator::EmulatedUnit>(time, version));
        backend->plug(*units.back());
        return *units.back();
    }

    int run(const QStringList& arguments)
    {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        cli::CliEnvironment env{*backend, time, o, e, dir.path() + QLatin1Char('/'),
                                [this](bool fromStdin) {
                                    ++passwordAsked;
                                    askedFromStdin = fromStdin;
                                    return typed;
                                }};
        return cli::RunCli(arguments, env);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    Settings fileSettings(const QString& path) const
    {
        DeviceImage image;
        EXPECT_EQ(LoadSettingsFile(path, image).outcome, LoadOutcome::Loaded);
        MemoryMap map;
        map.select("V1.61");
        return AsPagesShow(DecodeSettings(image, map));
    }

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
    std::vector<std::unique_ptr<emulator::EmulatedUnit>> units;
    std::optional<QString> typed = QStringLiteral("1234");
    int passwordAsked = 0;
    bool askedFromStdin = false;
    QString out;
    QString err;
};

TEST_F(CliTest, ReadShowSetWriteAndReadBackGivesExactlyTheChange)
{
    emulator::EmulatedUnit& unit = plug();
    const Settings original = unitSettings(unit);

    ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone) << err.toStdString();
    EXPECT_EQ(Commands(unit.wireLog()), (Strings{"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58",
                                                 "READ 232/24", "STATUS", "MONITOR 0", "STATUS"}));
    EXPECT_EQ(fileSettings(file("unit.alm")), original);

    ASSERT_EQ(run({QStringLiteral("show"), file("unit.alm")}), ExitCode::kDone);
    EXPECT_EQ(out, SettingsText(original));

    ASSERT_TRUE(QFile::copy(file("unit.alm"), file("edited.alm")));
    ASSERT_EQ(run({QStringLiteral("set"), file("edited.alm"), QStringLiteral("locks.unlock.a1_ms=1400"),
                   QStringLiteral("anti_theft.delay_s=45")}),
              ExitCode::kDone)
        << err.toStdString();

    ASSERT_EQ(run({QStringLiteral("diff"), file("unit.alm"), file("edited.alm")}), ExitCode::kDone);
    EXPECT_EQ(out, QStringLiteral("2 Zamki\n  Impulsy otwórz, A1: %1 ms → 1400 ms\n"
                                  "4 Przeciwkradzież\n  Czas zwłoki włączenia blokady: %2 sek. → 45 sek.\n")
                       .arg(original.number(u"locks.unlock.a1_ms"))
                       .arg(original.number(u"anti_theft.delay_s")));

    unit.clearWireLog();
    ASSERT_EQ(run({QStringLiteral("write"), file("edited.alm")}), ExitCode::kDone) << err.toStdString();
    Strings expected = kConnect;
    expected.insert(expected.end(), {"STATUS", "STATUS", "WRITE 55/34", "WRITE 55/34"});
    EXPECT_EQ(Commands(unit.wireLog()), expected);

    ASSERT_EQ(run({QStringLiteral("read"), file("back.alm")}), ExitCode::kDone);
    Settings changed = original;
    changed.set(u"locks.unlock.a1_ms", 1400);
    changed.set(u"anti_theft.delay_s", 45);
    EXPECT_EQ(fileSettings(file("back.alm")), changed);
    EXPECT_EQ(unitSettings(unit), changed);
}

TEST_F(CliTest, DryRunPrintsTheChangesAndWritesNothing)
{
    emulator::EmulatedUnit& unit = plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("unit.alm")}), ExitCode::kDone);
    ASSERT_EQ(run({QStringLiteral("set"), file("unit.alm"), QStringLiteral("locks.lock.a1_ms=1000")}), ExitCode::kDone);
    const auto memory = unit.memory();
    unit.clearWireLog();

    ASSERT_EQ(run({QStringLiteral("write"), file("unit.alm"), QStringLiteral("--dry-run")}), ExitCode::kDone);
    EXPECT_TRUE(out.contains(QStringLiteral("Impulsy zamknij, A1: %1 ms → 1000 ms")
                                 .arg(unitSettings(unit).number(u"locks.lock.a1_ms"))))
        << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral(": 1 zmiana, nic nie zapisano (--dry-run)\n"))) << out.toStdString();
    for (const std::string& command : Commands(unit.wireLog()))
        EXPECT_EQ(command.find("WRITE"), std::string::npos) << command;
    EXPECT_EQ(unit.memory(), memory);
}

TEST_F(CliTest, AllProgramsEveryUnitPluggedIn)
{
    for (int i = 0; i < 3; ++i)
        plug();
    ASSERT_EQ(run({QStringLiteral("--device"), QStringLiteral("emulated:1"), QStringLiteral("read"), file("a.alm")}),
              ExitCode::kDone)
        << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("set"), file("a.alm"), QStringLiteral("locks.lock.a1_ms=1600"),
                   QStringLiteral("codes.program=97531")}),
              ExitCode::kDone);

    ASSERT_EQ(run({QStringLiteral("write"), file("a.alm"), QStringLiteral("--all")}), ExitCode::kDone)
        << err.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Zaprogramowano 3 z 3 central.\n"))) << out.toStdString();
    EXPECT_EQ(out.count(QStringLiteral(": zapisano, 2 zmiany\n")), 3) << out.toStdString();
    for (const auto& unit : units) {
        EXPECT_EQ(unitSettings(*unit).number(u"locks.lock.a1_ms"), 1600);
        EXPECT_EQ(unitSettings(*unit).code(u"codes.program"), QStringLiteral("97531"));
        EXPECT_EQ(Commands(unit->wireLog()).back(), "WRITE 55/34");
    }
    // The password was asked for once for all of them.
    EXPECT_EQ(passwordAsked, 2);
}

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
        backend = std::make_unique<emulator::EmulatedBackend>();
        units.clear();
        typed = QStringLiteral("1234");
        f.arrange(*this);
        QStringList arguments;
        for (const QString& a : f.arguments)
            arguments << (a.endsWith(QLatin1String(".alm")) && !a.startsWith(QLatin1Char('/')) ? file("x.alm") : a);
        EXPECT_EQ(run(arguments), f.exitCode) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(f.says))) << err.toStdString();
    }
}

TEST_F(CliTest, BadValuesForSetAreRefusedAndTheFileKept)
{
    plug();
    ASSERT_EQ(run({QStringLiteral("read"), file("a.alm")}), ExitCode::kDone);
    QFile f(file("a.alm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    for (const char* edit : {"locks.unlock.a1_ms=5000", "no.such=1", "arming.rearm=maybe", "codes.program=12a",
                             "anti_theft.authorisation"}) {
        EXPECT_EQ(run({QStringLiteral("set"), file("a.alm"), QString::fromLatin1(edit)}), ExitCode::kUsage) << edit;
        EXPECT_FALSE(err.isEmpty()) << edit;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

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
    typed = QStringLiteral("secret-pw");
    EXPECT_EQ(run({QStringLiteral("--password-stdin"), QStringLiteral("read"), file("a.alm")}), ExitCode::kRefused);
    EXPECT_TRUE(askedFromStdin);
    EXPECT_FALSE(out.contains(QStringLiteral("secret-pw")));
    EXPECT_FALSE(err.contains(QStringLiteral("secret-pw")));
}

TEST_F(CliTest, EveryCommandHasItsHelp)
{
    for (const char* command :
         {"list", "info", "read", "write", "show", "diff", "set", "history", "remotes", "report"}) {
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
    EXPECT_EQ(out, QStringLiteral("emulated:1  04d8:f3a1  KORVELA  Orvanta  V1.61\n"));

    ASSERT_EQ(run({QStringLiteral("remotes")}), ExitCode::kDone);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Piloty:\n  1. Data produkcji:"))) << out.toStdString();

    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--csv")}), ExitCode::kDone) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("nr;czas;zdarzenie\n1;"))) << out.toStdString();
    ASSERT_EQ(run({QStringLiteral("history"), QStringLiteral("--json")}), ExitCode::kDone);
    EXPECT_TRUE(out.contains(QStringLiteral("\"event\""))) << out.toStdString();
}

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
    EXPECT_FALSE(QFile::exists(file("m.pdf")));
}

}  // namespace
}  // namespace velmora::testing
