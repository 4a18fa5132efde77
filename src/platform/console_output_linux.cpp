#include "platform/console_output.h"

namespace velmora {

// A terminal takes UTF-8 bytes as they come, in any pieces.
ConsoleOutput& Standard(StandardStream stream)
{
    static ConsoleOutput output(FileTarget(stdout));
    static ConsoleOutput error(FileTarget(stderr));
    return stream == StandardStream::Output ? output : error;
}

}  // namespace velmora
