// velmora-cli run as a script runs it: a process of its own, its arguments as bytes, its
// standard streams, its exit code; against the emulated unit, whose state it can keep in a file.
#include "settings/device_image.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#ifdef _WIN32
#include <QProcess>
#include <QProcessEnvironment>
#else
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;
#endif

namespace velmora::testing {
namespace {

struct Finished {
    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;
    QByteArray out;
    QByteArray err;
};

#ifdef _WIN32
// One run of the program. env: entries NAME=VALUE added to (or, as NAME=, removed from) this
// process's environment. Arguments are UTF-8, as Windows passes them on as UTF-16.
class Child {
public:
    Child(const std::vector<QByteArray>& arguments, const QByteArray& input = {},
          const std::vector<QByteArray>& env = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QByteArray& change : env) {
            const qsizetype equals = change.indexOf('=');
            const QString name = QString::fromUtf8(change.left(equals));
            if (equals == change.size() - 1)
                environment.remove(name);
            else
                environment.insert(name, QString::fromUtf8(change.mid(equals + 1)));
        }
        process_.setProcessEnvironment(environment);
        QStringList list;
        for (const QByteArray& a : arguments)
            list << QString::fromUtf8(a);
        // Wine now and then fails a start inside Qt before anything of the program has run.
        for (int attempt = 0; attempt < 3; ++attempt) {
            process_.start(QString::fromUtf8(VELMORA_CLI_PATH), list);
            if (process_.waitForStarted(60'000))
                break;
        }
        EXPECT_EQ(process_.state(), QProcess::Running) << process_.errorString().toStdString();
        if (!input.isEmpty())
            process_.write(input);
        process_.closeWriteChannel();
    }

    Finished finish()
    {
        Finished result;
        if (!process_.waitForFinished(120'000))
            return result;
        if (process_.exitStatus() == QProcess::NormalExit)
            result.exitCode = process_.exitCode();
        result.out = process_.readAllStandardOutput();
        result.err = process_.readAllStandardError();
        return result;
    }

private:
    QProcess process_;
};
#else
// One run of the program. env: entries NAME=VALUE added to (or, as NAME=, removed from) this
// process's environment; ttyIn: standard input is a pseudo-terminal held by the test.
class Child {
public:
    Child(const std::vector<QByteArray>& arguments, const QByteArray& input = {},
        const std::vector<QByteArray>& env = {}, int ttyIn = -1)
    {
        int out[2], err[2], in[2];
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        std::vector<QByteArray> environment;
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            bool replaced = false;
            for (const QByteArray& change : env)
                replaced = replaced || entry.startsWith(change.left(change.indexOf('=') + 1));
            if (!replaced)
                environment.push_back(entry);
        }
        for (const QByteArray& change : env) {
            if (!change.endsWith('='))
                environment.push_back(change);
        }
        std::vector<char*> argv{const_cast<char*>(VELMORA_CLI_PATH)};
        for (const QByteArray& a : arguments)
            argv.push_back(const_cast<char*>(a.constData()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (QByteArray& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            if (ttyIn >= 0) {
                setsid();
                dup2(ttyIn, 0);
                ioctl(0, TIOCSCTTY, 0);
            } else {
                dup2(in[0], 0);
            }
            dup2(out[1], 1);
            dup2(err[1], 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        close(in[0]);
        if (!input.isEmpty()) {
            EXPECT_EQ(write(in[1], input.constData(), static_cast<size_t>(input.size())), input.size());
        }
        close(in[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    // Reads the output until stderr holds text or the program ends; false after the deadline.
    bool waitForError(const QByteArray& text)
    {
        while (!result_.err.contains(text)) {
            if (!pump(60'000))
                return result_.err.contains(text);
        }
        return true;
    }
    Finished finish()
    {
        while (pump(120'000)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (WIFEXITED(status))
            result_.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result_.signal = WTERMSIG(status);
        return result_;
    }
    pid_t pid() const { return pid_; }

private:
    // One wait for output; false once both streams have ended or nothing came in time.
    bool pump(int timeoutMs)
    {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        int open = 0;
        for (pollfd& f : fds) {
            if (f.fd >= 0 && !(f.fd == out_ && outDone_) && !(f.fd == err_ && errDone_))
                ++open;
            else
                f.fd = -1;
        }
        if (open == 0 || poll(fds, 2, timeoutMs) <= 0)
            return false;
        char chunk[4096];
        for (pollfd& f : fds) {
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t got = read(f.fd, chunk, sizeof chunk);
            if (got <= 0)
                (f.fd == out_ ? outDone_ : errDone_) = true;
            else
                (f.fd == out_ ? result_.out : result_.err).append(chunk, got);
        }
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool outDone_ = false;
    bool errDone_ = false;
    Finished result_;
};
#endif

// The program's own code is checked for leaks by the tests that run it in their process; here
// what matters is what it prints and how it exits, which a leak report of Qt's plugins at the
// exit would change.
// Nor does a run here record into the user's own service archive.
std::vector<QByteArray> WithoutLeakCheck(std::vector<QByteArray> env)
{
    env.insert(env.begin(), "VELMORA_ARCHIVE=off");
    QByteArray asan = qgetenv("ASAN_OPTIONS");
    if (!asan.isEmpty()) {
        asan.replace("detect_leaks=1", "detect_leaks=0");
        env.push_back("ASAN_OPTIONS=" + asan);
    }
    return env;
}

Finished RunCli(const std::vector<QByteArray>& arguments, const QByteArray& input = {},
                const std::vector<QByteArray>& env = {})
{
    return Child(arguments, input, WithoutLeakCheck(env)).finish();
}

const QByteArray kPassword = QByteArray(VELMORA_DEFAULT_PASSWORD) + "\n";

class CliProcessTest : public ::testing::Test {
public:
    QByteArray path(const char* name) const { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); }
    static QByteArray contentOf(const QByteArray& p)
    {
        QFile f(QFile::decodeName(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void editState(const QByteArray& state, const char* key, const QJsonValue& value)
    {
        QJsonObject root = QJsonDocument::fromJson(contentOf(state)).object();
        QJsonObject unit = root.value(QStringLiteral("unit")).toObject();
        unit[QString::fromLatin1(key)] = value;
        root[QStringLiteral("unit")] = unit;
        QFile f(QFile::decodeName(state));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
    }

    QTemporaryDir dir;
};

// --version answers alone, and anything given with it is refused as a usage error, in the
// UTF-8 the pipe carries, before any unit or file is touched.
TEST_F(CliProcessTest, VersionAnswersOnlyAlone)
{
    struct Case {
        std::vector<QByteArray> arguments;
        int exitCode;
        QByteArray other;  // named in the refusal
    };
    const std::vector<Case> cases = {
        {{"--version"}, 0, {}},
        {{"--version", "--bogus"}, 2, "nie łączy się z innymi argumentami (podano też \"--bogus\")"},
        {{"--bogus", "--version"}, 2, "\"--bogus\""},
        {{"list", "--version"}, 2, "\"list\""},
        {{"--help", "--version"}, 2, "\"--help\""},
        {{"--version", "--emulated", "write", "plik.alm"}, 2, "\"--emulated\""},
        {{"--version", "--version"}, 2, "więcej niż raz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back().toStdString() + " after " + c.arguments.front().toStdString());
        const Finished run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.exitCode == 0) {
            EXPECT_TRUE(run.out.startsWith("velmora-cli ")) << run.out.toStdString();
            EXPECT_TRUE(run.out.endsWith('\n'));
            EXPECT_EQ(run.out.count('\n'), 1);
            EXPECT_EQ(run.err, QByteArray());
        } else {
            EXPECT_EQ(run.out, QByteArray());
            EXPECT_TRUE(run.err.startsWith("Opcja --version ")) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(c.other)) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith("Pomoc: velmora-cli --help\n")) << run.err.toStdString();
        }
    }
}

TEST_F(CliProcessTest, TheEmulatedUnitKeepsItsStateInTheFileBetweenRuns)
{
    const QByteArray state = path("centrala.json");
    Finished r = RunCli({"--emulated-state", state, "--password-stdin", "read", path("a.alm")}, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject made = QJsonDocument::fromJson(contentOf(state)).object();
    EXPECT_EQ(made.value(QStringLiteral("format")).toInt(), 1);
    EXPECT_EQ(made.value(QStringLiteral("unit")).toObject().value(QStringLiteral("firmwareVersion")).toString(),
              QStringLiteral("V1.61"));

    r = RunCli({"set", path("a.alm"), "locks.lock.a1_ms=1600", "codes.program=97531"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"--password-stdin", "write", path("a.alm"), "--emulated-state=" + state}, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"--emulated-state", state, "--password-stdin", "read", path("b.alm")}, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"diff", path("a.alm"), path("b.alm")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(r.out, "Bez zmian.\n");
    // Without the file each run starts from the factory.
    r = RunCli({"--emulated", "--password-stdin", "diff", "--unit", path("b.alm")}, kPassword);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("97531")) << r.out.toStdString();
}

TEST_F(CliProcessTest, AStateFileSetsUpAnArmedUnitOrAnotherFirmware)
{
    const QByteArray state = path("centrala.json");
    ASSERT_EQ(RunCli({"--emulated-state", state, "--emulated=V1.30", "info"}).exitCode, 0);
    editState(state, "armed", true);
    Finished r = RunCli({"--emulated-state", state, "info"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Oprogramowanie: V1.30\nStan: uzbrojona")) << r.out.toStdString();
    r = RunCli({"--emulated-state", state, "--password-stdin", "read", path("a.alm")}, kPassword);
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path("a.alm"))));
    // A firmware that disagrees with the file's, or a file that is not a state file, is refused
    // and the file kept.
    const QByteArray before = contentOf(state);
    r = RunCli({"--emulated-state", state, "--emulated=V1.61", "info"});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_TRUE(r.err.contains("V1.30")) << r.err.toStdString();
    EXPECT_EQ(contentOf(state), before);
    QFile junk(QFile::decodeName(path("junk.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not json");
    junk.close();
    r = RunCli({"--emulated-state", path("junk.json"), "info"});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_EQ(contentOf(path("junk.json")), "not json");
    // No command writes over the state file.
    r = RunCli({"--emulated-state", state, "report", "--unit", state});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(contentOf(state), before);
}

// A unit that fails as a script wants it to, in every run, without hardware.
TEST_F(CliProcessTest, AStateFileSetsUpAFailingUnit)
{
    const QByteArray state = path("centrala.json");
    ASSERT_EQ(RunCli({"--emulated-state", state, "--password-stdin", "read", path("a.alm")}, kPassword).exitCode, 0);
    QJsonObject root = QJsonDocument::fromJson(contentOf(state)).object();
    root[QStringLiteral("faults")] = QJsonObject{{QStringLiteral("failingWrites"), 100}};
    QFile f(QFile::decodeName(state));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson());
    f.close();
    ASSERT_EQ(RunCli({"set", path("a.alm"), "locks.lock.a1_ms=1600"}).exitCode, 0);

    Finished r = RunCli({"--emulated-state", state, "--password-stdin", "write", path("a.alm")}, kPassword);
    EXPECT_EQ(r.exitCode, 5) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(contentOf(state)).object().contains(QStringLiteral("faults")));

    root[QStringLiteral("faults")] = QJsonObject{{QStringLiteral("noReplyTo"), QStringLiteral("READ")}};
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson());
    f.close();
    r = RunCli({"--emulated-state", state, "info"});
    EXPECT_EQ(r.exitCode, 5) << r.err.toStdString();
    r = RunCli({"--emulated-state", state, "info"});
    EXPECT_EQ(r.exitCode, 5) << r.err.toStdString();
}

TEST_F(CliProcessTest, OnlyTheExactEmulationOptionsChooseTheEmulatedUnit)
{
    for (const QByteArray& option : {QByteArray("--emulated="), QByteArray("--emulatedV1.30"),
                                     QByteArray("--emulated:V1.30"), QByteArray("--emulated=V2.00")}) {
        const Finished r = RunCli({option, "list"});
        EXPECT_EQ(r.exitCode, 2) << option.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << option.toStdString();
    }
    const Finished r = RunCli({"--emulated=V1.30", "list"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "emulated:1  04d8:f3a1  KORVELA  Orvanta  V1.30\n");
}

TEST_F(CliProcessTest, TheReportNeedsNoDisplayAndQtSaysNothing)
{
    const std::vector<QByteArray> noDisplay = {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="};
    Finished r = RunCli({"--emulated", "--password-stdin", "report", "--unit", path("u.pdf")}, kPassword, noDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QByteArray());
    EXPECT_TRUE(contentOf(path("u.pdf")).startsWith("%PDF-"));
    ASSERT_EQ(RunCli({"--emulated", "--password-stdin", "read", path("a.alm")}, kPassword).exitCode, 0);
    r = RunCli({"report", path("a.alm"), path("a.pdf")}, {}, noDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QByteArray());
}

// A system where drawing finds no font (Windows' offscreen platform without the fonts a copy
// carries, a Linux without any): a PDF drawn then has no letters, so none is made or claimed.
TEST_F(CliProcessTest, TheReportIsRefusedWhereNoFontIsFound)
{
    ASSERT_EQ(RunCli({"--emulated", "--password-stdin", "read", path("a.alm")}, kPassword).exitCode, 0);
    QDir().mkpath(QFile::decodeName(path("no-fonts")));
    QFile config(QFile::decodeName(path("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "<cachedir>" + path("no-fonts") + "</cachedir>\n</fontconfig>\n");
    config.close();
    const std::vector<QByteArray> noFonts = {"FONTCONFIG_FILE=" + path("fonts.conf"),
                                             "QT_QPA_FONTDIR=" + path("no-fonts")};
    const Finished r = RunCli({"report", path("a.alm"), path("a.pdf")}, {}, noFonts);
    EXPECT_EQ(r.exitCode, 6) << r.out.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nie znaleziono czcionki z polskimi literami").toUtf8())) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path("a.pdf"))));
}

#ifndef _WIN32
// File names as bytes and terminals: Linux's own.
TEST_F(CliProcessTest, AFileNameThatIsNotUtf8IsWrittenAsGiven)
{
    const QByteArray raw = QFile::encodeName(dir.path()) + "/klient-\xB1\xE6.alm";
    Finished r = RunCli({"--emulated", "--password-stdin", "read", raw}, kPassword);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    struct stat st {};
    ASSERT_EQ(stat(raw.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 256);
    r = RunCli({"set", raw, "locks.lock.a1_ms=1600"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"report", raw, raw + ".pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(stat((raw + ".pdf").constData(), &st), 0);
    // Names Qt cannot give back are removed here, so that the folder can be.
    unlink(raw.constData());
    unlink((raw + ".pdf").constData());
}

// The password is typed with the echo off; ended at that moment, the program gives the
// terminal its echo back.
TEST_F(CliProcessTest, AnInterruptedPasswordPromptLeavesTheEchoOn)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        int master = -1, slave = -1;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios mode{};
        ASSERT_EQ(tcgetattr(slave, &mode), 0);
        ASSERT_TRUE(mode.c_lflag & ECHO);
        {
            Child run({"--emulated", "read", path("a.alm")}, {}, WithoutLeakCheck({}), slave);
            ASSERT_TRUE(run.waitForError("Hasło programowania: ")) << "no prompt";
            // The prompt is printed before the echo goes off: wait for the terminal to say so.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (std::chrono::steady_clock::now() < deadline) {
                ASSERT_EQ(tcgetattr(slave, &mode), 0);
                if (!(mode.c_lflag & ECHO))
                    break;
                sched_yield();
            }
            ASSERT_FALSE(mode.c_lflag & ECHO);
            kill(run.pid(), signal);
            const Finished r = run.finish();
            EXPECT_EQ(r.signal, signal);
        }
        ASSERT_EQ(tcgetattr(slave, &mode), 0);
        EXPECT_TRUE(mode.c_lflag & ECHO);
        EXPECT_FALSE(QFile::exists(QFile::decodeName(path("a.alm"))));
        close(master);
        close(slave);
    }
}
#endif

}  // namespace
}  // namespace velmora::testing
