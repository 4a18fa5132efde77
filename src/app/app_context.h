#pragma once

#include "app/window_archive.h"

#include <QString>

namespace velmora {

class Dialogs;
class TimeSource;
namespace hid {
class HidBackend;
}

// What a run of the application is given from outside: the clock, the dialogs, where HID
// devices come from and the folder it keeps its files in (the executable's folder in a real
// run, a temporary folder in tests).
struct AppContext {
    TimeSource& time;
    Dialogs& dialogs;
    hid::HidBackend& backend;
    QString exeDir;  // ends with a path separator
    // An installed copy's data folder and the user's configuration folder, where its files go
    // when the executable's folder takes none; empty where there are none (tests, by default).
    QString dataDir = {};
    QString userConfigDir = {};
    // The service archive of the run; off unless given (tests give a file of their own).
    WindowArchiveChoice archive = {};
};

}  // namespace velmora
