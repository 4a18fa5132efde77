/*
 * Standard builds the output and error objects together on its first call, so the handles are
 * looked up once and kept for the rest of the run. StreamTarget decides the route of each: a
 * lambda that hands UTF-16 text to WriteWhole for a console, or FileTarget for a pipe or a file.
 */
#include "platform/console_output_windows.h"

#include <algorithm>

namespace velmora {

namespace {

// The console takes a long text in parts, none ending between the two halves of a letter
// outside the Basic Multilingual Plane.
constexpr DWORD kConsolePart = 8192;

bool WriteWhole(HANDLE handle, const QString& text, WriteConsoleFunction writeConsole)
{
    const auto* next = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD part = static_cast<DWORD>(std::min<qsizetype>(left, kConsolePart));
        // With 10000 units left and a high surrogate at index 8191, this part becomes 8191 units
        // and the pair opens the next one.
        if (part < left && QChar::isHighSurrogate(next[part - 1]))
            --part;
        DWORD written = 0;
        // Success with nothing written would otherwise repeat this loop forever.
        if (!writeConsole(handle, next, part, &written, nullptr) || written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

ConsoleOutput::Target StreamTarget(HANDLE handle, std::FILE* file, GetConsoleModeFunction getMode,
                                   WriteConsoleFunction writeConsole)
{
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE && getMode(handle, &mode))
        return {[handle, writeConsole](const QString& text) { return WriteWhole(handle, text, writeConsole); }, {}};
    return FileTarget(file);
}

ConsoleOutput& Standard(StandardStream stream)
{
    static ConsoleOutput output(StreamTarget(GetStdHandle(STD_OUTPUT_HANDLE), stdout));
    static ConsoleOutput error(StreamTarget(GetStdHandle(STD_ERROR_HANDLE), stderr));
    return stream == StandardStream::Output ? output : error;
}

}  // namespace velmora
