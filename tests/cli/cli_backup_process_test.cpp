// velmora-cli's archive backup and import as a script runs them: what a backup ends with, what
// import refuses, and several programs starting on one new archive at once.
#include "cli_archive_fixture.h"

#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

namespace velmora::testing {
namespace {

// These tests run velmora-cli as separate processes against SQLite archives and judge it by exit
// code, messages and what is left on disk. backupLines() fills the fixture's archive through real
// commands and returns its backup as lines. write() puts those lines back cut or altered,
// importInto() offers the result to another archive, and entriesIn() counts what arrived there.
// The helpers check with EXPECT, so a failed step is reported but the test goes on. The last test
// starts its own processes, since it needs several alive at the same time.
class CliBackupTest : public CliArchiveTest {
protected:
    // A backup of two entries (a read and a write), its lines without their line ends.
    QList<QByteArray> backupLines()
    {
        makeTaughtUnit(QStringLiteral("a.json"));
        EXPECT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
        // Three commands touch a.alm, yet the backup is expected to hold two entries: the edit
        // between the read and the write adds none.
        EXPECT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")})
                      .exitCode,
                  0);
        EXPECT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))}).exitCode, 0);
        const CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("backup"), path(QStringLiteral("kopia.jsonl"))});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile file(path(QStringLiteral("kopia.jsonl")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // A line end left at the end of the file would make split() return an extra empty element,
        // so it is trimmed first.
        return file.readAll().trimmed().split('\n');
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        // The file is closed when it goes out of scope at the return, so a run started with the
        // returned name finds all the bytes.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    CliRun importInto(const QString& archiveName, QStringList arguments)
    {
        // The archive is named by file, so a test picks between a new archive and one that an
        // earlier import already touched.
        return run(QStringList{QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(archiveName),
                               QStringLiteral("archive"), QStringLiteral("import")}
                   + arguments);
    }

    QByteArray bytesOf(const QString& name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int entriesIn(const QString& archiveName)
    {
        const CliRun r = run({QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(archiveName),
                              QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return static_cast<int>(QJsonDocument::fromJson(r.out).array().size());
    }
};

TEST_F(CliBackupTest, ACutBackupIsRefusedAndAnOlderOneTakenOnlyWithUnchecked)
{
    const QList<QByteArray> lines = backupLines();
    ASSERT_EQ(lines.size(), 4);  // the format, two entries, the closing line
    EXPECT_TRUE(lines.last().startsWith("{\"entries\":2,\"sha256\":\"")) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith("\",\"type\":\"end\",\"vehicles\":0}")) << lines.last().toStdString();

    // As `head -n 3` leaves it.
    const QString cut = write(QStringLiteral("urwana.jsonl"), lines.mid(0, 3).join('\n') + '\n');
    // --unchecked must not help here: the first line is still that of a backup that ends with a
    // closing line, so its absence means a cut, not an old format.
    for (const QStringList& options : {QStringList{}, QStringList{QStringLiteral("--unchecked")}}) {
        const CliRun r = importInto(QStringLiteral("inne.sqlite"), QStringList{cut} + options);
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_TRUE(r.err.contains("Kopia archiwum jest niepełna: po wierszu 3 nie ma wiersza zamykającego"))
            << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("Zaimportowano")) << r.out.toStdString();
    }
    // Both entry lines in the cut file are whole, so an import that stored them as it read would
    // leave 2 here.
    EXPECT_EQ(entriesIn(QStringLiteral("inne.sqlite")), 0);

    // A backup of an earlier Velmora: its first line says so, and it has no closing line.
    QList<QByteArray> older = lines.mid(0, 3);
    // Only the first line differs from the cut file above, so the different outcome below rests on
    // it alone.
    older[0] = "{\"velmora_archive\":1}";
    const QString file = write(QStringLiteral("starsza.jsonl"), older.join('\n') + '\n');
    CliRun r = importInto(QStringLiteral("inne.sqlite"), {file});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_TRUE(r.err.contains("nie można sprawdzić, czy jest kompletna")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("archive import --unchecked")) << r.err.toStdString();
    EXPECT_EQ(entriesIn(QStringLiteral("inne.sqlite")), 0);
    r = importInto(QStringLiteral("inne.sqlite"), {file, QStringLiteral("--unchecked")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Two taken, none skipped and a total of 2 also show that the three refused attempts on this
    // same archive stored nothing.
    EXPECT_TRUE(r.out.contains("Zaimportowano 2 wpisy, pominięto 0")) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith("Ostrzeżenie: kopia ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nie można sprawdzić, czy jest kompletna")) << r.err.toStdString();
    EXPECT_EQ(entriesIn(QStringLiteral("inne.sqlite")), 2);

    // A backup that can be checked says nothing more than what it took.
    r = importInto(QStringLiteral("trzecie.sqlite"), {path(QStringLiteral("kopia.jsonl")), QStringLiteral("--unchecked")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The option is import's alone.
    r = inArchive({QStringLiteral("archive"), QStringLiteral("backup"), path(QStringLiteral("x.jsonl")),
                   QStringLiteral("--unchecked")});
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(CliBackupTest, ABackupIsNeverWrittenOverTheArchiveItself)
{
    // Called for its effect only: the archive must exist and hold its two entries before its bytes
    // are taken.
    backupLines();
    const QByteArray before = bytesOf(QStringLiteral("archiwum.sqlite"));
    const CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("backup"), path(QStringLiteral("archiwum.sqlite"))});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("jest też plikiem wejściowym")) << r.err.toStdString();
    EXPECT_EQ(bytesOf(QStringLiteral("archiwum.sqlite")), before);
    EXPECT_EQ(list().size(), 2);
}

// Programs started together on an archive that is not there yet make it once between them,
// and none says that its tables were there already.
TEST_F(CliBackupTest, ProgramsCreatingOneNewArchiveAtOnceAllFindItReady)
{
    // Creation can be raced only once per file, so each round has its own archive: 2 rounds of 8
    // programs make 16 starts, on nowe-0.sqlite and nowe-1.sqlite.
    constexpr int kRounds = 2;
    constexpr int kPrograms = 8;
    for (int round = 0; round < kRounds; ++round) {
        const QString archive = QStringLiteral("sqlite:") + path(QStringLiteral("nowe-%1.sqlite").arg(round));
        // QProcess can be neither copied nor moved, so the vector owns pointers; destroying one
        // early would kill its program.
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < kPrograms; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The archive must come from the option alone, and the home folders are moved so that
            // the user's own configuration plays no part.
            environment.remove(QStringLiteral("VELMORA_ARCHIVE"));
            environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/.config")));
            p->setProcessEnvironment(environment);
            // start() returns at once. Waiting inside this loop would run the programs one after
            // another and leave nothing to race.
            p->start(QStringLiteral(VELMORA_CLI_PATH),
                     {QStringLiteral("--archive"), archive, QStringLiteral("archive"), QStringLiteral("list")});
            programs.push_back(std::move(p));
        }
        for (const auto& p : programs) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(p->waitForFinished(120'000));
            EXPECT_EQ(p->exitCode(), 0);
            // An exit code of 0 is not enough: a program that lost the race but complained about
            // existing tables would still show it here.
            EXPECT_EQ(p->readAllStandardError(), QByteArray());
        }
    }
}

}  // namespace
}  // namespace velmora::testing
