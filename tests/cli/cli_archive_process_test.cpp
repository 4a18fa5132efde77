// velmora-cli and the service archive on a real SQLite file, run as a script runs it: what read
// and write record, and the archive's commands (list, show, diff, export, restore, backup,
// import).
#include "cli_archive_fixture.h"

#include "archive/archive_location.h"
#include "archive/archive_schema.h"
#include "archive/archive_store.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace velmora::testing {
namespace {

// Runs the case shared with the PostgreSQL suite on the fixture's default archive, the file
// archiwum.sqlite in the test's temporary folder.
TEST_F(CliArchiveTest, AWriteIsRecordedWithTheMemoryBeforeAndAfter)
{
    writeIsRecordedWithTheMemoryBeforeAndAfter();
}

// The shared case restores one entry onto two factory units, first the settings alone and then
// with --records, and compares the whole memory, so a byte written outside the expected spans
// fails it.
TEST_F(CliArchiveTest, RestoreWritesTheEntrysSettingsAndOnRequestItsRecordsOntoAnotherUnit)
{
    restoreOntoReplacementUnits();
}

TEST_F(CliArchiveTest, AReadIsRecordedWithTheUnitsExactMemory)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    // Taken from the state file before the run, so the archive is checked against the unit itself
    // and not against what the CLI reported or saved.
    const QByteArray memory = memoryOf(QStringLiteral("a.json"));
    const CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // An archive that cannot be written is just a warning with exit code 0, so the empty error
    // output is what shows that recording went without trouble.
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    const QJsonArray entries = list();
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject e = entries[0].toObject();
    EXPECT_EQ(e.value(QStringLiteral("operation")).toString(), QStringLiteral("read"));
    EXPECT_EQ(e.value(QStringLiteral("program")).toString(), QStringLiteral("velmora-cli"));
    EXPECT_EQ(e.value(QStringLiteral("firmware")).toString(), QStringLiteral("V1.61"));
    EXPECT_TRUE(e.value(QStringLiteral("succeeded")).toBool());
    // The station's name depends on the machine the test runs on, so it is only required to be
    // there.
    EXPECT_FALSE(e.value(QStringLiteral("station")).toString().isEmpty());
    // UTC, ISO 8601.
    const QString time = e.value(QStringLiteral("time")).toString();
    EXPECT_TRUE(QDateTime::fromString(time, Qt::ISODate).isValid()) << time.toStdString();
    // Qt::ISODate also accepts a time without a zone, so the trailing Z is checked separately.
    EXPECT_TRUE(time.endsWith(u'Z')) << time.toStdString();
    const QJsonArray remotes = e.value(QStringLiteral("remotes")).toArray();
    const QJsonArray tokens = e.value(QStringLiteral("tokens")).toArray();
    ASSERT_EQ(remotes.size(), 4);
    ASSERT_EQ(tokens.size(), 4);
    // makeTaughtUnit numbers the records by slot: remote 1 is 0x0A51000 + 1 = 0x0A51001, and token
    // 4 is 0x0A51000 + 0x100 + 4 = 0x0A51104. Checking the first of one table and the last of the
    // other shows that the tables are neither swapped nor reversed.
    EXPECT_EQ(remotes[0].toInteger(), 0x0A51001);
    EXPECT_EQ(tokens[3].toInteger(), 0x0A51104);

    const QJsonObject entry = shown(e.value(QStringLiteral("id")).toInteger());
    EXPECT_EQ(hex(entry, "imageBefore"), memory);
    // A read changes nothing in the unit, so its entry has one image. Export and the texts rely on
    // this to choose between the two.
    EXPECT_TRUE(hex(entry, "imageAfter").isEmpty());
}


