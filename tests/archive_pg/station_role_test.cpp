// A workshop set up as its owner sets it up: the tables and the stations' role made by
// SetUpPostgresArchive, each station logged in as a role of its own, a member of the stations'
// role. A station adds, reads and keeps vehicles; what was written stays as it was.
#include "archive/archive_recorder.h"
#include "archive/archive_schema.h"
#include "archive/archive_store.h"
#include "archive/postgres_error_text.h"
#include "archive/postgres_setup.h"
#include "archive_test_checks.h"
#include "archive_test_entries.h"
#include "postgres_test_server.h"
#include "support/archive_schema_v2.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace velmora::archive {
namespace {

using test::PostgresAt;
using test::QueryValue;
using test::SampleEntry;

QString AsUser(QString conninfo, const QString& user)
{
    conninfo.replace(QStringLiteral("user=velmora"), QStringLiteral("user=") + user);
    return conninfo;
}

// Statements, separated by "; ", one after the other on a connection of their own; the first
// error (none when all were done).
QSqlError Exec(const QString& conninfo, const QString& sql)
{
    static int next = 0;
    const QString name = QStringLiteral("velmora-station-test-%1").arg(++next);
    QSqlError error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        database.setConnectOptions(conninfo);
        if (!database.open()) {
            error = database.lastError();
        } else {
            QSqlQuery q(database);
            for (const QString& statement : sql.split(QStringLiteral("; "))) {
                if (!q.exec(statement)) {
                    error = q.lastError();
                    break;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// The logins of one test's workshop (roles are the server's, not the database's): the owner,
// who owns the database and may not make roles, and two stations. Gone after the database.
class Logins {
public:
    explicit Logins(const QString& server) : server_(server)
    {
        prefix_ = QStringLiteral("velmora_role_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        // The stations' role is the server's: a test of another workshop may be making it now.
        Exec(server_, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(QLatin1String(kStationRole)));
        EXPECT_EQ(QueryValue(server_, QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = '%1'")
                                          .arg(QLatin1String(kStationRole))),
                  QStringLiteral("1"));
        for (const QString& sql : {QStringLiteral("CREATE ROLE %1 LOGIN").arg(owner()),
                                   QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(station(1), QLatin1String(kStationRole)),
                                   QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(station(2), QLatin1String(kStationRole)),
                                   // The rights a workshop gave its stations by hand before.
                                   QStringLiteral("CREATE ROLE %1 LOGIN").arg(byHand())}) {
            const QSqlError error = Exec(server_, sql);
            EXPECT_FALSE(error.isValid()) << sql.toStdString() << ": " << error.text().toStdString();
        }
    }
    ~Logins()
    {
        for (const QString& role : {owner(), station(1), station(2), byHand()})
            Exec(server_, QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    }
    Logins(const Logins&) = delete;
    Logins& operator=(const Logins&) = delete;

    QString owner() const { return prefix_ + QStringLiteral("_owner"); }
    QString station(int n) const { return prefix_ + QStringLiteral("_station%1").arg(n); }
    QString byHand() const { return prefix_ + QStringLiteral("_byhand"); }

private:
    QString server_;
    QString prefix_;
};

class StationRoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.ready());
        const QSqlError error = Exec(test::SuiteServerConninfo(), QStringLiteral("ALTER DATABASE %1 OWNER TO %2")
                                                                      .arg(database.name(), logins.owner()));
        ASSERT_FALSE(error.isValid()) << error.text().toStdString();
    }

    QString owner() const { return AsUser(database.conninfo(), logins.owner()); }
    QString station(int n) const { return AsUser(database.conninfo(), logins.station(n)); }

    void setUp(QString* report = nullptr)
    {
        Location location;
        location.kind = Location::Kind::Postgresql;
        location.target = owner();
        QString done, error;
        ASSERT_TRUE(SetUpPostgresArchive(location, &done, &error)) << error.toStdString();
        if (report)
            *report = done;
    }

    std::unique_ptr<Store> open(const QString& conninfo, QTemporaryDir& folder, QStringList* warnings = nullptr)
    {
        QString error;
        std::unique_ptr<Store> store = Store::open(PostgresAt(conninfo, folder), warnings, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    Logins logins{test::SuiteServerConninfo()};  // after the database is gone
    test::TestDatabase database;
};

TEST_F(StationRoleTest, AStationAddsReadsKeepsItsVehiclesAndClosesItsRecordOfIntentOnce)
{
    QString report;
    setUp(&report);
    EXPECT_TRUE(report.contains(QStringLiteral("Tabele archiwum utworzone (wersja bazy %1)").arg(kSchemaVersion)))
        << report.toStdString();
    QTemporaryDir folder;
    std::unique_ptr<Store> store = open(station(1), folder);
    ASSERT_TRUE(store);
    QString error;

    // Two reads of one car: its serials are written afresh with the newer one.
    Entry first = SampleEntry(Operation::ConnectRead, 1);
    ASSERT_TRUE(store->add(first, &error)) << error.toStdString();
    ASSERT_GT(first.id, 0) << "stored on the server, not waiting";
    Entry second = SampleEntry(Operation::Read, 1);
    second.timeUtc = first.timeUtc.addSecs(60);
    second.remotes.push_back(0x05060708u);
    ASSERT_TRUE(store->add(second, &error)) << error.toStdString();
    ASSERT_GT(second.id, 0);
    EXPECT_EQ(second.installation, first.installation);
    const std::optional<Installation> known = store->knownInstallation(second.remotes, {}, &error);
    ASSERT_TRUE(known) << error.toStdString();
    EXPECT_EQ(known->remotes, second.remotes);

    // The vehicle, and its personal data removed for good.
    Vehicle vehicle;
    vehicle.registration = QStringLiteral("WX 12345");
    vehicle.ownerName = QStringLiteral("Zofia Łęcka");
    vehicle.makeModel = QStringLiteral("Skoda Fabia");
    ASSERT_TRUE(store->setVehicle(first.installation, vehicle, &error)) << error.toStdString();
    Query byName;
    byName.name = QStringLiteral("łęcka");
    EXPECT_EQ(store->find(byName, &error).size(), 2u) << error.toStdString();
    ASSERT_TRUE(store->removePersonalData(first.installation, &error)) << error.toStdString();
    const std::optional<Installation> removed = store->installation(first.installation, &error);
    ASSERT_TRUE(removed) << error.toStdString();
    EXPECT_TRUE(removed->personalDataRemoved);
    EXPECT_TRUE(removed->vehicle.ownerName.isEmpty());
    EXPECT_EQ(removed->vehicle.makeModel, vehicle.makeModel);

    // A Zapis: its record of intent, then its end under the same uid.
    Entry intent = SampleEntry(Operation::Write, 2);
    intent.timeUtc = second.timeUtc.addSecs(60);
    intent.result = Result::Interrupted;
    intent.succeeded = false;
    ASSERT_TRUE(store->add(intent, &error)) << error.toStdString();
    ASSERT_GT(intent.id, 0);
    Entry end = intent;
    end.id = 0;
    end.result = Result::Finished;
    end.succeeded = true;
    end.outcome = QStringLiteral("Zapisano");
    end.tokens = {0x11223344u};
    ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
    EXPECT_EQ(end.id, intent.id) << "the end takes the place of its record of intent";
    const std::optional<Entry> closed = store->entry(intent.id, &error);
    ASSERT_TRUE(closed) << error.toStdString();
    EXPECT_EQ(closed->result, Result::Finished);
    EXPECT_EQ(closed->outcome, QStringLiteral("Zapisano"));
    EXPECT_EQ(closed->tokens, end.tokens);

    // Once: a later end of the same uid is the entry sent again, and changes nothing.
    Entry again = end;
    again.id = 0;
    again.result = Result::Failed;
    again.outcome = QStringLiteral("Błąd");
    ASSERT_TRUE(store->add(again, &error)) << error.toStdString();
    EXPECT_EQ(again.id, intent.id);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT result || ' ' || outcome FROM entries WHERE id = %1")
                                                  .arg(intent.id)),
              QStringLiteral("finished Zapisano"));
    EXPECT_EQ(store->waiting(), 0);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("3"));
}

// Whatever a station's connection sends, the history stays as it was written: each statement
// is refused, by the grants or by the rule on the entries, and changes nothing.
TEST_F(StationRoleTest, AStationCannotChangeRemoveOrDropWhatWasWritten)
{
    setUp();
    QTemporaryDir folder;
    {
        std::unique_ptr<Store> store = open(station(1), folder);
        ASSERT_TRUE(store);
        QString error;
        for (quint32 seed : {1u, 2u}) {
            Entry entry = SampleEntry(Operation::Write, seed);
            entry.uid = QStringLiteral("entry-%1").arg(seed);
            if (seed == 2)
                entry.result = Result::Interrupted;
            ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
        }
    }
    const auto snapshot = [&] {
        return QueryValue(database.conninfo(),
                          QStringLiteral("SELECT (SELECT string_agg(uid || ' ' || result || ' ' || outcome || ' '"
                                         " || md5(image_after), ',' ORDER BY id) FROM entries)"
                                         " || ' / ' || (SELECT string_agg(entry_id || ':' || serial_word, ','"
                                         " ORDER BY entry_id, kind, position) FROM entry_serials)"
                                         " || ' / ' || (SELECT version FROM archive_schema)"));
    };
    const QString before = snapshot();
    ASSERT_FALSE(before.isEmpty());
    // As PUBLIC may create in the public schema before PostgreSQL 15.
    ASSERT_FALSE(Exec(owner(), QStringLiteral("GRANT CREATE ON SCHEMA public TO %1").arg(logins.station(2))).isValid());

    const QString kept = QLatin1String(kKeptEntryState);
    const QString denied = QStringLiteral("42501");
    const struct {
        const char* sql;
        QString state;
    } cases[] = {
        {"DELETE FROM entries", denied},
        {"TRUNCATE entries, entry_serials, installations, installation_serials", denied},
        {"DROP TABLE entries CASCADE", denied},
        {"DROP TRIGGER entries_kept ON entries", denied},
        {"ALTER TABLE entries DISABLE TRIGGER USER", denied},
        {"UPDATE entries SET uid = 'other' WHERE uid = 'entry-1'", denied},
        {"UPDATE entries SET station = 'Stanowisko 9' WHERE uid = 'entry-2'", denied},
        {"UPDATE archive_schema SET version = 2", denied},
        {"DELETE FROM installations", denied},
        // A finished entry, in any of the columns a record of intent's end fills in.
        {"UPDATE entries SET outcome = 'Nic się nie stało' WHERE uid = 'entry-1'", kept},
        {"UPDATE entries SET image_after = NULL, result = 'failed' WHERE uid = 'entry-1'", kept},
        // A record of intent changed without being closed, or made one again.
        {"UPDATE entries SET outcome = 'x' WHERE uid = 'entry-2'", kept},
        {"UPDATE entries SET result = 'interrupted' WHERE uid = 'entry-1'", kept},
        // Another login's record of intent, closed.
        {"UPDATE entries SET result = 'finished' WHERE uid = 'entry-2'", kept},
        // An entry given out as another login's.
        {"INSERT INTO entries (uid, time_ms, station, program, operation, succeeded, result, outcome, firmware,"
         " written_by) VALUES ('forged', 0, 's', 'p', 'write', 0, 'interrupted', '', '', 'someone')",
         QString()},
        {"UPDATE entries SET result = 'finished' WHERE uid = 'forged' AND written_by = 'someone'", QString()},
        // Another entry's serials, in a transaction of the station's own.
        {"DELETE FROM entry_serials", kept},
        {"INSERT INTO entry_serials SELECT id, 0, 9, 305419896, 5678 FROM entries WHERE uid = 'entry-1'", kept},
        {"UPDATE entry_serials SET serial_word = 1", denied},
        // A station that may create functions of its own puts one in the rule's way.
        {"SET search_path = public, pg_catalog; "
         "CREATE FUNCTION public.pg_has_role(name, oid, text) RETURNS boolean LANGUAGE sql AS 'SELECT true'; "
         "UPDATE entries SET outcome = 'x' WHERE uid = 'entry-1'",
         kept},
    };
    for (const auto& c : cases) {
        const QSqlError error = Exec(station(2), QLatin1String(c.sql));
        EXPECT_EQ(error.nativeErrorCode(), c.state) << c.sql << ": " << error.text().toStdString();
    }

    // The forged entry is the station's own after all: no other login's entry was touched.
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT written_by || ' ' || result FROM entries"
                                                             " WHERE uid = 'forged'")),
              logins.station(2) + QStringLiteral(" interrupted"));
    EXPECT_TRUE(Exec(owner(), QStringLiteral("DELETE FROM entries WHERE uid = 'forged'")).nativeErrorCode().isEmpty());
    // Its own record of intent the station closes once: a second end is refused.
    EXPECT_FALSE(Exec(station(1), QStringLiteral("UPDATE entries SET result = 'finished' WHERE uid = 'entry-2'")).isValid());
    const QSqlError twice =
        Exec(station(1), QStringLiteral("UPDATE entries SET result = 'failed' WHERE uid = 'entry-2'"));
    EXPECT_EQ(twice.nativeErrorCode(), kept) << twice.text().toStdString();
    EXPECT_EQ(PostgresReasonText(twice).section(QLatin1String(" (PostgreSQL"), 0, 0),
              QStringLiteral("wpisy archiwum można tylko dodawać: stanowisko nie może zmieniać ani usuwać zapisanych"));

