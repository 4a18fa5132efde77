#pragma once

class QApplication;

namespace velmora {

class TimeSource;
namespace hid {
class HidBackend;
}

// Names the application, opens the main window on the given devices and runs it until it
// is closed. The executable's folder holds the window's files.
int RunMainWindow(QApplication& app, TimeSource& time, hid::HidBackend& backend);

}  // namespace velmora