TEST_F(CliArchiveTest, AUnitWhoseRemotesWereArchivedIsReadAsAKnownCar)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The archive is still empty when this read starts, so there is no earlier entry to recognise
    // the car by.
    EXPECT_FALSE(r.out.contains("Znana instalacja")) << r.out.toStdString();
    {
        // The CLI runs in this test have no command that describes a car, so the registration is
        // set through the store itself. The block ends the store's life before the next read is
        // started.
        QStringList warnings;
        QString error;
        const std::optional<archive::Location> location = archive::ParseLocation(archive(), &error);
        ASSERT_TRUE(location) << error.toStdString();
        std::unique_ptr<archive::Store> store = archive::Store::open(*location, &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        archive::Vehicle car;
        car.registration = QStringLiteral("WX 12345");
        // The installation's number is the archive's own, so it is asked for with list(), a
        // separate CLI process that works on the same file while this store is open.
        ASSERT_TRUE(store->setVehicle(list()[0].toObject().value(QStringLiteral("installation")).toInteger(), car, &error))
            << error.toStdString();
    }
    r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("b.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The date is that of the first read, so just its form is fixed. MultilineOption lets ^ and $
    // match at line ends, which requires the notice to be a whole line somewhere in the output.
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(
        QRegularExpression(QStringLiteral("^Znana instalacja: WX 12345, ostatnio \\d\\d\\.\\d\\d\\.\\d{4}$"),
                           QRegularExpression::MultilineOption)))
        << r.out.toStdString();
    // A unit from the factory is another car.
    makeUnit(QStringLiteral("inna.json"));
    r = onUnit(QStringLiteral("inna.json"), {QStringLiteral("read"), path(QStringLiteral("c.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The archive now holds a described car, so this shows that the notice depends on which unit
    // is read and not merely on there being entries.
    EXPECT_FALSE(r.out.contains("Znana instalacja")) << r.out.toStdString();
}

TEST_F(CliArchiveTest, AWriteTheUnitDoesNotAnswerIsRecordedAsFailedAndExitsAsWithoutAnArchive)
{
    makeUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode, 0);
    // The fault belongs at the root of the state, beside "unit". The fixture's setters change keys
    // inside "unit", so the file is rewritten here by hand.
    QJsonObject root = stateOf(QStringLiteral("a.json"));
    root[QStringLiteral("faults")] = QJsonObject{{QStringLiteral("noReplyTo"), QStringLiteral("WRITE")}};
    QFile f(path(QStringLiteral("a.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson());
    // QFile buffers what is written. Without closing it here, the CLI process could start on an
    // incomplete state file.
    f.close();

    const CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))});
    // The exit code is that of the failed write. The archive did its part, so there must be no
    // warning about it in the error output.
    EXPECT_EQ(r.exitCode, 5) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Ostrzeżenie")) << r.err.toStdString();
    const QJsonArray entries = list();
    // The read made at the start and the failed write: a failure is recorded as well, with the
    // reason in "outcome".
    ASSERT_EQ(entries.size(), 2);
    const QJsonObject write = entries[0].toObject();
    EXPECT_EQ(write.value(QStringLiteral("operation")).toString(), QStringLiteral("write"));
    EXPECT_FALSE(write.value(QStringLiteral("succeeded")).toBool());
    EXPECT_EQ(write.value(QStringLiteral("outcome")).toString(), QStringLiteral("Błąd zapisu do urządzenia"));
}

TEST_F(CliArchiveTest, AnEntryOfAFirmwareWithoutALayoutIsKeptAndExportedButItsSettingsAreNotGuessed)
{
    // The state file is made by this first run, with the firmware chosen by --emulated. The later
    // runs name only the file and find V1.00 in it.
    CliRun r = run({QStringLiteral("--emulated-state"), path(QStringLiteral("v100.json")), QStringLiteral("--emulated=V1.00"),
                    QStringLiteral("info")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = onUnit(QStringLiteral("v100.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray entries = list();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("firmware")).toString(), QStringLiteral("V1.00"));
    const QString id = QString::number(entries[0].toObject().value(QStringLiteral("id")).toInteger());
    // Keeping the bytes needs no knowledge of their layout, so the image is complete even though
    // its settings cannot be decoded.
    EXPECT_EQ(hex(shown(id.toLongLong()), "imageBefore"), memoryOf(QStringLiteral("v100.json")));
    // The key is left out altogether, so a script can tell unknown settings from settings with
    // empty values.
    EXPECT_FALSE(shown(id.toLongLong()).contains(QStringLiteral("settings")));

    r = inArchive({QStringLiteral("archive"), QStringLiteral("show"), id});
    EXPECT_EQ(r.exitCode, 0);
    // In the text form a sentence stands where the settings would be, and the exit code stays 0:
    // the entry itself could be shown.
    EXPECT_TRUE(r.out.endsWith("Oprogramowanie V1.00 przechowuje ustawienia w nieznanym układzie pamięci.\n"))
        << r.out.toStdString();
    r = inArchive({QStringLiteral("archive"), QStringLiteral("export"), id, path(QStringLiteral("v100.alm"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile exported(path(QStringLiteral("v100.alm")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // A settings file is made from the raw memory, so export works for this firmware too. The
    // expected data is built from the unit's state, independently of the archive.
    EXPECT_EQ(exported.readAll(), SettingsFileData(imageOf(memoryOf(QStringLiteral("v100.json")))));

    makeUnit(QStringLiteral("b.json"));
    const QByteArray fresh = memoryOf(QStringLiteral("b.json"));
    // Both commands have to interpret the entry's bytes. Comparing the entry with itself is
    // refused too, although equal bytes could be called unchanged without knowing the layout.
    const QStringList refused[] = {
        {QStringLiteral("diff"), id, id},
        {QStringLiteral("restore"), id, QStringLiteral("--emulated-state"), path(QStringLiteral("b.json")),
         QStringLiteral("--password-stdin")},
    };
    for (const QStringList& command : refused) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        // Both commands get the password on their input; only restore is told to read it, by
        // --password-stdin.
        r = inArchive(QStringList{QStringLiteral("archive")} + command, kPassword);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_TRUE(r.err.contains("nieznanym układzie pamięci")) << r.err.toStdString();
    }
    // The refusal is about the entry, so the replacement unit must keep the memory it had before
    // the loop.
    EXPECT_EQ(memoryOf(QStringLiteral("b.json")), fresh);
}

TEST_F(CliArchiveTest, WhereTheArchiveIsComesFromTheOptionTheEnvironmentOrTheUsersDataFolder)
{
    makeUnit(QStringLiteral("a.json"));
    const QString unitOptions[] = {QStringLiteral("--emulated-state"), path(QStringLiteral("a.json")),
                                   QStringLiteral("--password-stdin"), QStringLiteral("read"),
                                   path(QStringLiteral("a.alm"))};
    // Options of the unit, the command and its file together, so that each run below differs only
    // in where the archive is said to be.
    const QStringList readCommand(std::begin(unitOptions), std::end(unitOptions));
    const QString fromEnvironment = path(QStringLiteral("ze-zmiennej.sqlite"));
    // run() points XDG_DATA_HOME into the temporary folder and removes VELMORA_ARCHIVE, so the
    // default place is the test's own and the settings of whoever runs the suite have no part in
    // it.
    const QString defaultFile = path(QStringLiteral("home/.local/share/Velmora/archiwum.sqlite"));

    // Off: nothing recorded anywhere.
    CliRun r = run(QStringList{QStringLiteral("--archive"), QStringLiteral("off")} + readCommand, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(defaultFile));
    // list() names the test's archive explicitly, so this looks at archiwum.sqlite, while the line
    // above looks at the default file.
    EXPECT_TRUE(list().isEmpty());
    // VELMORA_ARCHIVE when no option says otherwise; the option wins over it.
    r = run(readCommand, kPassword, {{QStringLiteral("VELMORA_ARCHIVE"), QStringLiteral("sqlite:") + fromEnvironment}});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(fromEnvironment));
    r = run(QStringList{QStringLiteral("--archive"), archive()} + readCommand, kPassword,
            {{QStringLiteral("VELMORA_ARCHIVE"), QStringLiteral("sqlite:") + fromEnvironment}});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The entry went to the archive named by the option, although the variable was set for the
    // same run.
    EXPECT_EQ(list().size(), 1);
    r = run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")}, {},
            {{QStringLiteral("VELMORA_ARCHIVE"), QStringLiteral("sqlite:") + fromEnvironment}});
    // Still the one entry of the earlier read. Two would mean that the run with --archive had
    // recorded in the variable's archive as well.
    EXPECT_EQ(QJsonDocument::fromJson(r.out).array().size(), 1) << r.err.toStdString();
    // Checked before the first run without option and variable, since that run creates the file.
    EXPECT_FALSE(QFile::exists(defaultFile));
    // Neither: the file in the user's data folder, made on first use.
    r = run(readCommand, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(defaultFile));
    // Neither option nor variable here either, so listing has to find the same default file that
    // the read created.
    r = run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(r.out).array().size(), 1) << r.err.toStdString();
    // With the archive off, its commands have nothing to work on.
    r = run({QStringLiteral("--archive=off"), QStringLiteral("archive"), QStringLiteral("list")});
    // For a read, "off" is a valid choice and gives 0. For a command that works on the archive
    // itself it is a usage error, 2.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Archiwum jest wyłączone")) << r.err.toStdString();
}

TEST_F(CliArchiveTest, AnArchiveThatCannotBeWrittenIsAWarningAndTheReadGoesOn)
{
    makeUnit(QStringLiteral("a.json"));
    // A file stands where the archive's folder should be.
    QFile blocker(path(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CliRun r = run({QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(QStringLiteral("plik/archiwum.sqlite")),
                          QStringLiteral("--emulated-state"), path(QStringLiteral("a.json")),
                          QStringLiteral("--password-stdin"), QStringLiteral("read"), path(QStringLiteral("a.alm"))},
                         kPassword);
    // The unit is served; its entry, kept nowhere, is lost, and the run says so with code 7.
    EXPECT_EQ(r.exitCode, 7) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("a.alm"))));
    EXPECT_TRUE(r.err.startsWith("Ostrzeżenie: ")) << r.err.toStdString();
    // A place that is no archive at all is refused before anything runs.
    const CliRun bad = run({QStringLiteral("--archive"), QStringLiteral("mysql:baza"), QStringLiteral("--emulated-state"),
                            path(QStringLiteral("a.json")), QStringLiteral("--password-stdin"), QStringLiteral("read"),
                            path(QStringLiteral("b.alm"))},
                           kPassword);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(bad.err.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.alm"))));
}

TEST_F(CliArchiveTest, ShowPrintsTheEntryAndItsSettingsAsShowPrintsAFile)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    // The expected settings text is computed from these bytes further down, so the test need not
    // repeat the whole listing.
    const QByteArray memory = memoryOf(QStringLiteral("a.json"));
    const qint64 id = list()[0].toObject().value(QStringLiteral("id")).toInteger();

    const CliRun text = inArchive({QStringLiteral("archive"), QStringLiteral("show"), QString::number(id)});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QString out = QString::fromUtf8(text.out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Wpis: %1\n").arg(id))) << text.out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nOperacja: Odczyt\n"))) << text.out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nProgram: velmora-cli\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Oprogramowanie: V1.61")));
    // Serials are printed in slot order, in lower-case hexadecimal with the 0x prefix, the form
    // that --serial accepts.
    EXPECT_TRUE(out.contains(QStringLiteral("Piloty: 0x0a51001 0x0a51002 0x0a51003 0x0a51004"))) << text.out.toStdString();
    const MemoryMap map = unitMap();
    // Decoding and AsPagesShow are applied here in the same order as for a file. With endsWith,
    // the settings have to close the output exactly, with nothing after them.
    EXPECT_TRUE(out.endsWith(SettingsText(AsPagesShow(DecodeSettings(imageOf(memory), map))))) << text.out.toStdString();

    // --json has the settings as show --json prints the same memory from a file.
    const QString exported = path(QStringLiteral("wpis.alm"));
    // The entry goes out to a file first, so that two commands can be compared on the same memory:
    // archive show --json and show --json.
    ASSERT_EQ(inArchive({QStringLiteral("archive"), QStringLiteral("export"), QString::number(id), exported}).exitCode, 0);
    const CliRun fileJson = run({QStringLiteral("show"), exported, QStringLiteral("--json")});
    ASSERT_EQ(fileJson.exitCode, 0);
    EXPECT_EQ(shown(id).value(QStringLiteral("settings")).toObject(), QJsonDocument::fromJson(fileJson.out).object());
}

TEST_F(CliArchiveTest, ExportWritesTheEntrysExactMemoryAsASettingsFile)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    // Memory the pages would bring into range is kept as it is: the file is the unit's memory.
    QByteArray memory = memoryOf(QStringLiteral("a.json"));
    // Both bytes are changed before the read, so the recorded image has to contain them. If export
    // went through decoded settings instead of raw bytes, they could come out altered and the
    // comparison below would fail.
    memory[200] = char(0x5A);
    memory[unitMap()[MAP_AUX_PULSE]] = char(0xFF);
    setMemory(QStringLiteral("a.json"), memory);
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode, 0);
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    // Read back from the unit after the write, since the written memory also depends on what the
    // unit held outside the settings.
    const QByteArray written = memoryOf(QStringLiteral("a.json"));
    const QJsonArray entries = list();
    ASSERT_EQ(entries.size(), 2);

    struct Case {
        qint64 id;
        QByteArray memory;  // imageAfter of a write, imageBefore of a read
    };
    // The list is newest first, so entry 0 is the write and entry 1 the read. The write is
    // expected with the memory it left behind, not the memory it found.
    const Case cases[] = {{entries[0].toObject().value(QStringLiteral("id")).toInteger(), written},
                          {entries[1].toObject().value(QStringLiteral("id")).toInteger(), memory}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString file = path(QStringLiteral("wpis%1.alm").arg(c.id));
        const CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("export"), QString::number(c.id), file});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), SettingsFileData(imageOf(c.memory)));
    }
    // An entry there is none of, and an output that is a folder.
    CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("export"), QStringLiteral("999"), path(QStringLiteral("x.alm"))});
    // Exit code 2 says that the request names something that is not there, and no output file may
    // be left. An output path that cannot be written, such as the folder below, is 6.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("W archiwum nie ma wpisu nr 999.")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.alm"))));
    r = inArchive({QStringLiteral("archive"), QStringLiteral("export"), QString::number(cases[0].id), dir.path()});
    EXPECT_EQ(r.exitCode, 6);
}

