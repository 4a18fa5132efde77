#include "emulator/emulated_unit.h"

#include "emulator/firmware_layout.h"
#include "emulator/transmitter_code.h"

#include <algorithm>

namespace velmora::emulator {

namespace {

// What the unit's radio puts into a status report after a press, from the report's byte
// kRadioCodeFirst on: a flags byte, the source and buttons, then the transmitter's code.
constexpr std::uint8_t kCodeAttached = 0x10;
constexpr std::uint8_t kRecognised = 0x20;
constexpr std::uint8_t kWeakBattery = 0x80;
constexpr std::uint8_t kButtonBits = 0x0F;
constexpr std::uint8_t kTokenSource = 0x80;
constexpr std::size_t kCodeAt = 2;
static_assert(kCodeAt + kTransmitterCodeBytes == EmulatedUnit::kRadioCodeLength);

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
    transmitter.advance();
    buttons &= kButtonBits;
    const bool recognised = recognises(transmitter);

    std::array<std::uint8_t, kRadioCodeLength> heard{};
    heard[0] = kCodeAttached | (recognised ? kRecognised : 0) | (transmitter.weakBattery ? kWeakBattery : 0);
    heard[1] = buttons | (transmitter.token ? kTokenSource : kRemoteSource);
    const auto sent = TransmitterCode(
        {.serial = transmitter.serial, .counter = transmitter.counter, .buttons = buttons, .token = transmitter.token});
    std::copy(sent.begin(), sent.end(), heard.begin() + kCodeAt);

    // One report carries both the code and what the press did to the alarm.
    update([&] {
        heardCode_ = heard;
        if (!recognised || transmitter.token || service_)
            return;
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
