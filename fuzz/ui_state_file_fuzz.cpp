// The UI-state file: any bytes read without harm into values that are one trimmed line each;
// and what the program writes reads back the same, whatever an editor added below it.

#include "app/ui_state_file.h"
#include "fuzz_check.h"
#include "scratch_dir.h"

#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

using namespace velmora;

namespace {

const QString& IniPath()
{
    static const QString path = ScratchDir() + QStringLiteral("/Velmora.ini");
    return path;
}

void Put(const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(IniPath());
    FUZZ_CHECK(file.open(mode));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

bool OneTrimmedLine(const std::optional<QString>& value)
{
    return !value || (!value->contains(u'\n') && !value->contains(u'\r') && *value == value->trimmed());
}

QString Text(FuzzedDataProvider& in)
{
    return QString::fromStdString(in.ConsumeRandomLengthString(64));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        Put(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()), QIODevice::WriteOnly | QIODevice::Truncate);
        const UiState state = ReadUiStateFile(IniPath());
        FUZZ_CHECK(OneTrimmedLine(state.savePath));
        FUZZ_CHECK(OneTrimmedLine(state.openPath));
        return 0;
    }

    const QString savePath = Text(in);
    const QString openPath = Text(in);
    const int top = in.ConsumeIntegral<int>();
    const int left = in.ConsumeIntegral<int>();
    QString error;
    const bool written = WriteUiStateFile(IniPath(), savePath, openPath, top, left, &error);
    const bool storable = !savePath.contains(u'\n') && !savePath.contains(u'\r') && !openPath.contains(u'\n')
                          && !openPath.contains(u'\r');
    FUZZ_CHECK(written == storable);
    if (!written) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    Put(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()), QIODevice::Append);
    const UiState state = ReadUiStateFile(IniPath());
    // Blanks around a value are not kept by any INI reader; such a path reads back trimmed.
    FUZZ_CHECK(state.savePath == savePath.trimmed());
    FUZZ_CHECK(state.openPath == openPath.trimmed());
    FUZZ_CHECK(state.top == top);
    FUZZ_CHECK(state.left == left);
    return 0;
}
