// velmora-cli: the unit and its settings files from a terminal.
#include "app/command_line.h"
#include "app/file_locations.h"
#include "cli/cli.h"
#include "cli/cli_emulation.h"
#include "cli/cli_files.h"
#include "cli/cli_options.h"
#include "velmora/install_layout.h"
#include "hid/hidapi_backend.h"
#include "platform/qt_translations.h"
#include "platform/time_source.h"

#include <QDir>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QGuiApplication>

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::optional<QString> lineFromStdin()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

// The terminal's settings while the password is typed without echo, so that a signal that
// ends the program gives the terminal its echo back.
termios savedTerminal{};
volatile std::sig_atomic_t echoOff = 0;

extern "C" void restoreEchoAndStop(int signal)
{
    if (echoOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Typed on the terminal with the echo off, so that the password never shows.
std::optional<QString> readPassword(bool fromStdin)
{
    if (fromStdin)
        return lineFromStdin();
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    std::fputs("Hasło programowania: ", stderr);
    std::fflush(stderr);
    const bool terminal = tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    struct sigaction restore {}, previousInt {}, previousTerm {};
    restore.sa_handler = restoreEchoAndStop;
    sigemptyset(&restore.sa_mask);
    if (terminal) {
        sigaction(SIGINT, &restore, &previousInt);
        sigaction(SIGTERM, &restore, &previousTerm);
        termios silent = savedTerminal;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        echoOff = 1;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::optional<QString> typed = lineFromStdin();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoOff = 0;
        sigaction(SIGINT, &previousInt, nullptr);
        sigaction(SIGTERM, &previousTerm, nullptr);
    }
    std::fputs("\n", stderr);
    return typed;
}

// Qt's own notes (fonts, platform plugins) are no business of a script reading stderr; what
// the program has to say it prints itself.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fputs("\n", stderr);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--version") {
            std::cout << velmora::VersionText({"velmora-cli", "", "", ""});
            return 0;
        }
    }
    qInstallMessageHandler(quietQtMessages);
    // Only the report is drawn, and always off screen: no command needs a display.
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing = drawing || std::string(argv[i]) == "report";
    if (drawing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = drawing ? std::make_unique<QGuiApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    velmora::InstallQtTranslations(*app);
    // Taken byte for byte: a file name that is not UTF-8 reaches the system as it was given.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << velmora::cli::ArgumentFromBytes(QByteArray(argv[i]));

    QTextStream out(stdout);
    QTextStream err(stderr);
    velmora::cli::Arguments parsed;
    QString error;
    if (!velmora::cli::ParseArguments(arguments, &parsed, &error)) {
        err << error << Qt::endl;
        return velmora::cli::kUsage;
    }

    velmora::SystemTimeSource time;
    std::unique_ptr<velmora::hid::HidBackend> hardware;
    std::unique_ptr<velmora::cli::EmulatedRun> emulated;
    const bool help = parsed.flags.contains(QStringLiteral("--help")) || parsed.command.isEmpty();
    if (parsed.emulation.on && !help) {
        emulated = velmora::cli::EmulatedRun::start(parsed.emulation, time, &error);
        if (!emulated) {
            err << error << Qt::endl;
            return velmora::cli::kBadFile;
        }
    } else {
        hardware = std::make_unique<velmora::hid::HidapiBackend>();
    }
    velmora::hid::HidBackend& backend = emulated ? emulated->backend() : *hardware;

    // The programmer password is the window's: the same file, found the same way.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    const QString exeDir = QCoreApplication::applicationDirPath();
    const velmora::FileLocations files = velmora::ResolveFileLocations(
        exeDir + QDir::separator(),
        QDir::cleanPath(QDir(exeDir).filePath(QString::fromUtf8(velmora::install::kDataFolderFromExecutables))),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    velmora::cli::CliEnvironment env{backend, time, out, err, files.filesFolder, readPassword,
                                     parsed.emulation.stateFile};
    int code = velmora::cli::RunCli(arguments, env);
    // A refused command line has not run: the state file is left as it was.
    if (emulated && code != velmora::cli::kUsage && !emulated->finish(&error)) {
        err << error << Qt::endl;
        if (code == velmora::cli::kDone || code == velmora::cli::kDiffers)
            code = velmora::cli::kBadFile;
    }
    return code;
}
