/*
 * Gives tests a PostgreSQL server to work on, either a database on the suite's shared server or a
 * whole server of their own. The shared server's connection string is read from a file named in
 * the environment; TestDatabase creates a database there and points a copy of the string at it.
 * OwnServer has a script start, pause, resume and stop a server that lives in its temporary
 * folder. Everything that goes wrong is added as a gtest failure and leaves the connection string
 * empty, so a test has to check ready() before it goes on.
 */
#include "postgres_test_server.h"

#include <gtest/gtest.h>

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velmora::test {
namespace {

QString NextConnectionName()
{
    // Qt keeps connections in one table by name, and adding a name twice replaces the earlier
    // connection. Relaxed order is enough, since the numbers only have to differ.
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("velmora-test-admin-%1").arg(next.fetchAndAddRelaxed(1));
}

#ifdef Q_OS_WIN
// The Linux path of a Windows one: Wine's kernel32 says it (the tests run under Wine only).
QString UnixPathOf(const QString& path)
{
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // Only Wine's kernel32 exports this function. Elsewhere the result is empty, and run() reports
    // that.
    if (!toUnix)
        return {};
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    char* unixPath = toUnix(native.c_str());
    if (!unixPath)
        return {};
    const QString result = QString::fromUtf8(unixPath);
    // Wine allocates the string on the process heap and leaves it to the caller to free, which may
    // happen only after the copy above is made.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}
#endif

}  // namespace

QString SuiteServerConninfo()
{
    // The variable holds the path of a file, and the file holds the connection string.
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
        // The whole conninfo is passed as connect options, which the QPSQL driver adds to the
        // string it gives libpq. Host, port and database name are therefore not set one by one.
        database.setConnectOptions(conninfo);
        if (database.open()) {
            QSqlQuery query(database);
            done = query.exec(sql);
            if (!done)
                ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            // A statement without rows, such as UPDATE or CREATE, leaves the value empty while
            // done stays true; ok tells this apart from a failure.
            if (done && query.next())
                value = query.value(0).toString();
        } else {
            ADD_FAILURE() << "cannot connect to " << conninfo.toStdString() << ": "
                          << database.lastError().text().toStdString();
        }
    }
    // Must stay outside the block above: the query and the database object have to be gone before
    // the connection is removed, or Qt warns that it is still in use.
    QSqlDatabase::removeDatabase(name);
    if (ok)
        *ok = done;
    return value;
}

TestDatabase::TestDatabase() : server_(SuiteServerConninfo())
{
    if (server_.isEmpty())
        return;
    // The number is padded to 16 hex digits, so 255 gives velmora_test_00000000000000ff. Lower
    // case letters, digits and underscores need no quoting in SQL, and a random name keeps tests
    // that run at once apart.
    name_ = QStringLiteral("velmora_test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    bool ok = false;
    QueryValue(server_, QStringLiteral("CREATE DATABASE %1").arg(name_), &ok);
    if (ok) {
        // Swaps only the dbname pair: "host=h port=5 dbname=a" keeps its host and port. This needs
        // a dbname in the string and values without spaces.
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
    // Goes through the server's own connection string, because PostgreSQL does not drop the
    // database one is connected to. FORCE ends connections that are still open on it. When
    // creation failed, conninfo_ is empty and there is nothing to drop.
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
    // Also runs when start failed, in case it left something behind. The folder is a member and is
    // removed only after this body, so the script still finds it.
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
#ifdef Q_OS_WIN
    // Under Wine a Linux program started by a Windows one runs on its own: Wine sees neither its
    // end nor its exit status. A shell runs the script and writes both into the folder, which is
    // waited for; the script bounds every wait of its own (pg_ctl -w -t 60).
    const QString unixFolder = UnixPathOf(folder_.path());
    if (unixFolder.isEmpty()) {
        ADD_FAILURE() << "no Linux path for " << folder_.path().toStdString() << ": not under Wine?";
        return false;
    }
    const QString status = folder_.filePath(QStringLiteral("exit-") + command);
    const QString log = folder_.filePath(QStringLiteral("log-") + command);
    // A status left by an earlier run of the same command would end the wait below at once.
    QFile::remove(status);
    // Started without QProcess, whose watch over a process that Wine does not follow has kept a
    // test program from ending; the handles are closed at once.
    std::wstring line = QStringLiteral(R"(/bin/sh -c "\"$0\" \"$1\" \"$2\" >\"$2/log-$1\" 2>&1; )"
                                       R"(echo $? >\"$2/exit-$1.part\"; mv \"$2/exit-$1.part\" \"$2/exit-$1\"" "%1" %2 "%3")")
                            .arg(script, command, unixFolder)
                            .toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the string's own modifiable
    // buffer.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        ADD_FAILURE() << "postgres-for-tests " << command.toStdString() << " did not start: error " << GetLastError();
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    QFile done(status);
    // The shell writes the status under a .part name and then renames it, so a file that exists is
    // complete. The wait ends after 300 rounds of 500 ms, which is 150 seconds.
    for (int waited = 0; !done.exists() && waited < 300; ++waited)
        QThread::msleep(500);
    QFile output(log);
    const QString said = output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll()) : QString();
    // After a wait that ran out there is no status file, so opening it fails and this counts as a
    // failed command.
    if (!done.open(QIODevice::ReadOnly) || done.readAll().trimmed() != "0") {
        ADD_FAILURE() << "postgres-for-tests " << command.toStdString() << " failed:\n" << said.toStdString();
        return false;
    }
    return true;
#else
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, {command, folder_.path()});
    // The script bounds every wait of its own (pg_ctl -w -t 60).
    const bool finished = process.waitForFinished(-1);
    // waitForFinished also gives false when the script could not be started, and the exit code
    // means something only after a normal exit, so all three are checked.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "postgres-for-tests " << command.toStdString() << " failed:\n"
                      << process.readAll().toStdString();
        return false;
    }
    return true;
#endif
}

}  // namespace velmora::test
