// velmora-cli read stopped at random moments, as a workshop's script or its machine stops it:
// every settings file that took its name has its archive entry; a run ended by SIGTERM leaves
// no temporary file, and what SIGKILL leaves is removed by the next run that writes there.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kRunsPerSignal = 24;
constexpr quint32 kSeed = 2026;

class CliKillTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString outputs() const { return path(QStringLiteral("wyniki")); }
    QString archive() const { return path(QStringLiteral("archiwum.sqlite")); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(outputs())); }

    void start(QProcess& p, const QString& output) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("VELMORA_ARCHIVE"));
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/.local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/.config")));
        QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               asan.replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0")));
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(VELMORA_CLI_PATH),
                {QStringLiteral("--emulated"), QStringLiteral("--archive"), QStringLiteral("sqlite:") + archive(),
                 QStringLiteral("--password-stdin"), QStringLiteral("read"), output});
        ASSERT_TRUE(p.waitForStarted(60'000));
        p.write(QByteArray(VELMORA_DEFAULT_PASSWORD) + "\n");
        p.closeWriteChannel();
    }

    // How long one whole run takes here: the moments of stopping are spread over it.
    int runMs()
    {
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        start(p, path(QStringLiteral("proba.alm")));
        EXPECT_TRUE(p.waitForFinished(60'000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return std::max(5, static_cast<int>(timer.elapsed()));
    }

    // Runs read into rN.alm, each stopped by the signal a random time after its start.
    void stopRuns(int signal, const QString& prefix)
    {
        const int spread = runMs() * 3 / 2;
        QRandomGenerator random(kSeed + static_cast<quint32>(signal));
        for (int n = 0; n < kRunsPerSignal; ++n) {
            QProcess p;
            start(p, QDir(outputs()).filePath(QStringLiteral("%1%2.alm").arg(prefix).arg(n)));
            const int delay = static_cast<int>(random.bounded(spread));
            if (!p.waitForFinished(delay)) {
                ::kill(static_cast<pid_t>(p.processId()), signal);
                ASSERT_TRUE(p.waitForFinished(30'000)) << "run " << n;
            }
            if (signal == SIGTERM && p.exitStatus() == QProcess::NormalExit) {
                // Done before the signal came, or stopped at a safe point (128 + SIGTERM).
                EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 128 + SIGTERM)
                    << "run " << n << " after " << delay << " ms: " << p.exitCode() << " "
                    << p.readAllStandardError().toStdString();
            }
        }
    }

    QStringList files(const QString& pattern) const
    {
        return QDir(outputs()).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    }

    // The files the archive's read entries say were written.
    QSet<QString> recordedFiles() const
    {
        QSet<QString> names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(archive());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT outcome FROM entries WHERE operation = 'read'")));
            const QString head = QStringLiteral("Odczytano ustawienia centrali do pliku ");
            while (q.next()) {
                const QString outcome = q.value(0).toString();
                if (outcome.startsWith(head) && outcome.endsWith(u'.'))
                    names.insert(QFileInfo(outcome.mid(head.size()).chopped(1)).fileName());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return names;
    }

    QTemporaryDir dir;
};

TEST_F(CliKillTest, SigtermEndsEveryRunWithItsEntryAndNoTemporaryFile)
{
    stopRuns(SIGTERM, QStringLiteral("t"));
    const QStringList finished = files(QStringLiteral("t*.alm"));
    const QSet<QString> recorded = recordedFiles();
    for (const QString& name : finished)
        EXPECT_TRUE(recorded.contains(name)) << name.toStdString() << " has no archive entry";
    // Stopped cleanly, the entry is never ahead of its file either.
    for (const QString& name : recorded) {
        if (name.startsWith(u't')) {
            EXPECT_TRUE(finished.contains(name)) << name.toStdString() << " is recorded but missing";
        }
    }
    EXPECT_EQ(files(QStringLiteral(".velmora-*")), QStringList());
    std::cout << finished.size() << " of " << kRunsPerSignal << " runs finished their file\n";
}

TEST_F(CliKillTest, SigkillLeavesNoFileWithoutItsEntryAndTheNextRunRemovesWhatWasLeft)
{
    stopRuns(SIGKILL, QStringLiteral("k"));
    const QStringList finished = files(QStringLiteral("k*.alm"));
    const QSet<QString> recorded = recordedFiles();
    for (const QString& name : finished)
        EXPECT_TRUE(recorded.contains(name)) << name.toStdString() << " has no archive entry";

    // Beside what the killed runs left: one left the same way, and one a live writer holds.
    const QString left = QDir(outputs()).filePath(QStringLiteral(".velmora-Ab3dE9"));
    const QString held = QDir(outputs()).filePath(QStringLiteral(".velmora-Xy7pQ2"));
    for (const QString& name : {left, held}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("polowa");
    }
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QProcess p;
    start(p, QDir(outputs()).filePath(QStringLiteral("po.alm")));
    ASSERT_TRUE(p.waitForFinished(60'000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(files(QStringLiteral(".velmora-*")), QStringList{QStringLiteral(".velmora-Xy7pQ2")});
    ::close(fd);
}

}  // namespace
