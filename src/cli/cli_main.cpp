// velmora-cli: the unit and its settings files from a terminal.
#include "archive/archive_settings.h"
#include "cli/cli.h"
#include "cli/cli_console.h"
#include "cli/cli_emulation.h"
#include "cli/cli_options.h"
#include "hid/hidapi_backend.h"
#include "platform/console_output.h"
#include "platform/time_source.h"
#include "report/report_fonts.h"
#include "startup/command_line.h"
#include "startup/file_locations.h"
#include "startup/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

#include <memory>

namespace {

// Qt's own notes (fonts, platform plugins) are no business of a script reading stderr; what
// the program has to say it prints itself.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        velmora::WriteStandard(velmora::StandardStream::Error, velmora::cli::ConsoleBytes(message + u'\n'));
}

}  // namespace

int main(int argc, char** argv)
{
    const velmora::cli::ConsoleSession console;
    using velmora::StandardStream;
    if (const velmora::cli::VersionRequest version =
            velmora::cli::AskedForVersion(velmora::cli::ProgramArguments(argc, argv));
        version.asked) {
        if (!version.refusal.isEmpty()) {
            velmora::WriteStandard(StandardStream::Error, velmora::cli::ConsoleBytes(version.refusal + u'\n'));
            return velmora::cli::kUsage;
        }
        velmora::WriteStandard(StandardStream::Output, velmora::VersionText({"velmora-cli", "", "", ""}));
        return 0;
    }
    qInstallMessageHandler(quietQtMessages);
    // Only the report is drawn, and always off screen: no command needs a display.
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing = drawing || qstrcmp(argv[i], "report") == 0;
    if (drawing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = drawing ? std::make_unique<QGuiApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    // The programmer password and the language are the window's: the same file, found the same way.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    const velmora::ProgramFolders folders = velmora::ThisProgramsFolders();
    const velmora::FileLocations files =
        velmora::ResolveFileLocations(folders.exeDir, folders.dataDir, folders.userConfigDir);
    QStringList arguments = velmora::cli::ProgramArguments(argc, argv);
    const velmora::LanguageOption language = velmora::TakeLanguageOption(&arguments);
    velmora::SetUpLanguage(*app, language.language, files.filesFolder + QStringLiteral("Velmora.ini"));
    if (drawing)
        velmora::AddCarriedFonts(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + QString::fromLatin1(velmora::kCarriedFontsFolder));
    // From here on a stop signal ends the run at its next safe point.
    velmora::cli::StopRequests stops;

    // Whole texts to a console, UTF-8 bytes to a file or pipe.
    QTextStream out(&velmora::Standard(StandardStream::Output));
    QTextStream err(&velmora::Standard(StandardStream::Error));
    if (!language.refusal.isEmpty()) {
        err << language.refusal << Qt::endl;
        return velmora::cli::kUsage;
    }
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

    velmora::cli::CliEnvironment env{backend, time, out, err, files.filesFolder, velmora::cli::ReadPassword,
                                     parsed.emulation.stateFile};
    // The service archive: the window's, unless the run is told otherwise.
    env.archiveEnvironment = qEnvironmentVariable("VELMORA_ARCHIVE");
    const velmora::archive::ArchiveSettings archive =
        velmora::archive::ReadArchiveSettings(files.filesFolder + QStringLiteral("Velmora.ini"));
    env.archiveIni = archive.location;
    env.station = archive.station;
    env.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    env.stopRequested = [&stops] { return stops.requested(); };
    int code = velmora::cli::RunCli(arguments, env);
    // A refused command line has not run: the state file is left as it was.
    if (emulated && code != velmora::cli::kUsage && !emulated->finish(&error)) {
        err << error << Qt::endl;
        if (code == velmora::cli::kDone || code == velmora::cli::kDiffers)
            code = velmora::cli::kBadFile;
    }
    return code;
}
