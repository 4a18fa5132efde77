/*
 * Turns archive entries and their memory images into text: captions, settings, taught remotes and
 * tokens, and the differences between two images. Functions that decode an image first pass it
 * through Readable(), which checks its size and selects the memory map of its firmware. If that
 * fails they return the refusal as their text, so the caller shows the reason where the result
 * would have been. Nothing is kept between calls.
 */
#include "archive_ui/entry_texts.h"

#include "remotes/remote_records.h"
#include "remotes/remotes_texts.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "settings/write_plan.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

// The image and the layout it is read by, or the reason it cannot be read.
struct ReadableImage {
    DeviceImage image;
    // Belongs to this image alone: two images compared with each other may come from different
    // firmware and so need different maps.
    MemoryMap map;
    // Empty when image and map can both be used; callers test it before they decode anything.
    QString refusal;
};

// Gives up at the first obstacle. With a wrong size neither the image nor the map is set; with an
// unknown firmware the image is filled but has no layout to be read by, so refusal has to be
// respected in both cases.
ReadableImage Readable(const QByteArray& bytes, const QString& firmware)
{
    ReadableImage readable;
    // The span below covers DeviceImage::kSize bytes whatever the array holds, so a shorter array
    // would be read past its end without this test.
    if (bytes.size() != static_cast<qsizetype>(DeviceImage::kSize)) {
        readable.refusal = QCoreApplication::translate("velmora::EntryTexts", "Wpis nie zawiera pamięci centrali.");
        return readable;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    readable.image.store(0, std::span<const std::uint8_t>(data, DeviceImage::kSize));
    if (!readable.map.select(firmware.toStdString())) {
        readable.refusal = QCoreApplication::translate("velmora::EntryTexts",
                                                       "Układ pamięci oprogramowania „%1” jest nieznany: ustawień nie "
                                                       "można odczytać.")
                               .arg(firmware);
    }
    return readable;
}

// The prefix is cut off by its length and not compared, so the row has to be the one listed for
// this very slot. A row that is nothing but its prefix leaves an empty text and is shown as
// "brak".
QString RowDescription(const std::string& row, int slot)
{
    const QString text = QString::fromStdString(row).mid(static_cast<qsizetype>(RowPrefix(slot).size()));
    //: No transmitter in this slot.
    return text.isEmpty() ? QCoreApplication::translate("velmora::EntryTexts", "brak") : text;
}

}  // namespace

QByteArray ShownImage(const archive::Entry& entry)
{
    // An entry with neither image yields an empty array, which Readable() turns into a refusal.
    return entry.imageAfter.isEmpty() ? entry.imageBefore : entry.imageAfter;
}

