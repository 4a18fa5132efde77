#pragma once

#include <cstddef>
#include <cstdint>

// Where the emulated firmware keeps things in its 256-byte memory, and the bits it uses.
// The firmware has one layout for every version it claims to be; these constants are its
// own and deliberately do not come from the application's MemoryMap, so that a mistake in
// one shows up against the other in tests.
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
