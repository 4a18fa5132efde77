#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

class DeviceImage;
class MemoryMap;

enum class RecordKind { Remote, Token };

inline constexpr int kRecordSlots = 4;
inline constexpr std::size_t kRemoteRecordLength = 6;  // SerialWord, 16-bit EmissionCounter
inline constexpr std::size_t kTokenRecordLength = 7;   // SerialWord, 24-bit EmissionCounter
inline constexpr std::size_t kSerialWordLength = 4;

// One kind's four slots and its list of taught serials, where MemoryMap puts them.
struct RecordTable {
    RecordKind kind;
    std::size_t start;         // slot 1
    std::size_t recordLength;  // 6 or 7
    std::size_t serialList;    // four SerialWord copies in teaching order

    std::size_t slot(int k) const { return start + static_cast<std::size_t>(k - 1) * recordLength; }
    std::size_t length() const { return recordLength * kRecordSlots; }  // 24 or 28
    std::size_t end() const { return start + length(); }
};

RecordTable RemoteTable(const MemoryMap& map);
RecordTable TokenTable(const MemoryMap& map);
RecordTable TableOf(RecordKind kind, const MemoryMap& map);

struct Record {
    std::uint32_t serialWord = 0;  // 28-bit transmitter serial; 0 marks an empty slot
    std::uint32_t counter = 0;     // EmissionCounter: 16 bits (remote) or 24 bits (token)

    bool operator==(const Record&) const = default;
};

// The record that starts at offset. Whether it is a token record (three counter bytes) follows
// from where it lies: at or above tokenTableStart.
Record ReadRecord(const DeviceImage& image, std::size_t offset, std::size_t tokenTableStart);

// Stores a taught record at offset (6 bytes for a remote, 7 for a token) and the same four
// SerialWord bytes at serialCopy.
void WriteRecord(DeviceImage& image, std::size_t offset, RecordKind kind, const Record& record,
                 std::size_t serialCopy);

// The one-line description of a record, in the language installed: production date, serial
// number and, when the counter
// is not 0, emission number. Empty for an empty slot (serialWord 0).
//
// The serial number is the 12-bit value of bits 8..11 (high part) and bits 0..7 (low part);
// the emission number is the counter's two low bytes as a 16-bit value. Both show as their
// last four decimal digits.
std::string DescribeRecord(std::uint32_t serialWord, std::uint32_t counter);

// The serial number that DescribeRecord shows as four digits, as a number (0..4095).
std::uint32_t ShownSerialNumber(std::uint32_t serialWord);

// "1. " .. "4. ": what a row shows in front of its record.
std::string RowPrefix(int row);
// "1." .. "4.": a row right after its table was erased.
std::string ErasedRowText(int row);

struct RecordRows {
    std::array<std::string, kRecordSlots> remotes;  // Label34..Label37
    std::array<std::string, kRecordSlots> tokens;   // Label39..Label42

    const std::array<std::string, kRecordSlots>& of(RecordKind kind) const
    {
        return kind == RecordKind::Remote ? remotes : tokens;
    }
};

// The eight rows of page 7 for what DeviceImage holds: prefix and description of each slot.
RecordRows ListRemotesAndTokens(const DeviceImage& image, const MemoryMap& map);

}  // namespace velmora
