/*
 * Builds emulated remotes and tokens, packing production date and number into the serial and
 * cutting the start counter to the width of their kind.
 */
#include "emulator/emulated_transmitter.h"

namespace velmora::emulator {

std::uint8_t YearCode(int year)
{
    const int code = year >= 2006 ? year - 2006 : year - 1990;
    return static_cast<std::uint8_t>(code & 0xF);
}

std::uint32_t TransmitterSerial(int year, int month, int day, std::uint16_t number)
{
    // For 15 March 2007 and number 0x123 the year code is 1 and the serial 0x130F123.
    return std::uint32_t{YearCode(year)} << 24 | (static_cast<std::uint32_t>(month) & 0xFu) << 20
           | (static_cast<std::uint32_t>(day) & 0xFFu) << 12 | (number & 0xFFFu);
}

EmulatedTransmitter MakeRemote(int year, int month, int day, std::uint16_t number, std::uint32_t counter)
{
    EmulatedTransmitter t;
    t.serial = TransmitterSerial(year, month, day, number);
    t.counter = counter & t.counterMask();
    return t;
}

EmulatedTransmitter MakeToken(int year, int month, int day, std::uint16_t number, std::uint32_t counter)
{
    EmulatedTransmitter t;
    // Set before counterMask() is called, which would otherwise cut the counter to 16 bits.
    t.token = true;
    t.serial = TransmitterSerial(year, month, day, number);
    t.counter = counter & t.counterMask();
    return t;
}

}  // namespace velmora::emulator
