#pragma once

#include <windows.h>

namespace velmora::cli {

// The console's input mode while the programmer password is typed: the echo is off from
// construction until destruction, and Ctrl+C, Ctrl+Break or closing the console window in
// between give the console its echo back before the program ends as it would have. One at a
// time. The mode functions are the system's, or a test's stand-ins.
class ConsoleEchoOff {
public:
    using GetMode = BOOL(WINAPI*)(HANDLE, LPDWORD);
    using SetMode = BOOL(WINAPI*)(HANDLE, DWORD);

    explicit ConsoleEchoOff(HANDLE input, GetMode getMode = ::GetConsoleMode, SetMode setMode = ::SetConsoleMode);
    ~ConsoleEchoOff();
    ConsoleEchoOff(const ConsoleEchoOff&) = delete;
    ConsoleEchoOff& operator=(const ConsoleEchoOff&) = delete;

    // Whether input is a console whose echo this turned off.
    bool active() const { return active_; }

    // The console control handler registered while the echo is off: gives the echo back and
    // leaves the event to the next handler (by default the end of the program).
    static BOOL WINAPI onControl(DWORD event);

private:
    static void restoreEcho();

    bool active_ = false;
};

}  // namespace velmora::cli
