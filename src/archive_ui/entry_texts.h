#pragma once

#include "archive/archive_entry.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace velmora {

// The image an entry shows: the unit's memory after the operation when it changed it, else
// before.
QByteArray ShownImage(const archive::Entry& entry);

// The date and time of an entry in the PC's local time: "12.03.2026 14:05:09".
QString EntryTimeText(const QDateTime& utc);

// The settings an image holds, page by page, read by the layout of its firmware.
QString ImageSettingsText(const QByteArray& image, const QString& firmware);

// The taught remotes and tokens an image holds, as page 7 lists them.
QString ImageRecordsText(const QByteArray& image, const QString& firmware);

// What differs from the first image to the second: a line "caption: before → after" per
// setting, then one per remote or token slot; "Brak różnic." when they agree.
QString DifferenceText(const QByteArray& beforeImage, const QString& beforeFirmware, const QByteArray& afterImage,
                       const QString& afterFirmware);

}  // namespace velmora
