#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace velmora {

class Dialogs;
class TimeSource;
namespace hid {
class HidBackend;
}

// Names the application, opens the main window on the given devices and runs it until it
// is closed. The executable's folder holds the window's files. alongside, when given, runs
// once the window is up, to open windows of its own beside it.
int RunMainWindow(QApplication& app, TimeSource& time, hid::HidBackend& backend,
                  const std::function<void(QWidget& mainWindow, Dialogs& dialogs)>& alongside = {});

}  // namespace velmora