TEST_F(CliArchiveTest, DiffExitsLikeDiffAndListsTheChangesBetweenEntriesOrWithTheUnit)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode, 0);
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    const QJsonArray entries = list();
    ASSERT_EQ(entries.size(), 2);
    // From here on "written" is the entry of the write and "read" the older one, so the pair read,
    // written goes forward in time.
    const QString written = QString::number(entries[0].toObject().value(QStringLiteral("id")).toInteger());
    const QString read = QString::number(entries[1].toObject().value(QStringLiteral("id")).toInteger());
    const QString unit = path(QStringLiteral("a.json"));

    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;  // a line of the output, or the whole of it
    };
    // The exit codes follow diff: 0 for no change, 1 for changes, 2 for a request that cannot be
    // met. With a unit in place of the second entry, the unit is the "before" side: it holds 1600
    // ms after the write, so restoring "written" changes nothing, and restoring "read" would take
    // it from 1600 ms back to 800 ms.
    const Case cases[] = {
        {{read, read}, 0, "Bez zmian.\n"},
        {{written, written}, 0, "Bez zmian.\n"},
        {{read, written}, 1, "800 ms → 1600 ms"},
        {{written, read}, 1, "1600 ms → 800 ms"},
        // Without a second entry: what restoring the entry onto the unit would change.
        {{written, QStringLiteral("--emulated-state"), unit, QStringLiteral("--password-stdin")}, 0, "Bez zmian.\n"},
        {{read, QStringLiteral("--emulated-state"), unit, QStringLiteral("--password-stdin")}, 1, "1600 ms → 800 ms"},
        {{read, QStringLiteral("777")}, 2, ""},
        {{QStringLiteral("abc")}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun r = inArchive(QStringList{QStringLiteral("archive"), QStringLiteral("diff")} + c.arguments, kPassword);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // Without changes the output has to be exactly one sentence. Otherwise one telling part is
        // enough; for the refused requests that part is empty, and the exit code is what counts.
        if (c.exitCode == 0)
            EXPECT_EQ(r.out, QByteArray(c.out));
        else
            EXPECT_TRUE(r.out.contains(c.out)) << r.out.toStdString();
    }
    // For scripts: each change with its id.
    const CliRun json = inArchive({QStringLiteral("archive"), QStringLiteral("diff"), read, written, QStringLiteral("--json")});
    // --json changes the form of the output, not the exit code, so scripts can rely on either.
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray changes = QJsonDocument::fromJson(json.out).array();
    // One setting was changed, so one element is expected: the remotes and tokens are the same in
    // both entries.
    ASSERT_EQ(changes.size(), 1) << json.out.toStdString();
    EXPECT_EQ(changes[0].toObject().value(QStringLiteral("id")).toString(), QStringLiteral("locks.lock.a1_ms"));
    EXPECT_EQ(changes[0].toObject().value(QStringLiteral("after")).toString(), QStringLiteral("1600 ms"));
}

