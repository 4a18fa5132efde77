// A workshop's connection as docs/archive-postgresql.md sets a station up: "service=NAME" found in
// the user's service file, the login's password in the user's password file (never in the
// connection string), and the server checked by its certificate (sslmode=verify-full with
// sslrootcert). The files are where libpq looks for them by itself, on Windows in
// %APPDATA%\postgresql, or where PGSERVICEFILE and PGPASSFILE say.
#include "archive/postgres_connection.h"
#include "postgres_test_server.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

namespace velmora::archive {
namespace {

using test::QueryValue;

QString Value(QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<failed>");
    return query.value(0).toString();
}

QString Field(const QString& conninfo, const QString& key)
{
    for (const QString& pair : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (pair.startsWith(key + QLatin1Char('=')))
            return pair.mid(key.size() + 1);
    }
    return {};
}

// A login of its own that the suite's server asks for its password (a member of
// velmora_password_logins), dropped at the end.
class PasswordLogin {
public:
    explicit PasswordLogin(QString server) : server_(std::move(server))
    {
        const quint64 tag = QRandomGenerator::global()->generate64();
        name_ = QStringLiteral("velmora_station_%1").arg(tag, 16, 16, QLatin1Char('0'));
        password_ = QStringLiteral("Stanowisko-%1").arg(tag % 100000);
        QueryValue(server_, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE velmora_password_logins")
                                .arg(name_, password_),
                   &ready_);
    }
    ~PasswordLogin()
    {
        if (ready_)
            QueryValue(server_, QStringLiteral("DROP ROLE %1").arg(name_));
    }
    PasswordLogin(const PasswordLogin&) = delete;
    PasswordLogin& operator=(const PasswordLogin&) = delete;

    bool ready() const { return ready_; }
    const QString& name() const { return name_; }
    const QString& password() const { return password_; }

private:
    QString server_;
    QString name_;
    QString password_;
    bool ready_ = false;
};

// A file written for the test, with what was there before put back afterwards.
class PlacedFile {
public:
    PlacedFile(QString path, const QString& text) : path_(std::move(path))
    {
        QFile old(path_);
        if (old.open(QIODevice::ReadOnly))
            before_ = old.readAll();
        old.close();
        QDir().mkpath(QFileInfo(path_).absolutePath());
        QFile file(path_);
        // libpq on Linux passes over a password file that others may read.
        written_ = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size()
                   && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ~PlacedFile()
    {
        QFile::remove(path_);
        if (before_) {
            QFile file(path_);
            if (file.open(QIODevice::WriteOnly))
                file.write(*before_);
        }
    }
    PlacedFile(const PlacedFile&) = delete;
    PlacedFile& operator=(const PlacedFile&) = delete;

    bool written() const { return written_; }

private:
    QString path_;
    std::optional<QByteArray> before_;
    bool written_ = false;
};

class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name) { qputenv(name_, QDir::toNativeSeparators(value).toLocal8Bit()); }
    ~ScopedVariable() { qunsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
};

struct Where {
    const char* name;
    bool byVariables;  // PGSERVICEFILE and PGPASSFILE; else %APPDATA%\postgresql (Windows)
};

void PrintTo(const Where& where, std::ostream* os)
{
    *os << where.name;
}

class WorkshopConnectionTest : public ::testing::TestWithParam<Where> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.ready());
        ASSERT_TRUE(login.ready());
        const QString conninfoFile = qEnvironmentVariable("VELMORA_TEST_POSTGRES");
        rootCertificate = QFileInfo(QFileInfo(conninfoFile).absolutePath() + QStringLiteral("/root.crt")).absoluteFilePath();
        ASSERT_TRUE(QFileInfo::exists(rootCertificate)) << rootCertificate.toStdString();
        if (GetParam().byVariables) {
            ASSERT_TRUE(folder.isValid());
            serviceFile = folder.filePath(QStringLiteral("warsztat.conf"));
            passwordFile = folder.filePath(QStringLiteral("hasla.conf"));
        } else {
            const QString own = qEnvironmentVariable("APPDATA") + QStringLiteral("/postgresql/");
            serviceFile = own + QStringLiteral(".pg_service.conf");
            passwordFile = own + QStringLiteral("pgpass.conf");
        }
    }

    QString service(const QString& extra = {}) const
    {
        return QStringLiteral("[warsztat]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\nsslmode=verify-full\nsslrootcert=%5\n"
                              "connect_timeout=10\n%6")
            .arg(Field(database.conninfo(), QStringLiteral("host")), Field(database.conninfo(), QStringLiteral("port")),
                 database.name(), login.name(), QDir::toNativeSeparators(rootCertificate), extra);
    }
    QString passwordLine(const QString& password) const
    {
        return QStringLiteral("%1:%2:%3:%4:%5\n")
            .arg(Field(database.conninfo(), QStringLiteral("host")), Field(database.conninfo(), QStringLiteral("port")),
                 database.name(), login.name(), password);
    }
    void useVariables(std::optional<ScopedVariable>& services, std::optional<ScopedVariable>& passwords) const
    {
        if (GetParam().byVariables) {
            services.emplace("PGSERVICEFILE", serviceFile);
            passwords.emplace("PGPASSFILE", passwordFile);
        }
    }

    test::TestDatabase database;
    PasswordLogin login{test::SuiteServerConninfo()};
    QTemporaryDir folder;
    QString rootCertificate;
    QString serviceFile;
    QString passwordFile;
};

