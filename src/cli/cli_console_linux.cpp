#include "cli/cli_console.h"

#include "cli/cli_files.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace velmora::cli {

namespace {

std::optional<QString> lineFromStdin()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

// The terminal's settings while the password is typed without echo, so that a signal that
// ends the program gives the terminal its echo back.
termios savedTerminal{};
volatile std::sig_atomic_t echoOff = 0;

extern "C" void restoreEchoAndStop(int signal)
{
    if (echoOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// Taken byte for byte: a file name that is not UTF-8 reaches the system as it was given.
QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentFromBytes(QByteArray(argv[i]));
    return arguments;
}

// The locale says what the terminal shows; the streams are left as they are.
ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

QByteArray ConsoleBytes(const QString& text)
{
    return text.toLocal8Bit();
}

// Typed on the terminal with the echo off, so that the password never shows.
std::optional<QString> ReadPassword(bool fromStdin)
{
    if (fromStdin)
        return lineFromStdin();
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    std::fputs("Hasło programowania: ", stderr);
    std::fflush(stderr);
    const bool terminal = tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    struct sigaction restore {}, previousInt {}, previousTerm {};
    restore.sa_handler = restoreEchoAndStop;
    sigemptyset(&restore.sa_mask);
    if (terminal) {
        sigaction(SIGINT, &restore, &previousInt);
        sigaction(SIGTERM, &restore, &previousTerm);
        termios silent = savedTerminal;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        echoOff = 1;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::optional<QString> typed = lineFromStdin();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoOff = 0;
        sigaction(SIGINT, &previousInt, nullptr);
        sigaction(SIGTERM, &previousTerm, nullptr);
    }
    std::fputs("\n", stderr);
    return typed;
}

}  // namespace velmora::cli
