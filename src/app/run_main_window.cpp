#include "app/run_main_window.h"

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/window_archive.h"
#include "config/pulse_diagrams.h"
#include "platform/console_output.h"
#include "platform/dialogs.h"
#include "report/report_fonts.h"
#include "startup/command_line.h"
#include "startup/file_locations.h"
#include "startup/translations.h"
#include "velmora/install_layout.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QTimer>


namespace velmora {

namespace {

// Set in the environment, the window opens, loads every pulse-diagram picture and closes as
// by its close box: a check that a copy (an installed one above all) starts and finds and
// writes its files. A box it would show is printed instead, and makes the exit code 1.
constexpr char kQuitAfterStartVariable[] = "VELMORA_QUIT_AFTER_START";

class PrintedDialogs final : public Dialogs {
public:
    void message(Icon, const QString& title, const QString& text) override
    {
        ++messages_;
        WriteStandard(StandardStream::Error, (title + QStringLiteral(": ") + text + u'\n').toUtf8());
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override {}

    int messages() const { return messages_; }

private:
    int messages_ = 0;
};

void LoadEveryPulsePicture(const QString& picturesFolder, Dialogs& dialogs)
{
    QLabel unlock;
    QLabel lock;
    PulseDiagrams pictures(picturesFolder, dialogs, &unlock, &lock);
    for (int number = 0; number <= 5; ++number)
        pictures.showPulseDiagram(number, PulseDiagrams::Both);
}

}  // namespace

void SetUpWindowLanguage(QApplication& app, const QString& languageOption)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The name picks the user's configuration folder. No display name is set: X11 and Wayland
    // add it to every window's title, and a window manager then cuts a box's short title to
    // fit ("Ostrze…a 1.2"); each window names itself, the main window with the version.
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(install::kAppId));
    const ProgramFolders folders = ThisProgramsFolders();
    SetUpLanguage(app, LanguageFromCode(languageOption),
                  ResolveFileLocations(folders.exeDir, folders.dataDir, folders.userConfigDir).filesFolder
                      + QStringLiteral("Velmora.ini"));
}

int RunMainWindow(QApplication& app, TimeSource& time, hid::HidBackend& backend,
                  const std::function<void(QWidget& mainWindow, Dialogs& dialogs)>& alongside,
                  const QString& archiveOption, ArchiveDefault archiveDefault, int besideRoom,
                  const QString& settingsFile, const QString& languageOption)
{
    SetUpWindowLanguage(app, languageOption);
    const ProgramFolders folders = ThisProgramsFolders();
    // The report draws with the fonts a copy carries where the system has none of its own.
    AddCarriedFonts(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(kCarriedFontsFolder));

    const bool quitAfterStart = qEnvironmentVariableIsSet(kQuitAfterStartVariable);
    QtDialogs shownDialogs;
    PrintedDialogs printedDialogs;
    Dialogs& dialogs = quitAfterStart ? static_cast<Dialogs&>(printedDialogs) : shownDialogs;

    AppContext context{time, dialogs, backend, folders.exeDir, folders.dataDir, folders.userConfigDir};
    // A check of a copy's start, and the demonstration, keep nothing in the workshop's archive.
    QTemporaryDir runOnly;
    const QString environment = qEnvironmentVariable("VELMORA_ARCHIVE");
    if (!archiveOption.isEmpty() || !environment.isEmpty() || (archiveDefault == ArchiveDefault::Workshop && !quitAfterStart)) {
        const FileLocations locations = ResolveFileLocations(context.exeDir, context.dataDir, context.userConfigDir);
        context.archive = ResolveWindowArchive(
            archiveOption, environment, locations.filesFolder + QStringLiteral("Velmora.ini"),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/'));
    } else if (archiveDefault == ArchiveDefault::ThisRunOnly && runOnly.isValid()) {
        context.archive = ResolveWindowArchive(QStringLiteral("sqlite:") + runOnly.filePath(QStringLiteral("archiwum.sqlite")),
                                               {}, {}, {});
    }
    MainWindow window(context);
    shownDialogs.setParent(&window);
    if (alongside && !quitAfterStart)
        window.setBesideRoom(besideRoom);
    if (!window.formCreate())
        return 1;
    if (alongside && !quitAfterStart)
        alongside(window, dialogs);
    // From the event loop, as a click on "Otwórz" right after the start: over the window, a
    // box the loading shows has its parent on the screen.
    if (!settingsFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, settingsFile] { window.openSettingsFile(settingsFile); });
    if (!quitAfterStart)
        return app.exec();

    LoadEveryPulsePicture(window.fileLocations().picturesFolder, dialogs);
    QTimer::singleShot(0, &window, &QWidget::close);
    const int result = app.exec();
    return printedDialogs.messages() > 0 ? 1 : result;
}

QString SettingsFileArgument(const WindowOptions& options)
{
    if (!options.settingsFile)
        return {};
    // The windowed programs refuse every argument Qt would take out of argv, so that the places
    // in argv and in the application's arguments are the same.
    const QStringList arguments = QCoreApplication::arguments();
    if (options.settingsFileArgument > 0 && options.settingsFileArgument < arguments.size())
        return arguments.at(options.settingsFileArgument);
    return QString::fromLocal8Bit(options.settingsFile->c_str());
}

}  // namespace velmora
