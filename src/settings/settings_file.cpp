#include "settings/settings_file.h"

#include "settings/device_image.h"
#include "platform/polish_plural.h"
#include "platform/system_error_text.h"

#include <QCoreApplication>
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
    // The forms for 1, for 2-4 and for 5 or more: in English the first is the singular, the other
    // two the plural.
    return PolishCount(count,
                       //: a count of bytes, n == 1
                       QCoreApplication::translate("velmora::SettingsFile", "bajt"),
                       //: a count of bytes, 2-4
                       QCoreApplication::translate("velmora::SettingsFile", "bajty"),
                       //: a count of bytes, 5 or more
                       QCoreApplication::translate("velmora::SettingsFile", "bajtów"));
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
                QCoreApplication::translate("velmora::SettingsFile",
                                            "Nie można otworzyć pliku %1.\nTo nie jest zwykły plik.")
                    .arg(Shown(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {LoadOutcome::NotLoaded,
                QCoreApplication::translate("velmora::SettingsFile", "Nie można otworzyć pliku %1.\n%2")
                    .arg(Shown(path), FileErrorText(file))};
    }
    const qint64 size = file.size();
    if (size == 0) {
        // A file that says it is empty and still gives bytes (a /proc entry) has no size to trust.
        char probe = 0;
        const qint64 got = file.read(&probe, 1);
        if (got < 0) {
            return {LoadOutcome::NotLoaded,
                    QCoreApplication::translate("velmora::SettingsFile", "Błąd odczytu pliku %1.\n%2")
                        .arg(Shown(path), FileErrorText(file))};
        }
        if (got > 0) {
            return {LoadOutcome::NotLoaded,
                    QCoreApplication::translate("velmora::SettingsFile",
                                                "Nie można otworzyć pliku %1.\nPlik nie podaje swojego rozmiaru.")
                        .arg(Shown(path))};
        }
    }
    if (size != kSettingsFileSize)
        return WrongSettingsFileSize(path, size);
    return LoadSettingsData(file, path, image);
}

LoadResult WrongSettingsFileSize(const QString& path, qint64 size)
{
    return {LoadOutcome::WrongSize,
            QCoreApplication::translate(
                "velmora::SettingsFile",
                "Plik %1 nie jest plikiem ustawień alarmu: ma %2, a plik ustawień ma dokładnie %3.\n"
                "Niczego nie wczytano.")
                .arg(Shown(path), Bytes(size), Bytes(kSettingsFileSize))};
}

LoadResult LoadSettingsData(QIODevice& in, const QString& path, DeviceImage& image)
{
    // One byte more than a settings file holds tells a longer one.
    std::array<char, DeviceImage::kSize + 1> data;
    qint64 have = 0;
    for (;;) {
        const qint64 got = in.read(data.data() + have, static_cast<qint64>(data.size()) - have);
        if (got < 0) {
            // What was read before the failure is kept, as far as it goes.
            for (qint64 k = 0; k < have && k < static_cast<qint64>(DeviceImage::kSize); ++k)
                image.setByte(static_cast<std::size_t>(k),
                              static_cast<std::uint8_t>(static_cast<std::uint8_t>(data[static_cast<std::size_t>(k)])
                                                        ^ constants::FileScrambleKey));
            return {LoadOutcome::ReadFailed,
                    QCoreApplication::translate("velmora::SettingsFile", "Błąd odczytu pliku %1.\n%2")
                        .arg(Shown(path), FileErrorText(in))};
        }
        have += got;
        if (got == 0 || have == static_cast<qint64>(data.size()))
            break;
    }
    if (have != kSettingsFileSize) {
        // Past the 256th byte the length is the size the file claims, or at least one more.
        const qint64 size = have > kSettingsFileSize ? std::max(have, in.size()) : have;
        return WrongSettingsFileSize(path, size);
    }
    for (std::size_t k = 0; k < DeviceImage::kSize; ++k)
        image.setByte(k, static_cast<std::uint8_t>(static_cast<std::uint8_t>(data[k]) ^ constants::FileScrambleKey));
    return {};
}

QByteArray SettingsFileData(const DeviceImage& image)
{
    QByteArray data(static_cast<qsizetype>(DeviceImage::kSize), '\0');
    for (std::size_t k = 0; k < DeviceImage::kSize; ++k)
        data[static_cast<qsizetype>(k)] = static_cast<char>(image.byte(k) ^ constants::FileScrambleKey);
    return data;
}

bool SaveSettingsFile(const QString& path, const DeviceImage& image, QString* error)
{
    const QByteArray data = SettingsFileData(image);

    // Unbuffered, so that a short write (a full disk) shows here: a buffered one is lost
    // in the flush and the truncated file would be committed over the old one.
    QSaveFile file(path);
    // In a folder that takes no new file an existing, writable file is rewritten in place; a
    // short write there leaves it cut short, as nothing else can be done.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QCoreApplication::translate("velmora::SettingsFile", "Nie można utworzyć pliku %1.\n%2")
                     .arg(Shown(path), FileErrorText(file));
        return false;
    }
    const char* rest = data.data();
    qint64 left = static_cast<qint64>(data.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0) {
            *error = QCoreApplication::translate("velmora::SettingsFile", "Błąd zapisu pliku %1.\n%2")
                         .arg(Shown(path), FileErrorText(file));
            file.cancelWriting();
            return false;
        }
        rest += written;
        left -= written;
    }
    if (!file.commit()) {
        *error = QCoreApplication::translate("velmora::SettingsFile", "Błąd zapisu pliku %1.\n%2")
                     .arg(Shown(path), FileErrorText(file));
        return false;
    }
    return true;
}

}  // namespace velmora