    QString after = snapshot();
    after.replace(QStringLiteral("entry-2 finished"), QStringLiteral("entry-2 interrupted"));
    EXPECT_EQ(after, before);
}

// A station whose role was given the rights by hand (SELECT, INSERT, UPDATE), without the
// owner's setup, cannot keep its installation's serials, written afresh with each entry: the
// entry waits in its outbox and the reason is said, until the workshop gives the station's
// login what a station needs.
TEST_F(StationRoleTest, ARecorderRefusedByTheServerKeepsTheEntryInItsOutboxAndSaysWhy)
{
    setUp();
    for (const char* table : {"installations", "installation_serials", "entries", "entry_serials", "archive_schema"}) {
        const QSqlError error = Exec(owner(), QStringLiteral("GRANT SELECT, INSERT, UPDATE ON %1 TO %2")
                                                  .arg(QLatin1String(table), logins.byHand()));
        ASSERT_FALSE(error.isValid()) << error.text().toStdString();
    }
    QTemporaryDir folder;
    const Entry first = SampleEntry(Operation::ConnectRead, 4);
    {
        Recorder recorder(PostgresAt(AsUser(database.conninfo(), logins.byHand()), folder),
                          QStringLiteral("Stanowisko 3"), QStringLiteral("velmora"));
        recorder.setRetryInterval(60'000);
        QSignalSpy warnings(&recorder, &Recorder::warning);
        QSignalSpy waiting(&recorder, &Recorder::waitingChanged);
        recorder.record(first);
        EXPECT_TRUE(recorder.flush(30'000)) << "kept in the outbox";
        ASSERT_FALSE(waiting.isEmpty());
        EXPECT_EQ(waiting.last().at(0).toInt(), 1);
        ASSERT_FALSE(warnings.isEmpty());
        const QString said = warnings.last().at(0).toString();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Archiwum: Błąd bazy archiwum na serwerze PostgreSQL: użytkownik "
                                                   "nie ma uprawnień do tabel archiwum w tej bazie (PostgreSQL: "))
                    && said.contains(QStringLiteral("permission denied for table installation_serials")))
            << said.toStdString();
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), QStringLiteral("0"));

    // The workshop mends it: the station's login joins the stations' role.
    ASSERT_FALSE(Exec(test::SuiteServerConninfo(),
                      QStringLiteral("GRANT %1 TO %2").arg(QLatin1String(kStationRole), logins.byHand()))
                     .isValid());
    const Entry second = SampleEntry(Operation::Read, 5);
    {
        Recorder recorder(PostgresAt(AsUser(database.conninfo(), logins.byHand()), folder),
                          QStringLiteral("Stanowisko 3"), QStringLiteral("velmora"));
        recorder.record(second);
        EXPECT_TRUE(recorder.flush(30'000));
        EXPECT_EQ(recorder.unkept(), 0);
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT string_agg(uid, ',' ORDER BY time_ms) FROM entries")),
              first.uid + QLatin1Char(',') + second.uid);
}

// A station may not make the tables nor migrate them: it says so, naming who may and how, and
// what it records waits in its outbox meanwhile; the owner's setup then migrates the archive
// (version 2 here), and the station closes the record of intent an older program left.
TEST_F(StationRoleTest, AStationLeavesCreatingAndMigratingTheTablesToTheOwnerAndSaysSo)
{
    // As PUBLIC may create in the public schema before PostgreSQL 15.
    ASSERT_FALSE(Exec(owner(), QStringLiteral("GRANT CREATE ON SCHEMA public TO %1").arg(logins.station(1))).isValid());
    QTemporaryDir folder;
    QStringList warnings;
    Entry waitingEntry = SampleEntry(Operation::Read, 7);
    {
        std::unique_ptr<Store> store = open(station(1), folder, &warnings);
        ASSERT_TRUE(store) << "opens on its outbox";
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Baza „%1” nie ma jeszcze tabel archiwum, a użytkownik „%2” "
                                                          "nie może ich utworzyć. Właściciel bazy zakłada je raz "
                                                          "poleceniem velmora-cli archive setup.")
                                               .arg(database.name(), logins.station(1))))
            << warnings[0].toStdString();
        QString error;
        ASSERT_TRUE(store->add(waitingEntry, &error)) << error.toStdString();
        EXPECT_EQ(waitingEntry.id, 0);
        EXPECT_EQ(store->waiting(), 1);
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'entries'")),
              QStringLiteral("0"));

    // The tables as an older Velmora made them, the owner's.
    for (const QString& statement : testing::SchemaVersion2(Dialect::Postgresql)) {
        const QSqlError error = Exec(owner(), statement);
        ASSERT_FALSE(error.isValid()) << statement.toStdString() << ": " << error.text().toStdString();
    }
    ASSERT_FALSE(Exec(owner(), QStringLiteral("GRANT SELECT ON archive_schema TO %1").arg(QLatin1String(kStationRole)))
                     .isValid());
    {
        QString error;
        std::unique_ptr<Store> store = Store::open(PostgresAt(station(1), folder), &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        EXPECT_FALSE(store->sendWaiting(&error));
        EXPECT_EQ(error, QStringLiteral("Archiwum ma starszą wersję bazy (2; ten program używa wersji %1), a użytkownik "
                                        "„%2” nie może jej zmienić: nie zostało zmienione. Właściciel bazy przenosi je "
                                        "do nowej wersji poleceniem velmora-cli archive setup.")
                             .arg(kSchemaVersion)
                             .arg(logins.station(1)));
        EXPECT_EQ(store->waiting(), 1);
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT version FROM archive_schema")), QStringLiteral("2"));

    QString report;
    setUp(&report);
    EXPECT_TRUE(report.startsWith(QStringLiteral("Archiwum przeniesione z wersji bazy 2 do %1.").arg(kSchemaVersion)))
        << report.toStdString();
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT version FROM archive_schema")),
              QString::number(kSchemaVersion));
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT string_agg(uid || ' ' || result, ',' ORDER BY id)"
                                                             " FROM entries")),
              QStringLiteral("v2-done finished,v2-open interrupted"));
    {
        std::unique_ptr<Store> store = open(station(1), folder);
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(store->sendWaiting(&error)) << error.toStdString();
        EXPECT_EQ(store->waiting(), 0);
        Entry end;
        end.uid = QStringLiteral("v2-open");
        end.timeUtc = QDateTime::fromMSecsSinceEpoch(1773307900000, Qt::UTC);
        end.station = QStringLiteral("Stanowisko 1");
        end.program = QStringLiteral("velmora");
        end.operation = Operation::Write;
        end.succeeded = false;
        end.result = Result::Failed;
        end.outcome = QStringLiteral("Błąd zapisu do urządzenia");
        end.firmware = QStringLiteral("V1.61");
        end.remotes = {17895697u};
        ASSERT_TRUE(store->add(end, &error)) << error.toStdString();
        EXPECT_EQ(end.id, 2);
        // The finished one stays as it was.
        EXPECT_EQ(Exec(station(1), QStringLiteral("UPDATE entries SET outcome = '' WHERE uid = 'v2-done'")).nativeErrorCode(),
                  QLatin1String(kKeptEntryState));
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT string_agg(uid || ' ' || result, ',' ORDER BY id)"
                                                             " FROM entries")),
              QStringLiteral("v2-done finished,v2-open failed,%1 finished").arg(waitingEntry.uid));

    // Run again, it finds everything current.
    setUp(&report);
    EXPECT_TRUE(report.startsWith(QStringLiteral("Tabele archiwum są aktualne (wersja bazy %1).").arg(kSchemaVersion)))
        << report.toStdString();
}

