#include "cli/cli_console.h"

#include "cli/cli_files.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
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

// The pipe a stop signal writes its number into; -1 before StopRequests made it.
int stopPipe[2] = {-1, -1};

extern "C" void noteStop(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    errno = saved;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

struct StopRequests::System {
    int first = 0;
    struct sigaction previous[std::size(kStopSignals)] {};
    QSocketNotifier* notifier = nullptr;

    void take()
    {
        char byte = 0;
        while (::read(stopPipe[0], &byte, 1) == 1) {
            if (first == 0)
                first = static_cast<unsigned char>(byte);
        }
    }
};

StopRequests::StopRequests() : system_(new System)
{
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    system_->notifier = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read);
    System* system = system_;
    QObject::connect(system_->notifier, &QSocketNotifier::activated, system_->notifier, [system] { system->take(); });
    struct sigaction note {};
    note.sa_handler = noteStop;
    sigemptyset(&note.sa_mask);
    // The calls a signal breaks into go on: the run stops where it chooses to.
    note.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &note, &system_->previous[i]);
}

StopRequests::~StopRequests()
{
    if (system_->notifier) {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            sigaction(kStopSignals[i], &system_->previous[i], nullptr);
        delete system_->notifier;
        ::close(stopPipe[0]);
        ::close(stopPipe[1]);
        stopPipe[0] = stopPipe[1] = -1;
    }
    delete system_;
}

int StopRequests::requested()
{
    // Also between turns of the event loop: what came while none ran is read here.
    if (system_->notifier)
        system_->take();
    return system_->first;
}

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
    std::fputs(ConsoleBytes(QCoreApplication::translate("velmora-cli", "Hasło programowania: ")).constData(), stderr);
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
