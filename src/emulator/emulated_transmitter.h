#pragma once

#include <cstdint>

namespace velmora::emulator {

// A radio remote or token of the alarm system, as far as the unit's radio can tell: a fixed
// 28-bit serial sent in clear and a counter that advances with every press.
//
// The serial packs the production date and number the way a taught record keeps it:
//   bits 24..27  year code (0..4 for 2006..2010, 5..15 for 1995..2005)
//   bits 20..23  month
//   bits 12..19  day
//   bits 0..11   serial number
struct EmulatedTransmitter {
    static constexpr std::uint32_t kSerialMask = 0x0FFFFFFFu;
    static constexpr std::uint32_t kRemoteCounterMask = 0xFFFFu;
    static constexpr std::uint32_t kTokenCounterMask = 0xFFFFFFu;

    std::uint32_t serial = 0;   // 28 bits
    std::uint32_t counter = 0;  // the value sent by the last press: 16 bits (remote), 24 bits (token)
    bool token = false;
    bool weakBattery = false;

    std::uint32_t counterMask() const { return token ? kTokenCounterMask : kRemoteCounterMask; }
    // One press: the counter moves on first and the new value is what goes on the air.
    void advance() { counter = (counter + 1) & counterMask(); }
};

// Production year 1995..2010 as the serial's 4-bit year code; other years do not fit the code
// and come out masked to 4 bits.
std::uint8_t YearCode(int year);

// The serial of a transmitter made on year-month-day with the given 12-bit number.
std::uint32_t TransmitterSerial(int year, int month, int day, std::uint16_t number);

EmulatedTransmitter MakeRemote(int year, int month, int day, std::uint16_t number, std::uint32_t counter = 0);
EmulatedTransmitter MakeToken(int year, int month, int day, std::uint16_t number, std::uint32_t counter = 0);

}  // namespace velmora::emulator
