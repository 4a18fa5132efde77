#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::cli {

// What velmora-cli needs of the terminal or console it runs in, each system's own:
// cli_console_linux.cpp, cli_console_windows.cpp.

// The arguments after the program's name, as they were given. Linux takes them byte for byte
// (see ArgumentFromBytes); Windows takes them from the wide command line, where argv would
// have lost what its code page cannot hold.
QStringList ProgramArguments(int argc, char** argv);

// For the whole run: the standard streams carry UTF-8, a console shows it as such, and the
// console is left as it was found when the run ends.
class ConsoleSession {
public:
    ConsoleSession();
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;
};

// For the whole run: what asks the program to stop (Linux: SIGTERM, SIGINT, SIGHUP; Windows:
// Ctrl+C, Ctrl+Break, closing the console window, logging off, shutting down) no longer ends it at once, but is noted for the run to stop at its next
// safe point: the exchange with the unit and a file being written finish, the archive's entry is
// kept and no temporary file stays. On Linux the signal's handler only writes one byte into a
// pipe, which a QSocketNotifier reads on the event loop. Needs the QCoreApplication.
class StopRequests {
public:
    StopRequests();
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // The number of the first signal that asked, or 0.
    int requested();

private:
    struct System;
    System* system_ = nullptr;
};

// Text in the bytes the standard streams carry.
QByteArray ConsoleBytes(const QString& text);

// The programmer password: one line of standard input when fromStdin, otherwise typed on the
// terminal or console without echo (which an interruption gives back); empty optional when
// standard input is neither asked for nor a terminal, or has ended.
std::optional<QString> ReadPassword(bool fromStdin);

}  // namespace velmora::cli
