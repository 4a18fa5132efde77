#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace velmora {
class TimeSource;
namespace hid {
class HidBackend;
}
}  // namespace velmora

namespace velmora::cli {

// What a script can test: one code per kind of outcome.
enum ExitCode : int {
    kDone = 0,
    kDiffers = 1,      // diff: the settings differ
    kUsage = 2,        // a command or option the program does not know, or missing arguments
    kNoUnit = 3,       // no unit plugged in, or the one asked for cannot be opened
    kRefused = 4,      // the unit's state, a lock or the programmer password forbids it
    kNoAnswer = 5,     // the unit did not answer, or was unplugged
    kBadFile = 6,      // a file that cannot be read or written, or settings that cannot be stored
    kNotKept = 7,      // the unit was served, but its archive entry could be kept nowhere
};

// Everything a run is given from outside, so that tests run it against emulated units.
struct CliEnvironment {
    hid::HidBackend& backend;
    TimeSource& time;
    QTextStream& out;
    QTextStream& err;
    // The folder of the password file.
    QString passwordDir;
    // Reads the programmer password: from standard input (one line) when asked to, otherwise
    // typed on the terminal without echo; empty optional when neither is possible.
    std::function<std::optional<QString>(bool fromStdin)> readPassword;
    // The file the emulated unit keeps its state in, when it does: no command writes over it.
    QString stateFile = {};
    // Where the archive is when --archive does not say: VELMORA_ARCHIVE, Velmora.ini's setting,
    // and the user's data folder (ending with a separator) that holds the default file. With
    // all three empty, nothing is recorded.
    QString archiveEnvironment = {};
    QString archiveIni = {};
    QString dataFolder = {};
    // The name of this station in the archive; empty: the host name.
    QString station = {};
    // The signal that asked the run to stop (SIGTERM, SIGINT, SIGHUP), or 0; none when not set.
    // A command stops at its next safe point (never inside an exchange with the unit or a
    // file being written) and ends with 128 + the signal's number, as a shell reports it.
    std::function<int()> stopRequested = {};
};

// Runs one command line (without the program's name); returns its exit code.
int RunCli(const QStringList& arguments, CliEnvironment& env);

// The help of the program, or of one command.
QString CliHelp(const QString& command = {});

}  // namespace velmora::cli