// The station connects as the workshop's login, with the password from the file, over TLS.
TEST_P(WorkshopConnectionTest, TheServiceConnectsWithThePasswordFromTheFileOverCheckedTls)
{
    PlacedFile services(serviceFile, service());
    PlacedFile passwords(passwordFile, passwordLine(login.password()));
    ASSERT_TRUE(services.written() && passwords.written());
    std::optional<ScopedVariable> serviceVariable;
    std::optional<ScopedVariable> passwordVariable;
    useVariables(serviceVariable, passwordVariable);
    QString error;
    {
        QSqlDatabase connection = OpenPostgres(QStringLiteral("service=warsztat"), QStringLiteral("workshop"), &error);
        ASSERT_TRUE(connection.isOpen()) << error.toStdString();
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT current_user")), login.name());
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT current_database()")), database.name());
        EXPECT_EQ(Value(connection, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")),
                  QStringLiteral("true"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("workshop"));
}

// The files are what decides: a wrong password there is refused by the server, and a server whose
// name is not the one its certificate gives (localhost for 127.0.0.1) is refused by the station.
TEST_P(WorkshopConnectionTest, AWrongPasswordOrServerNameInTheFilesIsRefused)
{
    const struct {
        const char* name;
        QString service;
        QString password;
        const char* libpqSays;
    } cases[] = {
        {"wrong password", service(), QStringLiteral("nie-to-haslo"), "password authentication failed"},
        {"name not in the certificate", QString(service()).replace(QStringLiteral("host=127.0.0.1"), QStringLiteral("host=localhost")),
         login.password(), "does not match host name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedFile services(serviceFile, c.service);
        PlacedFile passwords(passwordFile, passwordLine(c.password) + QString(passwordLine(c.password)).replace(
                                                                          QStringLiteral("127.0.0.1"), QStringLiteral("localhost")));
        ASSERT_TRUE(services.written() && passwords.written());
        std::optional<ScopedVariable> serviceVariable;
        std::optional<ScopedVariable> passwordVariable;
        useVariables(serviceVariable, passwordVariable);
        QString error;
        {
            QSqlDatabase connection = OpenPostgres(QStringLiteral("service=warsztat"), QStringLiteral("workshop"), &error);
            EXPECT_FALSE(connection.isOpen());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("workshop"));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: ")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.libpqSays))) << error.toStdString();
    }
}

// Windows' own folder of libpq's, %APPDATA%\postgresql, is tried on Windows alone: a Linux test
// would write into the user's own home.
INSTANTIATE_TEST_SUITE_P(Files, WorkshopConnectionTest,
                         ::testing::Values(Where{"NamedByTheEnvironment", true}
#ifdef Q_OS_WIN
                                           ,
                                           Where{"InTheUsersOwnFolder", false}
#endif
                                           ),
                         [](const ::testing::TestParamInfo<Where>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::archive