QString EntryTimeText(const QDateTime& utc)
{
    // An invalid time gives an empty string; VehicleForm tests for that before it builds a
    // sentence around the time.
    return utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString EntryCaption(const archive::Entry& entry)
{
    // The result matters only when there is an image after. An interrupted write without one shows
    // the image before, and so falls through to "stan centrali przed operacją"; a read without one
    // is "stan odczytany z centrali".
    QString which;
    // Where the end was not seen or the write went in part, the image after is only what was
    // being written: the unit may hold something else.
    if (!entry.imageAfter.isEmpty() && entry.result == archive::Result::Interrupted)
        which = QCoreApplication::translate("velmora::EntryTexts",
                                            "co było zapisywane (operacja przerwana, stan centrali nieznany)");
    else if (!entry.imageAfter.isEmpty() && entry.result == archive::Result::Uncertain)
        which = QCoreApplication::translate(
            "velmora::EntryTexts", "stan po zapisie, gdyby centrala przyjęła wszystko, co zostało wysłane (niepewny)");
    else if (!entry.imageAfter.isEmpty())
        which = QCoreApplication::translate("velmora::EntryTexts", "stan centrali po operacji");
    else if (entry.operation == archive::Operation::Read || entry.operation == archive::Operation::ConnectRead)
        which = QCoreApplication::translate("velmora::EntryTexts", "stan odczytany z centrali");
    else
        which = QCoreApplication::translate("velmora::EntryTexts", "stan centrali przed operacją");
    // The four values go into one arg() call, so a "%1" inside a station's name is not taken for a
    // placeholder.
    return QCoreApplication::translate("velmora::EntryTexts", "%1, %2, stanowisko %3: %4")
        .arg(archive::OperationText(entry.operation), EntryTimeText(entry.timeUtc), entry.station, which);
}

QString ImageSettingsText(const QByteArray& image, const QString& firmware)
{
    const ReadableImage readable = Readable(image, firmware);
    if (!readable.refusal.isEmpty())
        return readable.refusal;
    return SettingsText(DecodeSettings(readable.image, readable.map));
}

QString ImageRecordsText(const QByteArray& image, const QString& firmware)
{
    const ReadableImage readable = Readable(image, firmware);
    if (!readable.refusal.isEmpty())
        return readable.refusal;
    const RecordRows rows = ListRemotesAndTokens(readable.image, readable.map);
    QStringList lines;
    lines << remotes_texts::RemotesHeading();
    for (const std::string& row : rows.remotes)
        lines << QString::fromStdString(row);
    // The empty string makes a blank line between the two lists. Both headings appear even when no
    // rows follow them.
    lines << QString() << remotes_texts::TokensHeading();
    for (const std::string& row : rows.tokens)
        lines << QString::fromStdString(row);
    return lines.join(QLatin1Char('\n'));
}

QString DifferenceText(const QByteArray& beforeImage, const QString& beforeFirmware, const QByteArray& afterImage,
                       const QString& afterFirmware)
{
    // The first image is checked first, so when neither can be read only its reason is returned.
    const ReadableImage before = Readable(beforeImage, beforeFirmware);
    if (!before.refusal.isEmpty())
        return before.refusal;
    const ReadableImage after = Readable(afterImage, afterFirmware);
    if (!after.refusal.isEmpty())
        return after.refusal;

    QStringList lines;
    // The differences are the changes that writing the second image's settings over the first's
    // would make, so swapping the arguments would turn every line around. Settings are compared
    // after decoding, not as bytes, which lets images with different layouts be compared.
    for (const SettingChange& change :
         PlanWrite(DecodeSettings(before.image, before.map), DecodeSettings(after.image, after.map)).changes)
        lines << change.line();

    const RecordRows beforeRows = ListRemotesAndTokens(before.image, before.map);
    const RecordRows afterRows = ListRemotesAndTokens(after.image, after.map);
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        //: A slot whose transmitter differs: the slot's number, what it held before and after.
        const QString line = kind == RecordKind::Remote
                                 ? QCoreApplication::translate("velmora::EntryTexts", "Pilot %1: %2 → %3")
                                 : QCoreApplication::translate("velmora::EntryTexts", "Token %1: %2 → %3");
        // Slots count from 1 and rows from 0: slot 1 is row 0. Each list therefore needs at least
        // kRecordSlots rows.
        for (int slot = 1; slot <= kRecordSlots; ++slot) {
            const QString was = RowDescription(beforeRows.of(kind)[slot - 1], slot);
            const QString is = RowDescription(afterRows.of(kind)[slot - 1], slot);
            // The first arg() fills %1 with the slot and the second fills %2 and %3 together. Slot
            // 3, empty before and now holding X, gives "Pilot 3: brak → X".
            if (was != is)
                lines << line.arg(slot).arg(was, is);
        }
    }
    // Reached with no lines only when the settings plan and both kinds of slots showed no change.
    if (lines.isEmpty())
        return QCoreApplication::translate("velmora::EntryTexts", "Brak różnic.");
    return lines.join(QLatin1Char('\n'));
}

}  // namespace velmora
