#include "settings/settings_file.h"

#include "settings/device_image.h"
#include "platform/polish_plural.h"
#include "platform/system_error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include "velmora/build_constants.h"

namespace velmora {

namespace {

QString Bytes(qint64 count)
{
    return PolishCount(count, QStringLiteral("bajt"), QStringLiteral("bajty"), QStringLiteral("bajtów"));
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

LoadResult LoadSettingsFile(const QString& path, DeviceImage& image)
{
    // A FIFO would block the open, and a device or a /proc entry has no size to check.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {LoadOutcome::NotLoaded,
                QStringLiteral("Nie można otworzyć pliku %1.\nTo nie jest zwykły plik.").arg(Shown(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {LoadOutcome::NotLoaded,
                QStringLiteral("Nie można otworzyć pliku %1.\n%2").arg(Shown(path), FileErrorText(file))};
    }
    const qint64 size = file.size();
    if (size > kMaxSettingsFileSize) {
        return {LoadOutcome::NotLoaded, QStringLiteral("Plik %1 jest za duży (%2, najwyżej %3).")
                                            .arg(Shown(path), Bytes(size), Bytes(kMaxSettingsFileSize))};
    }
    if (size == 0) {
        // An empty file reads nothing; one that says it is empty and still gives bytes (a
        // /proc entry) has no size to trust.
        char probe = 0;
        const qint64 got = file.read(&probe, 1);
        if (got < 0) {
            return {LoadOutcome::ReadFailed,
                    QStringLiteral("Błąd odczytu pliku %1.\n%2").arg(Shown(path), FileErrorText(file))};
        }
        if (got > 0) {
            return {LoadOutcome::NotLoaded,
                    QStringLiteral("Nie można otworzyć pliku %1.\nPlik nie podaje swojego rozmiaru.").arg(Shown(path))};
        }
        return {};
    }
    return LoadSettingsData(file, path, image);
}

LoadResult LoadSettingsData(QIODevice& in, const QString& path, DeviceImage& image)
{
    constexpr std::size_t kLast = DeviceImage::kSize - 1;
    std::array<char, 4096> chunk;
    std::size_t k = 0;
    for (;;) {
        const qint64 got = in.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            return {LoadOutcome::ReadFailed,
                    QStringLiteral("Błąd odczytu pliku %1.\n%2").arg(Shown(path), FileErrorText(in))};
        }
        if (got == 0)
            return {};
        for (qint64 i = 0; i < got; ++i, ++k) {
            image.setByte(std::min(k, kLast),
                          static_cast<std::uint8_t>(static_cast<std::uint8_t>(chunk[static_cast<std::size_t>(i)])
                                                    ^ constants::FileScrambleKey));
        }
    }
}

bool SaveSettingsFile(const QString& path, const DeviceImage& image, QString* error)
{
    std::array<char, DeviceImage::kSize> data;
    for (std::size_t k = 0; k < data.size(); ++k)
        data[k] = static_cast<char>(image.byte(k) ^ constants::FileScrambleKey);

    // Unbuffered, so that a short write (a full disk) shows here: a buffered one is lost
    // in the flush and the truncated file would be committed over the old one.
    QSaveFile file(path);
    // In a folder that takes no new file an existing, writable file is rewritten in place; a
    // short write there leaves it cut short, as nothing else can be done.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QStringLiteral("Nie można utworzyć pliku %1.\n%2").arg(Shown(path), FileErrorText(file));
        return false;
    }
    const char* rest = data.data();
    qint64 left = static_cast<qint64>(data.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0) {
            *error = QStringLiteral("Błąd zapisu pliku %1.\n%2").arg(Shown(path), FileErrorText(file));
            file.cancelWriting();
            return false;
        }
        rest += written;
        left -= written;
    }
    if (!file.commit()) {
        *error = QStringLiteral("Błąd zapisu pliku %1.\n%2").arg(Shown(path), FileErrorText(file));
        return false;
    }
    return true;
}

}  // namespace velmora
