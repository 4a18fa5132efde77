#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Entries of MemoryMap, in table order; each holds the offset of a setting group in
// DeviceImage. Entries without a name locate nothing the application uses.
enum MapEntry : std::size_t {
    MAP_REMOTES = 1,
    MAP_TOKENS = 2,
    MAP_FLAGS = 3,
    MAP_UNLOCK_PULSES = 4,
    MAP_LOCK_PULSES = 5,
    MAP_CODE_PROGRAM = 6,
    MAP_CODE_EMERGENCY = 7,
    MAP_CODE_ANTIHIJACK = 8,
    MAP_CODE_ANTITHEFT = 9,
    MAP_ANTITHEFT_DELAY = 10,
    MAP_ANTIHIJACK_DELAY = 11,
    MAP_REARM_TIME = 12,
    MAP_AUX_PULSE = 13,
    MAP_IGNITION_LOCK_DELAY = 14,
    MAP_ARMING_DELAY = 15,
    MAP_REMOTE_SCENARIO = 16,
    MAP_REMOTE_SERIALS = 18,
    MAP_TOKEN_SERIALS = 19,
    MAP_FLAGS_COPY = 20,
    MAP_UNLOCK_PULSES_COPY = 21,
    MAP_LOCK_PULSES_COPY = 22,
    MAP_ANTITHEFT_DELAY_COPY = 27,
    MAP_ANTIHIJACK_DELAY_COPY = 28,
    MAP_REARM_TIME_COPY = 29,
    MAP_AUX_PULSE_COPY = 30,
    MAP_IGNITION_LOCK_DELAY_COPY = 31,
    MAP_ARMING_DELAY_COPY = 32,
    MAP_CLOCK_REF = 40,
    MAP_HISTORY_PTR = 41,
    MAP_HISTORY_FIRST = 42,
    MAP_HISTORY_LAST = 43,
};

// One run of bytes a write sends: `length` bytes from where the map places `first`.
struct WriteBlock {
    MapEntry first;
    std::size_t length;
};

// The layout of the unit's memory for its firmware. All entries are 0 until a unit of a
// known version connects; afterwards the map is never cleared.
class MemoryMap {
public:
    static constexpr std::size_t kEntries = 44;

    // The offsets shared by firmware V1.30, V1.60 and V1.61.
    static const std::array<std::uint8_t, kEntries> kLayoutV130;

    std::uint8_t operator[](std::size_t entry) const { return entries_.at(entry); }
    const std::array<std::uint8_t, kEntries>& entries() const { return entries_; }

    // Fills the map for the versions that have a layout; any other version keeps what the
    // map held. Returns whether the version has a layout. Either way the version becomes
    // the one the map is asked to place.
    bool select(std::string_view firmwareVersion);

    static bool hasLayout(std::string_view firmwareVersion);

    // Whether the map places the memory of the unit selected last. The entries kept from
    // an earlier unit belong to that unit's firmware: a unit whose own firmware has no
    // layout keeps its settings elsewhere, so nothing may be placed by them for it.
    bool placesSelectedUnit() const { return placesSelected_; }
    // The firmware version given to the last select(); empty before the first.
    const std::string& selectedFirmware() const { return selectedFirmware_; }
    // What a write sends to the unit selected last, in this order; empty while the map does
    // not place it.
    std::span<const WriteBlock> writeBlocks() const
    {
        return placesSelected_ ? writeBlocks_ : std::span<const WriteBlock>();
    }

private:
    std::array<std::uint8_t, kEntries> entries_{};
    std::string selectedFirmware_;
    std::span<const WriteBlock> writeBlocks_;
    bool placesSelected_ = false;
};

// SettingsBlock: the one block firmware V1.30 to V1.61 write, from MAP_FLAGS on.
inline constexpr std::size_t kSettingsBlockLength = 34;

}  // namespace velmora