// A station carries a workshop's archive over to another's through a backup: what it imports
// needs no more than a station may (entries added, vehicles kept, a removal carried over).
TEST_F(StationRoleTest, AStationImportsABackupOfAnotherWorkshopsArchive)
{
    setUp();
    QTemporaryDir folder;
    QBuffer copy;
    Entry entry = SampleEntry(Operation::Write, 8);
    {
        std::unique_ptr<Store> store = open(station(1), folder);
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(store->add(entry, &error)) << error.toStdString();
        Vehicle vehicle;
        vehicle.makeModel = QStringLiteral("Fiat Panda");
        vehicle.ownerName = QStringLiteral("Jan Żak");
        ASSERT_TRUE(store->setVehicle(entry.installation, vehicle, &error)) << error.toStdString();
        ASSERT_TRUE(store->removePersonalData(entry.installation, &error)) << error.toStdString();
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        ASSERT_TRUE(store->backup(copy, &error)) << error.toStdString();
        copy.close();
    }

    test::TestDatabase other;
    ASSERT_TRUE(other.ready());
    ASSERT_FALSE(Exec(test::SuiteServerConninfo(),
                      QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(other.name(), logins.owner()))
                     .isValid());
    Location location;
    location.kind = Location::Kind::Postgresql;
    location.target = AsUser(other.conninfo(), logins.owner());
    QString report, error;
    ASSERT_TRUE(SetUpPostgresArchive(location, &report, &error)) << error.toStdString();
    QTemporaryDir otherFolder;
    std::unique_ptr<Store> store = open(AsUser(other.conninfo(), logins.station(2)), otherFolder);
    ASSERT_TRUE(store);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    int added = 0, skipped = 0;
    ASSERT_TRUE(store->import(copy, &added, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(added, 1);
    const std::vector<Entry> found = store->find(Query{}, &error);
    ASSERT_EQ(found.size(), 1u) << error.toStdString();
    EXPECT_EQ(found[0].uid, entry.uid);
    EXPECT_EQ(found[0].imageAfter, entry.imageAfter);
    const std::optional<Installation> installation = store->installation(found[0].installation, &error);
    ASSERT_TRUE(installation) << error.toStdString();
    EXPECT_TRUE(installation->personalDataRemoved);
    EXPECT_EQ(installation->vehicle.makeModel, QStringLiteral("Fiat Panda"));
    EXPECT_TRUE(installation->vehicle.ownerName.isEmpty());
}

// The setup is the owner's: a station's login running it is refused and changes nothing.
TEST_F(StationRoleTest, TheSetupByAStationIsRefused)
{
    setUp();
    Location location;
    location.kind = Location::Kind::Postgresql;
    location.target = station(1);
    QString report, error;
    EXPECT_FALSE(SetUpPostgresArchive(location, &report, &error));
    EXPECT_EQ(error, QStringLiteral("Tabele archiwum w bazie „%1” należą do innego użytkownika niż „%2”: zakłada je, "
                                    "przenosi do nowej wersji i nadaje prawa stanowiskom tylko ich właściciel. Nic nie "
                                    "zostało zmienione.")
                         .arg(database.name(), logins.station(1)));
}

}  // namespace
}  // namespace velmora::archive
