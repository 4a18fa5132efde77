#pragma once

#include <windows.h>

namespace velmora::cli {

// What a console event asks of a run of velmora-cli, as the number of the signal a Linux run
// would have been sent (see StopRequests): Ctrl+C is SIGINT (2), Ctrl+Break SIGBREAK (21);
// closing the console window, logging off and shutting down are SIGTERM (15). 0 for an event
// that asks nothing.
int StopSignalForConsoleEvent(DWORD event);

// The console control handler of StopRequests: notes the first event that asks to stop, for the
// run to stop at its next safe point. For Ctrl+C and Ctrl+Break it returns at once (the program
// goes on to that point). Closing the console, logging off and shutting down end the process as
// soon as a handler returns, so for those it never returns: the run reaches its safe point and
// ends the process itself, within the time the system gives it.
BOOL WINAPI NoteConsoleStop(DWORD event);

}  // namespace velmora::cli
