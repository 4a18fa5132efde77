/*
 * Passes each write on to one of two sinks: decoded text to a console, or unchanged bytes to a
 * file or pipe.
 */
#include "platform/console_output.h"

namespace velmora {

ConsoleOutput::ConsoleOutput(Target target) : target_(std::move(target))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ConsoleOutput::writeData(const char* data, qint64 size)
{
    const QByteArrayView bytes(data, size);
    if (!target_.console)
        return target_.bytes(bytes) ? size : -1;
    const QString text = decoder_(bytes);
    // A write ending inside a letter may decode to nothing; it still counts as written, since the
    // decoder keeps those bytes for the next call.
    if (!text.isEmpty() && !target_.console(text))
        return -1;
    return size;
}

ConsoleOutput::Target FileTarget(std::FILE* file)
{
    return {{}, [file](QByteArrayView bytes) {
                const auto size = static_cast<std::size_t>(bytes.size());
                return std::fwrite(bytes.data(), 1, size, file) == size && std::fflush(file) == 0;
            }};
}

void WriteStandard(StandardStream stream, QByteArrayView text)
{
    Standard(stream).write(text.data(), text.size());
}

}  // namespace velmora
