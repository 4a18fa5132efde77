#pragma once

#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace velmora {

struct WindowOptions;
class Dialogs;
class TimeSource;
namespace hid {
class HidBackend;
}

// Where a run keeps its service archive when neither --archive nor VELMORA_ARCHIVE says: the
// workshop's (Velmora.ini, else the user's data folder), or, for the demonstration with its
// emulated unit, a file of its own that goes when the run ends.
enum class ArchiveDefault { Workshop, ThisRunOnly };

// Names the application, opens the main window on the given devices and runs it until it
// is closed. The executable's folder holds the window's files. alongside, when given, runs
// once the window is up, to open windows of its own beside it. archiveOption is --archive's
// value, empty when not given. besideRoom is the width, the gap included, of the window that
// alongside opens at the main window's right: the first start places the two side by side
// where the screen holds both. settingsFile, when given, is loaded once the window is up, as its
// "Otwórz" loads a chosen file. languageOption is --lang's value ("pl" or "en"), empty when not given.
int RunMainWindow(QApplication& app, TimeSource& time, hid::HidBackend& backend,
                  const std::function<void(QWidget& mainWindow, Dialogs& dialogs)>& alongside = {},
                  const QString& archiveOption = {}, ArchiveDefault archiveDefault = ArchiveDefault::Workshop,
                  int besideRoom = 0, const QString& settingsFile = {}, const QString& languageOption = {});

// Names the application and installs the language of the run (--lang's value, else the
// window's Velmora.ini, else the system's), once: whatever a program builds before the main
// window (the demo's panel) is built in that language. RunMainWindow calls it too.
void SetUpWindowLanguage(QApplication& app, const QString& languageOption);

// The settings file of the command line, as the system gave its name (Windows: from the wide
// command line, where argv has only the code page's characters); empty when none. Needs the
// QApplication.
QString SettingsFileArgument(const WindowOptions& options);

}  // namespace velmora
