#pragma once

#include <cstddef>
#include <cstdint>

// Where the emulated firmware keeps things in its 256-byte memory, and the bits it uses.
// The constants of this namespace are the layout of firmware V1.30 and later; they are the
// firmware's own and deliberately do not come from the application's MemoryMap, so that a
// mistake in one shows up against the other in tests. Which version keeps which layout
// (FirmwareLayout below) is the unit's table in firmware_models.cpp.
namespace velmora::emulator::layout {

inline constexpr std::size_t kMemorySize = 256;

inline constexpr std::size_t kRemotes = 3;            // 4 records of 6 bytes
inline constexpr std::size_t kRemoteRecordLength = 6;
inline constexpr std::size_t kTokens = 27;            // 4 records of 7 bytes
inline constexpr std::size_t kTokenRecordLength = 7;
inline constexpr std::size_t kSlots = 4;
inline constexpr std::size_t kFlags = 55;             // 24-bit option word
inline constexpr std::size_t kUnlockPulses = 58;      // A1, B1, C1
inline constexpr std::size_t kLockPulses = 61;        // A1, B2, C2, D2, E2
inline constexpr std::size_t kCodeProgram = 66;
inline constexpr std::size_t kCodeEmergency = 69;
inline constexpr std::size_t kCodeAntiHijack = 72;
inline constexpr std::size_t kCodeAntiTheft = 75;
inline constexpr std::size_t kAntiTheftDelay = 78;    // 16-bit, 10 ms units
inline constexpr std::size_t kAntiHijackDelay = 80;   // 16-bit, 10 ms units
inline constexpr std::size_t kRearmTime = 82;         // 16-bit, 10 ms units
inline constexpr std::size_t kAuxPulse = 84;          // 16-bit, 10 ms units
inline constexpr std::size_t kIgnitionLockDelay = 86; // seconds
inline constexpr std::size_t kArmingDelay = 87;       // seconds
inline constexpr std::size_t kRemoteScenario = 88;
inline constexpr std::size_t kRemoteSerials = 92;     // 4 serial words
inline constexpr std::size_t kTokenSerials = 108;     // 4 serial words

// The second copy of the settings repeats 55..89 this many bytes higher.
inline constexpr std::size_t kCopyDistance = 69;
inline constexpr std::size_t kSettingsFirst = kFlags;
inline constexpr std::size_t kSettingsEnd = kRemoteScenario + 1;

inline constexpr std::size_t kClockSlot = 164;
inline constexpr std::size_t kHistoryPointer = 167;
inline constexpr std::size_t kHistoryFirst = 168;
inline constexpr std::size_t kHistoryLastSlot = 252;
inline constexpr std::size_t kHistorySlots = 22;
inline constexpr std::size_t kEventLength = 4;

// Option word bits the firmware acts on.
inline constexpr std::uint32_t kFlagAntiTheft = 0x80;
inline constexpr std::uint32_t kFlagAntiHijack = 0x800;

// Event codes: the same bit positions as the inputs in the status report.
inline constexpr std::uint8_t kInputIgnition = 0x01;
inline constexpr std::uint8_t kInputDoorSwitch1 = 0x02;
inline constexpr std::uint8_t kInputDoorSwitch2 = 0x04;
inline constexpr std::uint8_t kInputSensor = 0x08;
inline constexpr std::uint8_t kInputButton = 0x40;

}  // namespace velmora::emulator::layout

namespace velmora::emulator {

// Where one firmware keeps each group of its memory.
struct FirmwareLayout {
    std::size_t remotes;            // 4 records of 6 bytes
    std::size_t tokens;             // 4 records of 7 bytes
    std::size_t flags;              // 24-bit option word, first byte of the settings
    std::size_t unlockPulses;       // A1, B1, C1
    std::size_t lockPulses;         // A1, B2, C2, D2, E2
    std::size_t codeProgram;
    std::size_t codeEmergency;
    std::size_t codeAntiHijack;
    std::size_t codeAntiTheft;
    std::size_t antiTheftDelay;     // 16-bit, 10 ms units
    std::size_t antiHijackDelay;    // 16-bit, 10 ms units
    std::size_t rearmTime;          // 16-bit, 10 ms units
    std::size_t auxPulse;           // 16-bit, 10 ms units
    std::size_t ignitionLockDelay;  // seconds
    std::size_t armingDelay;        // seconds
    std::size_t remoteScenario;     // last byte of the settings
    std::size_t remoteSerials;      // 4 serial words
    std::size_t tokenSerials;       // 4 serial words
    std::size_t copyDistance;       // the second copy of the settings lies this much higher
    std::size_t clockSlot;
    std::size_t historyPointer;
    std::size_t historyFirst;
    std::size_t historyLastSlot;

    std::size_t settingsEnd() const { return remoteScenario + 1; }
};

// V1.30, V1.60, V1.61, and any version the unit's table does not know.
inline constexpr FirmwareLayout kLayoutV130 = {
    layout::kRemotes, layout::kTokens, layout::kFlags, layout::kUnlockPulses, layout::kLockPulses,
    layout::kCodeProgram, layout::kCodeEmergency, layout::kCodeAntiHijack, layout::kCodeAntiTheft,
    layout::kAntiTheftDelay, layout::kAntiHijackDelay, layout::kRearmTime, layout::kAuxPulse,
    layout::kIgnitionLockDelay, layout::kArmingDelay, layout::kRemoteScenario, layout::kRemoteSerials,
    layout::kTokenSerials, layout::kCopyDistance, layout::kClockSlot, layout::kHistoryPointer,
    layout::kHistoryFirst, layout::kHistoryLastSlot,
};

// V1.00: the settings first (3..36, their copy at 43..76), the transmitters after them,
// and a shorter history ring of 17 slots at the end.
inline constexpr FirmwareLayout kLayoutV100 = {
    .remotes = 100, .tokens = 124, .flags = 3, .unlockPulses = 6, .lockPulses = 9,
    .codeProgram = 14, .codeEmergency = 17, .codeAntiHijack = 20, .codeAntiTheft = 23,
    .antiTheftDelay = 26, .antiHijackDelay = 28, .rearmTime = 30, .auxPulse = 32,
    .ignitionLockDelay = 34, .armingDelay = 35, .remoteScenario = 36, .remoteSerials = 152,
    .tokenSerials = 168, .copyDistance = 40, .clockSlot = 184, .historyPointer = 187,
    .historyFirst = 188, .historyLastSlot = 252,
};

}  // namespace velmora::emulator

// The wire protocol as the firmware sees it.
namespace velmora::emulator::wire {

inline constexpr std::uint8_t kCmdStatus = 0x80;
inline constexpr std::uint8_t kCmdRead = 0x81;
inline constexpr std::uint8_t kCmdWrite = 0x82;
inline constexpr std::uint8_t kCmdMonitor = 0x83;
inline constexpr std::uint8_t kReportStatus = 0x84;

inline constexpr int kReplyLength = 64;      // input report data, no report ID
inline constexpr std::size_t kMaxBlock = 58; // data bytes a command report holds
inline constexpr int kDataStart = 7;         // first data byte of a command report
inline constexpr int kReplyDataStart = 6;    // first data byte of a read reply

}  // namespace velmora::emulator::wire