TEST_F(CliArchiveTest, BackupAndImportCarryEveryEntryToAnotherArchiveOnce)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode, 0);
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    const QJsonArray entries = list();
    ASSERT_EQ(entries.size(), 2);
    const QString copy = path(QStringLiteral("kopia.jsonl"));
    CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("backup"), copy});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(copy));

    const QStringList other = {QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(QStringLiteral("inne.sqlite"))};
    r = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("import"), copy});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The noun changes with the number, "2 wpisy" but "0 wpisów", so both runs together check the
    // wording as well as the counts.
    EXPECT_TRUE(r.out.contains("Zaimportowano 2 wpisy, pominięto 0")) << r.out.toStdString();
    r = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("import"), copy});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Importing the same copy again has to recognise both entries and skip them, which makes it
    // harmless to repeat an import.
    EXPECT_TRUE(r.out.contains("Zaimportowano 0 wpisów, pominięto 2")) << r.out.toStdString();

    r = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
    const QJsonArray imported = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(imported.size(), entries.size());
    // Both archives list newest first, so entries with the same index belong together.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QJsonObject a = entries[i].toObject(), b = imported[i].toObject();
        // Numbers are each archive's own; what was recorded is the same.
        for (const char* key : {"id", "installation"}) {
            // An archive gives out these two numbers itself, so they may differ after an import.
            // Each remaining key has to be equal, the time and the station included.
            a.remove(QLatin1String(key));
            b.remove(QLatin1String(key));
        }
        EXPECT_EQ(a, b) << i;
        const qint64 idA = entries[i].toObject().value(QStringLiteral("id")).toInteger();
        const qint64 idB = imported[i].toObject().value(QStringLiteral("id")).toInteger();
        const QJsonObject shownA = shown(idA);
        // shown() asks this test's own archive. The other one has to be named in the call, with
        // the number the entry received there.
        const CliRun s = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("show"), QString::number(idB),
                                                 QStringLiteral("--json")});
        const QJsonObject shownB = QJsonDocument::fromJson(s.out).object();
        EXPECT_EQ(hex(shownA, "imageBefore"), hex(shownB, "imageBefore"));
        // Of the two entries, the read has no imageAfter, so this also checks that an absent image
        // stays absent on the way through the copy.
        EXPECT_EQ(hex(shownA, "imageAfter"), hex(shownB, "imageAfter"));
    }
    // What is no copy of an archive is refused as a file.
    QFile junk(path(QStringLiteral("smieci.jsonl")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("to nie jest kopia\n");
    junk.close();
    r = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("import"), junk.fileName()});
    // Unlike an unknown entry number, which is 2, a file that cannot be used is 6, whether its
    // content is wrong or, as below, it does not exist.
    EXPECT_EQ(r.exitCode, 6) << r.out.toStdString();
    r = run(other + QStringList{QStringLiteral("archive"), QStringLiteral("import"), path(QStringLiteral("brak.jsonl"))});
    EXPECT_EQ(r.exitCode, 6);
}


