#include "emulator/emulated_unit.h"

#include "emulator/firmware_layout.h"

#include <string_view>

namespace velmora::emulator {

namespace {

using Memory = std::array<std::uint8_t, 256>;

void put16(Memory& m, std::size_t at, std::uint16_t value)
{
    m[at] = static_cast<std::uint8_t>(value);
    m[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put24(Memory& m, std::size_t at, std::uint32_t value)
{
    put16(m, at, static_cast<std::uint16_t>(value));
    m[at + 2] = static_cast<std::uint8_t>(value >> 16);
}

void put32(Memory& m, std::size_t at, std::uint32_t value)
{
    put24(m, at, value);
    m[at + 3] = static_cast<std::uint8_t>(value >> 24);
}

// A button code: one hexadecimal digit per decimal digit, the digit count on top.
void putCode(Memory& m, std::size_t at, std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits)
        value = value << 4 | static_cast<std::uint32_t>(c - '0');
    put24(m, at, (static_cast<std::uint32_t>(digits.size()) << 20) | (value & 0xFFFFF));
}

// A remote's serial: production year code 3 (2009), month 6, day 17, serial 0x4D2.
constexpr std::uint32_t kTaughtRemoteSerial = 3u << 24 | 6u << 20 | 17u << 12 | 0x4D2u;
constexpr std::uint16_t kTaughtRemoteEmissions = 343;

struct FactoryEvent {
    std::uint32_t stamp;
    std::uint8_t code;
};
constexpr FactoryEvent kFactoryEvents[] = {
    {120500, layout::kInputDoorSwitch1},
    {131042, layout::kInputIgnition | layout::kInputDoorSwitch1},
    {140777, layout::kInputSensor},
    {150001, layout::kInputDoorSwitch2},
};
static_assert(kFactoryEvents[3].stamp < EmulatedUnit::kFactoryClock);

}  // namespace

// Bytes the firmware gives no meaning to (0..2, 89..91, 158..163 in the layout of V1.30 on)
// keep the 0xFF of blank EEPROM. Empty remote and token slots, their serial lists, the clock
// slot and the unused history slots hold 0, as the application's erase and clear leave them.
std::array<std::uint8_t, 256> EmulatedUnit::factoryMemory()
{
    return factoryMemory(kLayoutV130);
}

std::array<std::uint8_t, 256> EmulatedUnit::factoryMemory(const FirmwareLayout& l)
{
    using layout::kEventLength;
    using layout::kMemorySize;
    using layout::kRemoteRecordLength;
    using layout::kSlots;
    using layout::kTokenRecordLength;
    Memory m;
    m.fill(0xFF);

    for (std::size_t i = l.remotes; i < l.remotes + kSlots * kRemoteRecordLength; ++i)
        m[i] = 0;
    for (std::size_t i = l.tokens; i < l.tokens + kSlots * kTokenRecordLength; ++i)
        m[i] = 0;
    for (std::size_t i = l.remoteSerials; i < l.remoteSerials + kSlots * 4; ++i)
        m[i] = 0;
    for (std::size_t i = l.tokenSerials; i < l.tokenSerials + kSlots * 4; ++i)
        m[i] = 0;
    put32(m, l.remotes, kTaughtRemoteSerial);
    put16(m, l.remotes + 4, kTaughtRemoteEmissions);
    put32(m, l.remoteSerials, kTaughtRemoteSerial);

    // Confirmation by sound and by turn signals, re-arming on; both locks off; door
    // switches triggered by ground.
    put24(m, l.flags, 0x000023);
    m[l.unlockPulses] = 4;  // A1 = 800 ms, no B1/C1
    m[l.unlockPulses + 1] = 0;
    m[l.unlockPulses + 2] = 0;
    m[l.lockPulses] = 4;  // A1 = 800 ms, no B2..E2
    for (std::size_t i = 1; i < 5; ++i)
        m[l.lockPulses + i] = 0;
    putCode(m, l.codeProgram, "1234");
    putCode(m, l.codeEmergency, "5678");
    putCode(m, l.codeAntiHijack, "2468");
    putCode(m, l.codeAntiTheft, "1357");
    put16(m, l.antiTheftDelay, 3000);   // 30 s
    put16(m, l.antiHijackDelay, 6000);  // 60 s
    put16(m, l.rearmTime, 6000);        // 60 s
    put16(m, l.auxPulse, 80);           // 800 ms
    m[l.ignitionLockDelay] = 10;
    m[l.armingDelay] = 30;
    m[l.remoteScenario] = 1;

    // The firmware's second copy of the settings, codes and scenario included.
    for (std::size_t i = l.flags; i < l.settingsEnd(); ++i)
        m[i + l.copyDistance] = m[i];

    put24(m, l.clockSlot, 0);
    for (std::size_t i = l.historyFirst; i < l.historyLastSlot + kEventLength && i < kMemorySize; ++i)
        m[i] = 0;
    std::size_t slot = l.historyFirst;
    for (const FactoryEvent& e : kFactoryEvents) {
        put24(m, slot, e.stamp);
        m[slot + 3] = e.code;
        slot += kEventLength;
    }
    m[l.historyPointer] = static_cast<std::uint8_t>(slot);
    return m;
}

EmulatedTransmitter EmulatedUnit::factoryRemote()
{
    EmulatedTransmitter remote;
    remote.serial = kTaughtRemoteSerial;
    remote.counter = kTaughtRemoteEmissions;
    return remote;
}

}  // namespace velmora::emulator
