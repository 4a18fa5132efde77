/*
 * Gives the archive tests a PostgreSQL database to work on, either a fresh one on the suite's
 * shared server or one on a server started for the test alone. The shared server is reached
 * through a file that an environment variable points to; the other is driven by a script and
 * reached through the conninfo file in its temporary folder. When setup fails, both classes add a
 * gtest failure and leave their connection string empty instead of throwing, so a test has to
 * check ready() before it goes on.
 */
#include "postgres_test_server.h"

#include <gtest/gtest.h>

#include <QAtomicInteger>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace velmora::test {
namespace {

QString NextConnectionName()
{
    // Qt registers connections by name for the whole process, and adding a name again replaces the
    // older connection. The atomic counter keeps the names apart, also between threads.
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("velmora-test-admin-%1").arg(next.fetchAndAddRelaxed(1));
}

}  // namespace

QString SuiteServerConninfo()
{
    const QString file = qEnvironmentVariable("VELMORA_TEST_POSTGRES");
    if (file.isEmpty()) {
        ADD_FAILURE() << "VELMORA_TEST_POSTGRES is not set: run the test through ctest, which starts the "
                         "suite's PostgreSQL server (scripts/postgres-for-tests)";
        return {};
    }
    QFile conninfo(file);
    if (!conninfo.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the suite's PostgreSQL server did not start: no " << file.toStdString();
        return {};
    }
    return QString::fromUtf8(conninfo.readAll()).trimmed();
}

QString QueryValue(const QString& conninfo, const QString& sql, bool* ok)
{
    const QString name = NextConnectionName();
    QString value;
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        database.setConnectOptions(conninfo);
        if (database.open()) {
            QSqlQuery query(database);
            // Success is taken from exec alone, so a statement that gives no rows, such as CREATE
            // DATABASE, still counts as done.
            done = query.exec(sql);
            if (!done)
                ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            if (done && query.next())
                value = query.value(0).toString();
        } else {
            ADD_FAILURE() << "cannot connect to " << conninfo.toStdString() << ": "
                          << database.lastError().text().toStdString();
        }
    }
    // Qt wants no database or query object left on a connection that is being removed; the inner
    // block above has destroyed both by now.
    QSqlDatabase::removeDatabase(name);
    if (ok)
        *ok = done;
    return value;
}

TestDatabase::TestDatabase() : server_(SuiteServerConninfo())
{
    if (server_.isEmpty())
        return;
    // 64 random bits as 16 zero-padded hex digits keep tests running at once on the shared server
    // apart. Lower-case letters, digits and underscores need no quoting in SQL.
    name_ = QStringLiteral("velmora_test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    bool ok = false;
    QueryValue(server_, QStringLiteral("CREATE DATABASE %1").arg(name_), &ok);
    if (ok) {
        QStringList pairs = server_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& pair : pairs) {
            if (pair.startsWith(QLatin1String("dbname=")))
                pair = QStringLiteral("dbname=") + name_;
        }
        conninfo_ = pairs.join(QLatin1Char(' '));
    }
}

TestDatabase::~TestDatabase()
{
    // A non-empty conninfo_ means that CREATE DATABASE succeeded. The drop goes through server_
    // because PostgreSQL refuses to drop the database a session is connected to, and FORCE ends
    // sessions the test left open.
    if (!conninfo_.isEmpty())
        QueryValue(server_, QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name_));
}

OwnServer::OwnServer()
{
    if (!folder_.isValid()) {
        ADD_FAILURE() << "no temporary folder for a PostgreSQL server";
        return;
    }
    if (!run(QStringLiteral("start")))
        return;
    QFile file(folder_.filePath(QStringLiteral("conninfo")));
    if (file.open(QIODevice::ReadOnly))
        conninfo_ = QString::fromUtf8(file.readAll()).trimmed();
    else
        ADD_FAILURE() << "the test's own PostgreSQL server wrote no conninfo";
}

OwnServer::~OwnServer()
{
    // Runs before the member folder_ is destroyed, so the script still finds the server's files.
    if (folder_.isValid())
        run(QStringLiteral("stop"));
}

bool OwnServer::pause()
{
    return run(QStringLiteral("pause"));
}

bool OwnServer::resume()
{
    return run(QStringLiteral("resume"));
}

bool OwnServer::run(const QString& command)
{
    const QString script = qEnvironmentVariable("VELMORA_TEST_POSTGRES_SCRIPT");
    if (script.isEmpty()) {
        ADD_FAILURE() << "VELMORA_TEST_POSTGRES_SCRIPT is not set: run the test through ctest";
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, {command, folder_.path()});
    // The script bounds every wait of its own (pg_ctl -w -t 60).
    const bool finished = process.waitForFinished(-1);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "postgres-for-tests " << command.toStdString() << " failed:\n"
                      << process.readAll().toStdString();
        return false;
    }
    return true;
}

}  // namespace velmora::test
