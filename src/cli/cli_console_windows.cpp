#include "cli/cli_console.h"

#include "cli/console_echo_windows.h"
#include "platform/console_output.h"
#include "cli/console_stop_windows.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>

namespace velmora::cli {

namespace {

// What the control handler needs to give the echo back, kept apart from the object that
// turned it off, which the main thread may be destroying at that moment.
struct EchoOffState {
    std::atomic<bool> busy{false};   // an object has the console's echo
    std::atomic<bool> armed{false};  // the echo is still to be given back
    HANDLE input = nullptr;
    DWORD saved = 0;
    ConsoleEchoOff::SetMode setMode = nullptr;
};
EchoOffState echoOffNow;

// A script's pipe may carry UTF-8 (as on Linux) or the system's ANSI code page (what cmd.exe's
// own commands write): UTF-8 when the bytes are UTF-8, else the code page.
QString decodeLine(const std::string& line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLocal8Bit(line.c_str());
}

std::optional<QString> lineFromStdin()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return decodeLine(line);
}

// One line typed on the console, as the wide characters the console has (Polish letters
// whatever the code page), without its line end; empty optional when the input ended (Ctrl+Z)
// or the reading was broken off (Ctrl+C) before Enter.
std::optional<QString> lineFromConsole(HANDLE input)
{
    std::wstring line;
    wchar_t chunk[128];
    for (;;) {
        DWORD got = 0;
        if (!ReadConsoleW(input, chunk, static_cast<DWORD>(std::size(chunk)), &got, nullptr) || got == 0)
            return std::nullopt;
        line.append(chunk, got);
        if (const std::size_t end = line.find(L'\n'); end != std::wstring::npos) {
            line.resize(end);
            break;
        }
    }
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    if (!line.empty() && line.front() == L'\x1a')
        return std::nullopt;
    return QString::fromStdWString(line);
}

bool isConsole(DWORD stream)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

UINT savedOutputCodePage = 0;

// The console's code page outlives the program: Ctrl+C gives back the one it had before.
BOOL WINAPI restoreOutputCodePage(DWORD)
{
    if (savedOutputCodePage != 0)
        SetConsoleOutputCP(savedOutputCodePage);
    return FALSE;
}

}  // namespace

ConsoleEchoOff::ConsoleEchoOff(HANDLE input, GetMode getMode, SetMode setMode)
{
    DWORD saved = 0;
    if (!getMode(input, &saved))
        return;
    bool idle = false;
    if (!echoOffNow.busy.compare_exchange_strong(idle, true))
        return;
    echoOffNow.input = input;
    echoOffNow.saved = saved;
    echoOffNow.setMode = setMode;
    // Armed before the echo goes off, so that no moment is left without it.
    echoOffNow.armed.store(true);
    SetConsoleCtrlHandler(onControl, TRUE);
    active_ = setMode(input, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
    if (!active_) {
        SetConsoleCtrlHandler(onControl, FALSE);
        echoOffNow.armed.store(false);
        echoOffNow.busy.store(false);
    }
}

ConsoleEchoOff::~ConsoleEchoOff()
{
    if (!active_)
        return;
    restoreEcho();
    SetConsoleCtrlHandler(onControl, FALSE);
    echoOffNow.busy.store(false);
}

BOOL WINAPI ConsoleEchoOff::onControl(DWORD)
{
    // Runs on a thread of its own that the system starts for the event.
    restoreEcho();
    return FALSE;
}

void ConsoleEchoOff::restoreEcho()
{
    if (echoOffNow.armed.exchange(false))
        echoOffNow.setMode(echoOffNow.input, echoOffNow.saved);
}

QStringList ProgramArguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (!wide) {
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return arguments;
    }
    for (int i = 1; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

// The streams carry UTF-8 always and their line ends as the program writes them ("\n", as on
// Linux), whether they go to a console, a pipe or a file; a console is switched to the UTF-8
// code page to show it.
ConsoleSession::ConsoleSession()
{
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE)) {
        const UINT previous = GetConsoleOutputCP();
        if (previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
            savedOutputCodePage = previous;
            SetConsoleCtrlHandler(restoreOutputCodePage, TRUE);
        }
    }
}

ConsoleSession::~ConsoleSession()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (savedOutputCodePage != 0) {
        SetConsoleOutputCP(savedOutputCodePage);
        SetConsoleCtrlHandler(restoreOutputCodePage, FALSE);
        savedOutputCodePage = 0;
    }
}

namespace {

std::atomic<int> stopAsked{0};

}  // namespace

int StopSignalForConsoleEvent(DWORD event)
{
    // The numbers of SIGINT, SIGBREAK and SIGTERM, as the C runtime gives them.
    switch (event) {
    case CTRL_C_EVENT:
        return 2;
    case CTRL_BREAK_EVENT:
        return 21;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        return 15;
    default:
        return 0;
    }
}

BOOL WINAPI NoteConsoleStop(DWORD event)
{
    // Runs on a thread of its own that the system starts for the event.
    const int signal = StopSignalForConsoleEvent(event);
    if (signal == 0)
        return FALSE;
    int none = 0;
    stopAsked.compare_exchange_strong(none, signal);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // Returning would end the process here, in the middle of an exchange or a file being
    // written: the main thread ends it once it has stopped where it may.
    for (;;)
        Sleep(INFINITE);
}

struct StopRequests::System {};

StopRequests::StopRequests()
{
    stopAsked.store(0);
    SetConsoleCtrlHandler(NoteConsoleStop, TRUE);
}

StopRequests::~StopRequests()
{
    SetConsoleCtrlHandler(NoteConsoleStop, FALSE);
}

int StopRequests::requested()
{
    return stopAsked.load();
}

QByteArray ConsoleBytes(const QString& text)
{
    return text.toUtf8();
}

// Typed on the console with the echo off, so that the password never shows.
std::optional<QString> ReadPassword(bool fromStdin)
{
    if (fromStdin)
        return lineFromStdin();
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode))
        return std::nullopt;
    WriteStandard(StandardStream::Error, ConsoleBytes(QCoreApplication::translate("velmora-cli", "Hasło programowania: ")));
    std::optional<QString> typed;
    {
        const ConsoleEchoOff echoOff(input);
        typed = lineFromConsole(input);
    }
    WriteStandard(StandardStream::Error, "\n");
    return typed;
}

}  // namespace velmora::cli
