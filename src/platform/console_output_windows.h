#pragma once

#include "platform/console_output.h"

#include <windows.h>

#include <cstdio>

namespace velmora {

// Where the writes of a standard stream go on Windows: handle is a console when the console
// takes its mode (GetConsoleMode), and then gets whole texts through WriteConsoleW; otherwise
// the bytes go to file, in the mode the program gave it. The console functions are
// the system's, or a test's stand-ins.
using GetConsoleModeFunction = BOOL(WINAPI*)(HANDLE, LPDWORD);
using WriteConsoleFunction = BOOL(WINAPI*)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID);

ConsoleOutput::Target StreamTarget(HANDLE handle, std::FILE* file, GetConsoleModeFunction getMode = ::GetConsoleMode,
                                   WriteConsoleFunction writeConsole = ::WriteConsoleW);

}  // namespace velmora
