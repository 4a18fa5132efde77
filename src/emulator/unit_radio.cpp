/*
 * Models how the unit hears a transmitter: it looks up the serial in its memory, builds the radio
 * code and lets a recognised remote arm or disarm the alarm. press() leaves the code in
 * heardCode_, and noteStatusSent() clears it once a sent report has carried those same bytes.
 */
#include "emulator/emulated_unit.h"

#include "emulator/firmware_layout.h"
#include "monitor/radio_code.h"

#include <algorithm>

namespace velmora::emulator {

namespace {

namespace code = radio_code_layout;

// Offsets from both sets of constants are mixed below, so they must describe the same bytes.
static_assert(code::kFlagsByte == EmulatedUnit::kRadioCodeFirst);
static_assert(code::kEnd - code::kFlagsByte == EmulatedUnit::kRadioCodeLength);

constexpr std::uint8_t kButton1 = 0x01;
constexpr std::uint8_t kButton2 = 0x02;
// The unit's radio marks a remote with the lower of its two remote bits.
constexpr std::uint8_t kRemoteSource = 0x10;

// Lowest byte first: 78 56 34 12 reads as 0x12345678. The top byte is cast so that its shift
// cannot reach an int's sign bit.
std::uint32_t readSerialWord(const std::array<std::uint8_t, 256>& memory, std::size_t at)
{
    return memory[at] | memory[at + 1] << 8 | memory[at + 2] << 16
           | static_cast<std::uint32_t>(memory[at + 3]) << 24;
}

}  // namespace

// Remotes and tokens have separate tables with records of different length; slot n starts at table
// + n * recordLength.
bool EmulatedUnit::recognises(const EmulatedTransmitter& transmitter) const
{
    const std::size_t table = transmitter.token ? layout_->tokens : layout_->remotes;
    const std::size_t recordLength = transmitter.token ? layout::kTokenRecordLength : layout::kRemoteRecordLength;
    const std::uint32_t serial = transmitter.serial & EmulatedTransmitter::kSerialMask;
    // An empty slot holds serial 0, which no transmitter is made with.
    if (serial == 0)
        return false;
    for (std::size_t slot = 0; slot < layout::kSlots; ++slot) {
        if (readSerialWord(memory_, table + slot * recordLength) == serial)
            return true;
    }
    return false;
}

void EmulatedUnit::press(EmulatedTransmitter& transmitter, std::uint8_t buttons)
{
    // Advanced before the code is built, and even when the unit does not know the transmitter.
    transmitter.advance();
    buttons &= code::kButtons;
    const bool recognised = recognises(transmitter);

    std::array<std::uint8_t, kRadioCodeLength> heard{};
    heard[0] = code::kCodeAttached | (recognised ? code::kRecognised : 0)
               | (transmitter.weakBattery ? code::kWeakBattery : 0);
    heard[1] = buttons | (transmitter.token ? code::kFromToken : kRemoteSource);
    const auto encrypted = EncodeRadioCode(
        {.serial = transmitter.serial, .counter = transmitter.counter, .buttons = buttons, .token = transmitter.token});
    std::copy(encrypted.begin(), encrypted.end(), heard.begin() + (code::kEncryptedByte - code::kFlagsByte));

    // One report carries both the code and what the press did to the alarm.
    update([&] {
        // Stored before the early return, so codes from unknown transmitters are kept too.
        heardCode_ = heard;
        if (!recognised || transmitter.token || service_)
            return;
        // The whole mask is compared, so buttons 1 and 2 together (0x03) do nothing.
        if (buttons == kButton1 && !armed_)
            changeArmed(true);
        else if (buttons == kButton2 && armed_)
            changeArmed(false);
    });
}

void EmulatedUnit::noteStatusSent(const QByteArray& report)
{
    if (!heardCode_ || report.size() < kRadioCodeFirst + static_cast<qsizetype>(kRadioCodeLength))
        return;
    const auto carried = report.mid(kRadioCodeFirst, static_cast<qsizetype>(kRadioCodeLength));
    // A report with an older code does not clear a newer press. The cast matters where char is
    // signed: 0xF0 would otherwise compare as -16.
    if (std::equal(heardCode_->begin(), heardCode_->end(), carried.begin(), carried.end(),
                   [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
        heardCode_.reset();
}

}  // namespace velmora::emulator
