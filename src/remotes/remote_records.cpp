/*
 * Converts between the packed transmitter records in the settings image and the text rows shown
 * for them. The memory map gives each kind's table position; slots are then read or written by
 * offset, and a serial word is unpacked into a date of make and a serial number.
 * ListRemotesAndTokens joins these steps for all slots, and nothing here talks to the unit.
 */
#include "remotes/remote_records.h"

#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

namespace {

// The last four decimal digits, leading zeros kept.
std::string FourDigits(std::uint32_t n)
{
    // Digits are taken from the right and put in front, so 679 gives "0679" and 65535 loses its
    // first digit and gives "5535".
    std::string digits;
    for (int i = 0; i < 4; ++i) {
        digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    }
    return digits;
}

// Tens then units; a value of 100 or more shows all its tens (255 gives "255").
std::string TwoDigits(std::uint32_t n)
{
    return std::to_string(n / 10) + std::to_string(n % 10);
}

}  // namespace

RecordTable RemoteTable(const MemoryMap& map)
{
    return {RecordKind::Remote, map[MAP_REMOTES], kRemoteRecordLength, map[MAP_REMOTE_SERIALS]};
}

RecordTable TokenTable(const MemoryMap& map)
{
    return {RecordKind::Token, map[MAP_TOKENS], kTokenRecordLength, map[MAP_TOKEN_SERIALS]};
}

RecordTable TableOf(RecordKind kind, const MemoryMap& map)
{
    return kind == RecordKind::Remote ? RemoteTable(map) : TokenTable(map);
}

Record ReadRecord(const DeviceImage& image, std::size_t offset, std::size_t tokenTableStart)
{
    Record r;
    r.serialWord = image.word32(offset);
    // The offset alone decides the counter's width, so this relies on the token table lying above
    // the remote table. A remote slot at or past tokenTableStart would be read with one byte too
    // many, taken from the next slot.
    r.counter = offset >= tokenTableStart ? image.word24(offset + 4) : image.word16(offset + 4);
    return r;
}

void WriteRecord(DeviceImage& image, std::size_t offset, RecordKind kind, const Record& record,
                 std::size_t serialCopy)
{
    image.setWord32(offset, record.serialWord);
    image.setWord32(serialCopy, record.serialWord);
    // Here the kind decides the width, whereas ReadRecord goes by the offset. Both must agree on a
    // slot: a token written as a remote would keep a stale third counter byte.
    if (kind == RecordKind::Token)
        image.setWord24(offset + 4, record.counter);
    else
        image.setWord16(offset + 4, static_cast<std::uint16_t>(record.counter));
}

std::string DescribeRecord(std::uint32_t a, std::uint32_t b)
{
    // The serial word alone marks an empty slot; a counter left beside a zero serial is ignored.
    if (a == 0)
        return {};
    const std::uint32_t yearCode = (a >> 24) & 0x0F;
    // Four bits cover 1995 to 2010: codes 0 to 4 give 2006 to 2010, and 5 to 15 give 1995 to 2005.
    // For example, 0x03B152A7 has year code 3, month 11, day 0x15 and serial 0x2A7, and shows as
    // 2009.11.21 with number 0679.
    const std::uint32_t year = yearCode < 5 ? 2006 + yearCode : 1990 + yearCode;
    const std::uint32_t month = (a >> 20) & 0x0F;
    const std::uint32_t day = (a >> 12) & 0xFF;

    const QString made = QString::fromStdString(std::to_string(year));
    const QString serial = QString::fromStdString(FourDigits(ShownSerialNumber(a)));
    if (b == 0) {
        //: A programmed transmitter: its date of make (year.month.day) and its serial number.
        return QCoreApplication::translate("velmora::RemoteRecords", "Data produkcji: %1.%2.%3  Numer seryjny: %4")
            .arg(made, QString::fromStdString(TwoDigits(month)), QString::fromStdString(TwoDigits(day)), serial)
            .toStdString();
    }
    // Only the low 16 bits count: 0x012345 gives 0x2345, or 9029. A token counter of 0x010000 is
    // not zero, so it still gets an emission number, shown as "0000".
    const std::uint32_t emission = ((b >> 8) & 0xFF) << 8 | (b & 0xFF);
    //: A programmed transmitter: its date of make (year.month.day), its serial number and the number of
    //: its last transmission.
    return QCoreApplication::translate("velmora::RemoteRecords",
                                       "Data produkcji: %1.%2.%3  Numer seryjny: %4   Numer emisji: %5")
        .arg(made, QString::fromStdString(TwoDigits(month)), QString::fromStdString(TwoDigits(day)), serial,
             QString::fromStdString(FourDigits(emission)))
        .toStdString();
}

std::uint32_t ShownSerialNumber(std::uint32_t serialWord)
{
    return ((serialWord >> 8) & 0x0F) << 8 | (serialWord & 0xFF);
}

std::string RowPrefix(int row)
{
    return std::to_string(row) + ". ";
}

std::string ErasedRowText(int row)
{
    return std::to_string(row) + ".";
}

RecordRows ListRemotesAndTokens(const DeviceImage& image, const MemoryMap& map)
{
    const RecordTable remotes = RemoteTable(map);
    const RecordTable tokens = TokenTable(map);
    RecordRows rows;
    for (int k = 1; k <= kRecordSlots; ++k) {
        // Slots count from 1 and the arrays from 0. An empty slot leaves just the prefix "3. ",
        // with its trailing space, unlike the "3." of a freshly erased row.
        const Record remote = ReadRecord(image, remotes.slot(k), tokens.start);
        rows.remotes[static_cast<std::size_t>(k - 1)] = RowPrefix(k) + DescribeRecord(remote.serialWord, remote.counter);
        const Record token = ReadRecord(image, tokens.slot(k), tokens.start);
        rows.tokens[static_cast<std::size_t>(k - 1)] = RowPrefix(k) + DescribeRecord(token.serialWord, token.counter);
    }
    return rows;
}

}  // namespace velmora
