#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <cstdio>
#include <functional>

namespace velmora {

// What a program writes to its standard output or error, UTF-8 as everywhere in it. A console
// takes whole texts in its own characters (Windows' WriteConsoleW): a console fed UTF-8 bytes in
// pieces shows a letter split between two pieces as two wrong ones. A file or a pipe takes the
// bytes as they are.
class ConsoleOutput final : public QIODevice {
public:
    struct Target {
        // The stream is a console: takes whole texts; empty when it is not one.
        std::function<bool(const QString& text)> console;
        // Not a console: takes the bytes as written.
        std::function<bool(QByteArrayView bytes)> bytes;
    };

    explicit ConsoleOutput(Target target);

    bool isSequential() const override { return true; }
    bool toConsole() const { return static_cast<bool>(target_.console); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    Target target_;
    // A letter whose bytes come in two writes is given to the console once it is whole.
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

// Bytes to a C stream, each write flushed.
ConsoleOutput::Target FileTarget(std::FILE* file);

enum class StandardStream { Output, Error };

// The program's standard output or error as found at the first call, for the whole run; each
// system's own (console_output_linux.cpp, console_output_windows.cpp). Every write reaches the
// stream at once.
ConsoleOutput& Standard(StandardStream stream);

// One whole text, UTF-8, to the standard output or error.
void WriteStandard(StandardStream stream, QByteArrayView text);

}  // namespace velmora
