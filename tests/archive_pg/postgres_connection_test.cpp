#include "archive/postgres_connection.h"
#include "postgres_test_server.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace velmora::archive {
namespace {

// First column of the first row, as text. A failed query or an empty result gives "<failed>",
// which no test expects, so it shows up in the comparison instead of passing for an empty value.
QString Value(QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<failed>");
    return query.value(0).toString();
}

// The whole connection string reaches libpq: the database, and an option that QPSQL has no
// field for, are both in effect on the connection.
TEST(PostgresConnectionTest, TheConnectionStringReachesLibpqAsItIs)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QString error;
    {
        // The leading space parts the added option from the last pair of the conninfo.
        QSqlDatabase connection = OpenPostgres(database.conninfo() + QStringLiteral(" application_name=velmora-probe"),
                                               QStringLiteral("conninfo"), &error);
        ASSERT_TRUE(connection.isOpen()) << error.toStdString();
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT current_database()")), database.name());
        EXPECT_EQ(Value(connection, QStringLiteral("SHOW application_name")), QStringLiteral("velmora-probe"));
        EXPECT_TRUE(PostgresReachable(connection));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("conninfo"));
}

// libpq's default (sslmode=prefer) stays in force: a server that offers TLS gets an encrypted
// connection without anything set for it.
TEST(PostgresConnectionTest, TlsIsTakenWhenTheServerOffersIt)
{
    const QString server = test::SuiteServerConninfo();
    ASSERT_FALSE(server.isEmpty());
    QString error;
    {
        QSqlDatabase connection = OpenPostgres(server, QStringLiteral("tls"), &error);
        ASSERT_TRUE(connection.isOpen()) << error.toStdString();
        // pg_stat_ssl has a row for each server process; the pid picks this connection's own. The
        // boolean comes back as a QVariant whose text is "true".
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")),
                  QStringLiteral("true"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tls"));
}

// A service name is looked up in the service file by libpq, as PostgreSQL users expect.
TEST(PostgresConnectionTest, AServiceNameIsLookedUpInTheServiceFile)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    const QString serviceFile = folder.filePath(QStringLiteral("pg_service.conf"));
    {
        QFile file(serviceFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("[velmora]\n");
        // A service file takes one setting a line, so "host=a port=5" becomes "host=a" and
        // "port=5" on two lines. This holds as long as no value in the conninfo contains a space.
        for (QString pair : database.conninfo().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            text += pair + QLatin1Char('\n');
        file.write(text.toUtf8());
    }
    // libpq reads the variable when it connects, so it must be set before OpenPostgres. It belongs
    // to the whole process and is unset at the end, so that later tests do not look in a folder
    // that is gone.
    qputenv("PGSERVICEFILE", serviceFile.toLocal8Bit());
    QString error;
    {
        QSqlDatabase connection = OpenPostgres(QStringLiteral("service=velmora"), QStringLiteral("service"), &error);
        ASSERT_TRUE(connection.isOpen()) << error.toStdString();
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT current_database()")), database.name());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("service"));
    qunsetenv("PGSERVICEFILE");
}

// The real libpq and server, refusing for each reason a workshop meets: the reason is said in
// Polish, and libpq's own message follows in brackets.
TEST(PostgresConnectionTest, ARefusalIsSaidInPolishWithLibpqsMessageAfter)
{
    const QString server = test::SuiteServerConninfo();
    ASSERT_FALSE(server.isEmpty());
    const struct {
        const char* name;
        QString conninfo;
        const char* reason;
    } cases[] = {
        {"nobody listening", QStringLiteral("host=127.0.0.1 port=1 dbname=velmora user=velmora connect_timeout=5"),
         "serwer nie przyjmuje połączeń pod tym adresem: nie działa albo słucha na innym porcie"},
#ifndef Q_OS_WIN
        // A socket folder as the host: Unix-domain sockets are Linux's (Windows stations reach
        // their server over TCP).
        {"no server's socket", QStringLiteral("host=/nonexistent-velmora dbname=velmora user=velmora"),
         "serwer nie działa na tym komputerze albo jego gniazdo jest w innym folderze"},
#endif
        {"unknown database", QString(server).replace(QStringLiteral("dbname="), QStringLiteral("dbname=velmora_none_")),
         "nie ma takiej bazy danych na serwerze"},
        {"unknown user", QString(server).replace(QStringLiteral("user="), QStringLiteral("user=velmora_none_")),
         "nie ma takiego użytkownika na serwerze"},
        {"no root certificate to check the server by",
         server + QStringLiteral(" sslmode=verify-full sslrootcert=/nonexistent-velmora/root.crt"),
         "brak pliku certyfikatu głównego, którym sprawdza się serwer"},
    };
    const QString prefix = QStringLiteral("Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        {
            QSqlDatabase connection = OpenPostgres(c.conninfo, QStringLiteral("refused"), &error);
            EXPECT_FALSE(connection.isOpen());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refused"));
        EXPECT_TRUE(error.startsWith(prefix + QString::fromUtf8(c.reason) + QStringLiteral(" (PostgreSQL: ")))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral(")."))) << error.toStdString();
    }
}

// One connection string that must be refused. The error has to begin with start; what follows,
// such as libpq's own reason, is left open.
struct RefusedCase {
    const char* name;
    const char* conninfo;
    const char* start;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of RefusedCase.
// Failures then show the connection string, not raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.conninfo;
}

class PostgresRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Nothing is opened, and the fitter reads why, in Polish.
TEST_P(PostgresRefusalTest, SaysWhyInPolish)
{
    QString error;
    {
        QSqlDatabase connection = OpenPostgres(QString::fromUtf8(GetParam().conninfo), QStringLiteral("refused"), &error);
        EXPECT_FALSE(connection.isOpen());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refused"));
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(GetParam().start))) << error.toStdString();
}

// The first two fail while connecting and share one message. The last two are refused for their
// form, each with its own message; the ';' is refused even inside quotes. The names become test
// name suffixes, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PostgresRefusalTest,
    ::testing::Values(
        // Port 1 of the loopback: nobody listens there; libpq's reason follows.
        RefusedCase{"NobodyListening", "host=127.0.0.1 port=1 dbname=velmora user=velmora connect_timeout=5",
                    "Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: "},
        RefusedCase{"UnknownService", "service=velmora-no-such-service", "Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: "},
        RefusedCase{"Uri", "postgresql://velmora@127.0.0.1/velmora", "Adres bazy archiwum w postaci URI"},
        RefusedCase{"Semicolon", "host=127.0.0.1 application_name='a;b'",
                    "Opis połączenia z bazą archiwum nie może zawierać znaku ';'"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::archive
