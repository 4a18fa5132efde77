// velmora-cli on a workshop's PostgreSQL archive (the suite's own server), run as a script runs
// it: the same records and restores as on an SQLite file, and a copy carried from the server to
// a station's file.
#include "archive/archive_schema.h"
#include "cli_archive_fixture.h"
#include "cli_archive_languages.h"
#include "postgres_test_server.h"
#include "support/archive_schema_v3.h"

namespace velmora::testing {
namespace {

class CliArchivePgTest : public CliArchiveTest {
protected:
    void SetUp() override { ASSERT_TRUE(database.ready()); }
    QString archive() const override { return QStringLiteral("postgresql:") + database.conninfo(); }

    test::TestDatabase database;
};

TEST_F(CliArchivePgTest, AWriteIsRecordedWithTheMemoryBeforeAndAfter)
{
    writeIsRecordedWithTheMemoryBeforeAndAfter();
    // On the server itself, as every station sees it.
    bool ok = false;
    EXPECT_EQ(test::QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries"), &ok),
              QStringLiteral("2"));
    EXPECT_TRUE(ok);
}

// The workshop's server as an earlier version left it (its tables of version 2, entries 1 to 4
// in the words of their status lines), shared by an English and a Polish station.
using CliArchivePgLanguagesTest = TwoLanguagesTest<CliArchivePgTest>;

TEST_F(CliArchivePgLanguagesTest, AnEnglishAndAPolishStationShareOneServerAndEachReadsItInItsOwnLanguage)
{
    for (const QString& statement :
         archive::testing::SchemaVersion2(archive::Dialect::Postgresql) + archive::testing::EntriesOfVersion3()) {
        bool ok = false;
        test::QueryValue(database.conninfo(), statement, &ok);
        ASSERT_TRUE(ok) << statement.toStdString();
    }
    eachStationReadsTheArchiveInItsOwnLanguage();
}

TEST_F(CliArchivePgTest, RestoreWritesTheEntrysSettingsAndOnRequestItsRecordsOntoAnotherUnit)
{
    restoreOntoReplacementUnits();
}

TEST_F(CliArchivePgTest, ACopyOfTheServersArchiveImportsIntoAStationsFile)
{
    makeTaughtUnit(QStringLiteral("a.json"));
    ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
    const QJsonArray onServer = list();
    ASSERT_EQ(onServer.size(), 1);
    const QString copy = path(QStringLiteral("kopia.jsonl"));
    CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("backup"), copy});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QStringList file = {QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(QStringLiteral("stanowisko.sqlite"))};
    r = run(file + QStringList{QStringLiteral("archive"), QStringLiteral("import"), copy});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = run(file + QStringList{QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject imported = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(hex(imported, "imageBefore"), memoryOf(QStringLiteral("a.json")));
    EXPECT_EQ(imported.value(QStringLiteral("time")), onServer[0].toObject().value(QStringLiteral("time")));
}

// The owner's setup of a workshop's server: run once it makes the tables and gives the
// stations' role its rights, run again it finds them current; an SQLite archive has nothing
// to set up.
TEST_F(CliArchivePgTest, SetupMakesTheTablesAndTheStationsRightsAndFindsThemCurrentAfter)
{
    CliRun r = inArchive({QStringLiteral("archive"), QStringLiteral("setup")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Tabele archiwum utworzone (wersja bazy " + QByteArray::number(archive::kSchemaVersion)
                                 + ").\nRola stanowisk velmora_station"))
        << r.out.toStdString();
    EXPECT_EQ(test::QueryValue(database.conninfo(),
                               QStringLiteral("SELECT string_agg(privilege_type, ',' ORDER BY privilege_type)"
                                              " FROM information_schema.role_table_grants"
                                              " WHERE grantee = 'velmora_station' AND table_name = 'entries'")),
              QStringLiteral("INSERT,SELECT"));
    r = inArchive({QStringLiteral("archive"), QStringLiteral("setup")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Tabele archiwum są aktualne")) << r.out.toStdString();

    r = run({QStringLiteral("--archive"), QStringLiteral("sqlite:") + path(QStringLiteral("stanowisko.sqlite")),
             QStringLiteral("archive"), QStringLiteral("setup")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("archiwum SQLite zakłada się samo")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("stanowisko.sqlite"))));
    r = inArchive({QStringLiteral("archive"), QStringLiteral("setup"), QStringLiteral("teraz")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Polecenie archive setup nie przyjmuje argumentów.")) << r.err.toStdString();
    r = run({QStringLiteral("archive"), QStringLiteral("setup"), QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("  archive setup\n      archiwum warsztatu na serwerze PostgreSQL, przez właściciela bazy"))
        << r.out.toStdString();
}

// The emulated unit fresh from the factory has a remote and no tokens. With the server stopped its read waits in the
// station's outbox (the run says so and exits 0), and the next run with the server back sends it:
// both reads on the server once.
class CliArchiveOutageTest : public CliArchiveTest {
protected:
    void SetUp() override { ASSERT_TRUE(server.ready()); }
    QString archive() const override { return QStringLiteral("postgresql:") + server.conninfo(); }

    test::OwnServer server;
};

TEST_F(CliArchiveOutageTest, AReadWhileTheServerIsStoppedWaitsAndArrivesWithTheNextRun)
{
    makeUnit(QStringLiteral("a.json"));
    ASSERT_TRUE(server.pause());
    CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.contains(QStringLiteral("archiwum-wysylka.sqlite"))) << r.err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("nie przyjęło"))) << r.err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("NULL"))) << r.err.toStdString();

    ASSERT_TRUE(server.resume());
    r = onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("b.alm"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    bool ok = false;
    EXPECT_EQ(test::QueryValue(server.conninfo(), QStringLiteral("SELECT count(DISTINCT uid) || '/' || count(*) FROM entries"), &ok),
              QStringLiteral("2/2"));
    EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace velmora::testing
