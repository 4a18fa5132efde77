// The password file: any content loads byte for byte without a box, a missing file gives the
// one error box and no password; what is saved loads back; and any typed text matches the
// password stored from it.

#include "access/password_file.h"
#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "fuzz_check.h"
#include "platform/dialogs.h"
#include "scratch_dir.h"

#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

using namespace velmora;

namespace {

class CountingDialogs final : public Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override
    {
        ++shown;
        lastIcon = icon;
        lastTitle = title;
        lastText = text;
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override {}

    int shown = 0;
    Icon lastIcon = Icon::Information;
    QString lastTitle, lastText;
};

const QString& ExeDir()
{
    return ScratchDir();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool present = in.ConsumeIntegralInRange<int>(0, 7) != 0;
    const QString typed = QString::fromStdString(in.ConsumeRandomLengthString(40));
    const std::string content = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes = QByteArray::fromStdString(content);
    const QString path = PasswordFilePath(ExeDir());

    QFile::remove(path);
    if (present) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }

    CountingDialogs dialogs;
    const std::optional<QByteArray> loaded = LoadPasswordFile(ExeDir(), dialogs);
    if (present) {
        FUZZ_CHECK(loaded && *loaded == bytes);
        FUZZ_CHECK(dialogs.shown == 0);
    } else {
        FUZZ_CHECK(!loaded);
        FUZZ_CHECK(dialogs.shown == 1 && dialogs.lastIcon == Dialogs::Icon::Error && dialogs.lastTitle == kErrorTitle);
        FUZZ_CHECK(dialogs.lastText.contains(path));
        return 0;
    }

    // The password typed by the fitter, stored, saved and loaded again.
    const QByteArray stored = ScramblePassword(PasswordBytes(typed));
    FUZZ_CHECK(ScramblePassword(stored) == PasswordBytes(typed));
    FUZZ_CHECK(PasswordMatches(stored, typed));
    FUZZ_CHECK(!PasswordMatches(stored + 'x', typed));
    FUZZ_CHECK(SavePasswordFile(ExeDir(), stored, dialogs) == PasswordSaveResult::Saved);
    const std::optional<QByteArray> again = LoadPasswordFile(ExeDir(), dialogs);
    FUZZ_CHECK(again && *again == stored && PasswordMatches(*again, typed));
    FUZZ_CHECK(dialogs.shown == 0);
    return 0;
}
