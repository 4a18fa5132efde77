// velmora-cli: the unit and its settings files from a terminal.
#include "app/command_line.h"
#include "app/file_locations.h"
#include "cli/cli.h"
#include "velmora/install_layout.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "hid/hidapi_backend.h"
#include "platform/qt_translations.h"
#include "platform/time_source.h"

#include <QDir>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QGuiApplication>

#include <termios.h>
#include <unistd.h>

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

// Typed on the terminal with the echo off, so that the password never shows.
std::optional<QString> readPassword(bool fromStdin)
{
    if (fromStdin)
        return lineFromStdin();
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    std::fputs("Hasło programowania: ", stderr);
    std::fflush(stderr);
    termios saved{};
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::optional<QString> typed = lineFromStdin();
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
    return typed;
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
    // Only the report is drawn, off screen; everything else needs no graphics at all.
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing = drawing || std::string(argv[i]) == "report";
    if (drawing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = drawing ? std::make_unique<QGuiApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    velmora::InstallQtTranslations(*app);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    QString emulated;
    for (const QString& a : arguments) {
        if (a == QLatin1String("--emulated"))
            emulated = QStringLiteral("V1.61");
        else if (a.startsWith(QLatin1String("--emulated=")))
            emulated = a.mid(11);
    }

    velmora::SystemTimeSource time;
    std::unique_ptr<velmora::hid::HidBackend> backend;
    std::unique_ptr<velmora::emulator::EmulatedUnit> unit;
    if (emulated.isEmpty()) {
        backend = std::make_unique<velmora::hid::HidapiBackend>();
    } else {
        auto emulatedBackend = std::make_unique<velmora::emulator::EmulatedBackend>();
        unit = std::make_unique<velmora::emulator::EmulatedUnit>(time, emulated);
        emulatedBackend->plug(*unit);
        backend = std::move(emulatedBackend);
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The programmer password is the window's: the same file, found the same way.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    const QString exeDir = QCoreApplication::applicationDirPath();
    const velmora::FileLocations files = velmora::ResolveFileLocations(
        exeDir + QDir::separator(),
        QDir::cleanPath(QDir(exeDir).filePath(QString::fromUtf8(velmora::install::kDataFolderFromExecutables))),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    velmora::cli::CliEnvironment env{*backend, time, out, err, files.filesFolder, readPassword};
    return velmora::cli::RunCli(arguments, env);
}
