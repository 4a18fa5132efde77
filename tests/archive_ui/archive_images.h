/*
 * Makes the unit memories that the archive tests store, show and compare. UnitMemory starts from a
 * blank image, writes the settings through the codec and then the taught records, and returns the
 * raw bytes; ImageFromBytes turns such bytes back into a DeviceImage.
 */
#pragma once

#include "remotes/remote_records.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace velmora::testing {

// A taught transmitter: its SerialWord and the counter it was taught with.
struct Taught {
    std::uint32_t serialWord;
    std::uint32_t counter;
};

inline DeviceImage ImageFromBytes(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size())));
    return image;
}

// A V1.61 unit's memory: blank settings with this program code and unlock pulse A1, and these
// remotes and tokens taught into their slots.
inline QByteArray UnitMemory(const QString& programCode, int unlockA1Ms, const std::vector<Taught>& remotes = {},
                             const std::vector<Taught>& tokens = {})
{
    DeviceImage image;
    image.fill(0xFF);
    MemoryMap map;
    map.select("V1.61");
    Settings settings = DecodeSettings(image, map);
    settings.set("codes.program", programCode);
    settings.set("locks.unlock.a1_ms", unlockA1Ms);
    EncodeSettings(settings, image, map);
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        const RecordTable table = TableOf(kind, map);
        // The fill left 0xFF here too, so both the record table and its serial list are zeroed
        // before the taught records go in; slots without a transmitter stay zero.
        for (std::size_t i = table.start; i < table.end(); ++i)
            image.setByte(i, 0);
        for (std::size_t i = table.serialList; i < table.serialList + kRecordSlots * kSerialWordLength; ++i)
            image.setByte(i, 0);
        const std::vector<Taught>& taught = kind == RecordKind::Remote ? remotes : tokens;
        for (std::size_t k = 0; k < taught.size(); ++k) {
            // Slots count from 1 and the serial list from 0: the second transmitter goes to slot 2
            // and to serialList + kSerialWordLength. The list has kRecordSlots places, which is
            // the most a caller may pass.
            WriteRecord(image, table.slot(static_cast<int>(k) + 1), kind, {taught[k].serialWord, taught[k].counter},
                        table.serialList + k * kSerialWordLength);
        }
    }
    const auto bytes = image.bytes();
    // This constructor copies the bytes, so the result outlives the local image.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace velmora::testing