TEST_F(CliArchiveTest, ARestoreTheUnitRefusesWritesNothingAndSaysWhyInTheWindowsWords)
{
    makeTaughtUnit(QStringLiteral("auto.json"));
    // The one entry of this test's archive. The restores below take their data from it, and the
    // count at the end relies on there being no other.
    ASSERT_EQ(onUnit(QStringLiteral("auto.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    const QString id = QString::number(list()[0].toObject().value(QStringLiteral("id")).toInteger());

    makeUnit(QStringLiteral("uzbrojona.json"));
    setStateFlag(QStringLiteral("uzbrojona.json"), "armed", true);
    // Taken after the flag is set, so that the comparison covers only what the restore attempt did
    // to the memory.
    const QByteArray armed = memoryOf(QStringLiteral("uzbrojona.json"));
    CliRun r = onUnit(QStringLiteral("uzbrojona.json"), {QStringLiteral("archive"), QStringLiteral("restore"), id,
                                                         QStringLiteral("--records")});
    // The request itself is valid and the entry exists, but the unit's state forbids programming.
    // This gives 4, the same code as for the wrong password below.
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Alarm w stanie uzbrojonym. Tryb programowania niemożliwy.")) << r.err.toStdString();
    EXPECT_EQ(memoryOf(QStringLiteral("uzbrojona.json")), armed);

    // A wrong programmer password: nothing written either.
    makeUnit(QStringLiteral("b.json"));
    const QByteArray fresh = memoryOf(QStringLiteral("b.json"));
    // onUnit() sends the right password by itself, so this run is put together by hand. The
    // newline ends the password as it does in kPassword.
    r = inArchive({QStringLiteral("--emulated-state"), path(QStringLiteral("b.json")), QStringLiteral("--password-stdin"),
                   QStringLiteral("archive"), QStringLiteral("restore"), id, QStringLiteral("--records")},
                  "zle-haslo\n");
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Hasło niepoprawne.")) << r.err.toStdString();
    EXPECT_EQ(memoryOf(QStringLiteral("b.json")), fresh);
    // An entry there is none of: no unit is even asked.
    r = onUnit(QStringLiteral("b.json"), {QStringLiteral("archive"), QStringLiteral("restore"), QStringLiteral("31337")});
    // The unit and the password are good here, so the code can only be about the entry's number.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("W archiwum nie ma wpisu nr 31337.")) << r.err.toStdString();
    // Just the read from the beginning: none of the three refused restores left an entry.
    EXPECT_EQ(list().size(), 1);
}

// Entries of several cars at known times, made through the archive's own interface, as the
// window would have recorded them and the fitter described the cars.
struct Serviced {
    const char* time;  // UTC, at noon: the same local date wherever the test runs
    // Serials as the archive stores them. Entries that share one are taken for the same car, which
    // the first and the last sample entry rely on.
    std::vector<quint32> remotes;
    std::vector<quint32> tokens;
    archive::Vehicle vehicle;  // given to its installation when not empty
};

TEST_F(CliArchiveTest, ListFindsEntriesByCarSerialAndDateNewestFirst)
{
    // Listed oldest first, so a higher index means a newer entry. Entries 0 and 3 have the same
    // remote and form one installation. Entry 3 has no description of its own and must be found by
    // that of entry 0. Entry 2 has only a token and no description, so searches by car must pass
    // it over.
    const Serviced serviced[] = {
        {"2026-03-12T12:00:00Z", {0x0A51001}, {}, {"WX 12345", "VF1ABC00012345678", "Renault Clio", "Jan Kowalski", "600100200", "klient stały"}},
        {"2026-06-01T12:00:00Z", {0x0B00002}, {}, {"KR 9ABC1", "WAUZZZ8V0000", "Audi A3", "Anna Nowak", "", "po wypadku"}},
        {"2026-06-02T12:00:00Z", {}, {0x0C00003}, {}},
        {"2026-06-03T12:00:00Z", {0x0A51001}, {}, {}},
    };
    std::vector<qint64> ids;
    {
        // The store is opened directly because the CLI would stamp entries with the present time,
        // while the date filters need known ones. It is closed at the end of the block, before the
        // CLI runs.
        QStringList warnings;
        QString error;
        const std::optional<archive::Location> location = archive::ParseLocation(archive(), &error);
        ASSERT_TRUE(location) << error.toStdString();
        std::unique_ptr<archive::Store> store = archive::Store::open(*location, &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        int n = 0;
        for (const Serviced& s : serviced) {
            archive::Entry e;
            // The counter starts at 1 and is raised here first, so the uids are wpis-1 to wpis-4
            // and no two entries share one.
            e.uid = QStringLiteral("wpis-%1").arg(++n);
            e.timeUtc = QDateTime::fromString(QLatin1String(s.time), Qt::ISODate);
            e.station = QStringLiteral("stanowisko-1");
            e.program = QStringLiteral("velmora");
            e.operation = archive::Operation::Write;
            e.firmware = QStringLiteral("V1.61");
            // The content does not matter for the list, but it differs from entry to entry: the
            // first is filled with 1 and 17, the fourth with 4 and 20.
            e.imageBefore = QByteArray(256, char(n));
            e.imageAfter = QByteArray(256, char(n + 16));
            e.remotes = s.remotes;
            e.tokens = s.tokens;
            // add() fills in e.id and e.installation, which the next steps read, so the
            // description can only be given afterwards.
            ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
            // An entry without a description is left alone. Setting the empty one of entry 3 would
            // touch the installation it shares with entry 0.
            if (!s.vehicle.isEmpty()) {
                ASSERT_TRUE(store->setVehicle(e.installation, s.vehicle, &error)) << error.toStdString();
            }
            ids.push_back(e.id);
        }
    }
    struct Case {
        QStringList options;
        std::vector<int> found;  // indexes into serviced, newest first
    };
    // Text filters match a part and ignore case: "wx 123" finds WX 12345. A serial may be
    // hexadecimal or decimal. Both ends of a date range belong to it: from 2026-06-01 to
    // 2026-06-02 finds entries 1 and 2. Several filters have to hold together: the owner's name
    // alone finds 3 and 0, and with --to 2026-05-01 only 0 is left. --limit keeps the newest.
    const Case cases[] = {
        {{}, {3, 2, 1, 0}},
        {{QStringLiteral("--registration"), QStringLiteral("wx 123")}, {3, 0}},
        {{QStringLiteral("--vin=wauzzz")}, {1}},
        {{QStringLiteral("--name"), QStringLiteral("KOWALSKI")}, {3, 0}},
        {{QStringLiteral("--note"), QStringLiteral("wypadku")}, {1}},
        {{QStringLiteral("--serial"), QStringLiteral("0x0C00003")}, {2}},
        {{QStringLiteral("--serial"), QString::number(0x0A51001)}, {3, 0}},
        {{QStringLiteral("--from"), QStringLiteral("2026-06-01"), QStringLiteral("--to"), QStringLiteral("2026-06-02")}, {2, 1}},
        {{QStringLiteral("--from=2026-06-03")}, {3}},
        {{QStringLiteral("--to=2026-03-12")}, {0}},
        {{QStringLiteral("--limit"), QStringLiteral("2")}, {3, 2}},
        {{QStringLiteral("--name"), QStringLiteral("Kowalski"), QStringLiteral("--to"), QStringLiteral("2026-05-01")}, {0}},
        {{QStringLiteral("--registration"), QStringLiteral("PO 00000")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const QJsonArray found = list(c.options);
        // The loop below indexes both lists together, so a wrong count has to stop the test here.
        ASSERT_EQ(found.size(), static_cast<qsizetype>(c.found.size()));
        for (std::size_t i = 0; i < c.found.size(); ++i) {
            const QJsonObject e = found[static_cast<qsizetype>(i)].toObject();
            const Serviced& s = serviced[c.found[i]];
            // The id proves that it is the right entry, and the position in the list proves the
            // order.
            EXPECT_EQ(e.value(QStringLiteral("id")).toInteger(), ids[static_cast<std::size_t>(c.found[i])]);
            EXPECT_EQ(e.value(QStringLiteral("time")).toString(), QLatin1String(s.time));
        }
    }
    // The registration is the installation's: the later entry of the same remotes has it too.
    const QJsonArray all = list();
    EXPECT_EQ(all[0].toObject().value(QStringLiteral("registration")).toString(), QStringLiteral("WX 12345"));
    // Position 1 is sample entry 2, the one with a token and no description, so an empty
    // registration is right for it.
    EXPECT_EQ(all[1].toObject().value(QStringLiteral("registration")).toString(), QString());
    // The newest and the oldest entry, three months apart, belong together by their common remote
    // alone.
    EXPECT_EQ(all[0].toObject().value(QStringLiteral("installation")), all[3].toObject().value(QStringLiteral("installation")));

    // The table: a head, then one line an entry, each with its registration.
    const CliRun table = inArchive({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--serial"),
                                    QStringLiteral("0x0a51001")});
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    const QStringList lines = QString::fromUtf8(table.out).split(u'\n', Qt::SkipEmptyParts);
    // The head and the two entries with this serial. SkipEmptyParts drops the empty piece after
    // the last newline, which would otherwise count as a fourth line.
    ASSERT_EQ(lines.size(), 3) << table.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ID  Czas"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("WX 12345")) && lines[1].contains(QStringLiteral("Zapis")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("0x0a51001")));
    const CliRun none = inArchive({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--vin"), QStringLiteral("XYZ")});
    // Finding nothing is a valid answer and not an error, so the exit code is 0 and a sentence
    // takes the place of the table.
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "Brak wpisów.\n");

    // show tells the car as the fitter described it.
    const CliRun shownText = inArchive({QStringLiteral("archive"), QStringLiteral("show"), QString::number(ids[0])});
    EXPECT_TRUE(shownText.out.contains("Numer rejestracyjny: WX 12345\n")) << shownText.out.toStdString();
    EXPECT_TRUE(shownText.out.contains("Właściciel: Jan Kowalski\n"));
    EXPECT_EQ(shown(ids[0]).value(QStringLiteral("vehicle")).toObject().value(QStringLiteral("vin")).toString(),
              QStringLiteral("VF1ABC00012345678"));
}

TEST_F(CliArchiveTest, AnArchiveOfANewerProgramIsRefusedAndLeftAsItIs)
{
    makeUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nowsza"));
        db.setDatabaseName(path(QStringLiteral("archiwum.sqlite")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET version = %2")
                               .arg(QLatin1String(archive::kSchemaVersionTable))
                               .arg(archive::kSchemaVersion + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nowsza"));
    QFile file(path(QStringLiteral("archiwum.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const QStringList commands[] = {
        {QStringLiteral("archive"), QStringLiteral("list")},
        {QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("1")},
        {QStringLiteral("archive"), QStringLiteral("backup"), path(QStringLiteral("kopia.jsonl"))},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const CliRun r = inArchive(command);
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("kopia.jsonl"))));
    // Servicing goes on: the read is done, the archive's refusal a warning, and the entry it
    // would not take, kept nowhere, is said with code 7.
    const CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("b.alm"))});
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_TRUE(r.err.startsWith("Ostrzeżenie: ")) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("b.alm"))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
}  // namespace velmora::testing
