#include "monitor/status_report.h"

#include "settings/firmware_profile.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <deque>

namespace velmora {

namespace {

// A lamp that directly follows one bit of the report.
struct BitLamp {
    const char* name;
    std::size_t byte;
    std::uint8_t mask;
};

// Byte 12 with the value 0x42 lights door_switch_1 (0x02) and button (0x40), and switches the
// other lamps of that byte off.
constexpr std::array<BitLamp, 7> kInputLamps = {{
    {"turn_signal_line", 5, 0x02},
    {"siren_line", 5, 0x04},
    {"ignition", 12, 0x01},
    {"door_switch_1", 12, 0x02},
    {"door_switch_2", 12, 0x04},
    {"sensor", 12, 0x08},
    {"button", 12, 0x40},
}};

constexpr std::size_t kOutputByteLow = 61;
constexpr std::size_t kOutputByteHigh = 62;
// Shared by the relay's lamp and its text, so the two cannot disagree.
constexpr std::uint8_t kRelayMask = 0x40;

constexpr std::array<BitLamp, 8> kOutputLamps = {{
    {"led", kOutputByteLow, 0x10},
    {"turn_signals", kOutputByteLow, 0x20},
    {"relay", kOutputByteLow, kRelayMask},
    {"ground_when_armed", kOutputByteLow, 0x80},
    {"unlock", kOutputByteHigh, 0x08},
    {"boot", kOutputByteHigh, 0x10},
    {"siren", kOutputByteHigh, 0x40},
    {"lock", kOutputByteHigh, 0x80},
}};

// The position is the bit number in the source byte: bit 0 is remote_button_1.
constexpr std::array<const char*, 4> kRemoteButtonLamps = {"remote_button_1", "remote_button_2", "remote_button_3",
                                                           "remote_button_4"};

// First of three bytes, lowest first.
constexpr std::size_t kClockByte = 24;

// Builds a StatusView in the order the decoding touches the controls. Entries live in deques
// so that a reference to one stays valid while others are added.
class ViewBuilder {
public:
    // Asking for an entry creates it, even if no field is set afterwards. Asking again for the
    // same name returns the same entry, so later values replace earlier ones.
    LampUpdate& lamp(const char* name) { return entry(lamps_, name); }
    LabelUpdate& label(const char* name) { return entry(labels_, name); }
    StatusView take() const
    {
        return StatusView{{lamps_.begin(), lamps_.end()}, {labels_.begin(), labels_.end()}};
    }

private:
    template <typename T>
    static T& entry(std::deque<T>& list, const char* name)
    {
        auto it = std::find_if(list.begin(), list.end(), [name](const T& e) { return e.name == name; });
        if (it != list.end())
            return *it;
        T added;
        added.name = name;
        list.push_back(std::move(added));
        return list.back();
    }

    std::deque<LampUpdate> lamps_;
    std::deque<LabelUpdate> labels_;
};

// Whether the report reached byte `last`, and so every byte before it.
bool Arrived(std::size_t size, std::size_t last)
{
    return last < size;
}

// Does not check the length, so callers test Arrived() first. With a mask of several bits, such as
// kFromRemote (0x30), one set bit is enough.
bool HasBit(const std::uint8_t* b, std::size_t byte, std::uint8_t mask)
{
    return (b[byte] & mask) != 0;
}

void DecodeBitLamps(const std::uint8_t* b, std::size_t size, std::string_view firmwareVersion, ViewBuilder& view)
{
    for (const BitLamp& l : kInputLamps)
        if (Arrived(size, l.byte))
            view.lamp(l.name).on = HasBit(b, l.byte, l.mask);

    // Bytes 61 and 62 (outputs) exist only in some firmware versions.
    if (!FirmwareProfileOf(firmwareVersion).reportsOutputs)
        return;
    for (const BitLamp& l : kOutputLamps)
        if (Arrived(size, l.byte))
            view.lamp(l.name).on = HasBit(b, l.byte, l.mask);
    if (Arrived(size, kOutputByteLow))
        view.label("relay").text = HasBit(b, kOutputByteLow, kRelayMask)
                                       ? QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przekaźnik blokady - włączony")
                                       : QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przekaźnik blokady - wyłączony");
}

// Switch-on only: each of these lamps goes off by its own blinking timer.
void DecodeRemoteLamps(const std::uint8_t* b, std::size_t size, ViewBuilder& view)
{
    namespace layout = radio_code_layout;
    // The source byte comes right after the flags byte, so this one check covers both.
    if (!Arrived(size, layout::kSourceByte))
        return;
    if (!HasBit(b, layout::kFlagsByte, layout::kRecognised) || !HasBit(b, layout::kSourceByte, layout::kFromRemote))
        return;
    // A low nibble of 0x05 lights buttons 1 and 3. The other lamps get no update, so one lit by an
    // earlier report is not cut short.
    for (std::size_t i = 0; i < kRemoteButtonLamps.size(); ++i)
        if (HasBit(b, layout::kSourceByte, static_cast<std::uint8_t>(1u << i)))
            view.lamp(kRemoteButtonLamps[i]).on = true;
    if (HasBit(b, layout::kFlagsByte, layout::kWeakBattery))
        view.lamp("weak_battery").on = true;
}

void DecodeAntiTheft(const std::uint8_t* b, std::size_t size, UnitState& state, ViewBuilder& view)
{
    if (!Arrived(size, 9))
        return;
    LampUpdate& lamp = view.lamp("anti_theft");
    LabelUpdate& label = view.label("anti_theft");
    if (!HasBit(b, 9, 0x80)) {
        // A lock that is not programmed cannot be unauthorised; a flag kept from an earlier
        // unit (or from before the lock was switched off) would refuse programming for nothing.
        state.antiTheftUnauthorised = false;
        lamp.on = false;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przeciwkradzież - nie zaprogramowana");
        label.enabled = false;
        return;
    }
    label.enabled = true;
    state.antiTheftUnauthorised = HasBit(b, 8, 0x01);
    if (state.antiTheftUnauthorised) {
        lamp.colour = LampColour::Red;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przeciwkradzież - aktywna");
    } else {
        lamp.colour = LampColour::Lime;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przeciwkradzież - zautoryzowana");
    }
    lamp.on = true;
}

void DecodeAntiHijack(const std::uint8_t* b, std::size_t size, UnitState& state, ViewBuilder& view)
{
    if (!Arrived(size, 10))
        return;
    LampUpdate& lamp = view.lamp("anti_hijack");
    LabelUpdate& label = view.label("anti_hijack");
    if (!HasBit(b, 10, 0x08)) {
        state.antiHijackUnauthorised = false;  // as for the anti-theft lock
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad - nie zaprogramowany");
        label.enabled = false;
        lamp.on = false;
        return;
    }
    label.enabled = true;
    if (HasBit(b, 6, 0x40)) {
        lamp.colour = LampColour::Red;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad - alarm");
        state.antiHijackUnauthorised = true;
    } else if (HasBit(b, 6, 0x80)) {
        // Triggered but not yet in alarm: the fitter may still authorise, so the flag stays.
        lamp.colour = LampColour::Yellow;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad - wyzwolony");
    } else {
        lamp.colour = LampColour::Lime;
        label.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad - zautoryzowany");
        state.antiHijackUnauthorised = false;
    }
    lamp.on = true;
}

void DecodeAlarmState(const std::uint8_t* b, std::size_t size, UnitState& state, ViewBuilder& view)
{
    if (!Arrived(size, 8))
        return;
    LampUpdate& stateLamp = view.lamp("alarm_state");
    LabelUpdate& stateLabel = view.label("alarm_state");
    state.service = false;
    if (HasBit(b, 6, 0x08)) {
        // Service overrides the armed bit and leaves the armed flag as it was.
        stateLamp.colour = LampColour::Yellow;
        stateLabel.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu - serwis");
        state.service = true;
        LabelUpdate& sensorLabel = view.label("sensor_state");
        sensorLabel.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy");
        sensorLabel.enabled = false;
        view.lamp("sensor_state").on = false;
    } else if (HasBit(b, 6, 0x02)) {
        state.armed = true;
        stateLamp.colour = LampColour::Red;
        stateLabel.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu - uzbrojony");
        LampUpdate& sensorLamp = view.lamp("sensor_state");
        sensorLamp.enabled = true;
        sensorLamp.on = true;
        LabelUpdate& sensorLabel = view.label("sensor_state");
        sensorLabel.enabled = true;
        const bool bypassed = HasBit(b, 7, 0x20);
        sensorLamp.colour = bypassed ? LampColour::Red : LampColour::Lime;
        sensorLabel.text = bypassed ? QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy pominięty")
                                    : QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy aktywny");
    } else {
        state.armed = false;
        const bool manualProgramming = HasBit(b, 8, 0x02);
        stateLamp.colour = manualProgramming ? LampColour::Blue : LampColour::Lime;
        stateLabel.text = manualProgramming
                              ? QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu - programowanie ręczne")
                              : QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu - rozbrojony");
        LabelUpdate& sensorLabel = view.label("sensor_state");
        sensorLabel.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy");
        view.lamp("sensor_state").on = false;
        sensorLabel.enabled = false;
    }
    stateLamp.on = true;
}

}  // namespace

// Returns null when the view has no update for the name. The pointer refers into this view and
// must not outlive it.
const LampUpdate* StatusView::lamp(std::string_view name) const
{
    auto it = std::find_if(lamps.begin(), lamps.end(), [name](const LampUpdate& l) { return l.name == name; });
    return it == lamps.end() ? nullptr : &*it;
}

const LabelUpdate* StatusView::label(std::string_view name) const
{
    auto it = std::find_if(labels.begin(), labels.end(), [name](const LabelUpdate& l) { return l.name == name; });
    return it == labels.end() ? nullptr : &*it;
}

// The caller passes the same state, clock and code for successive reports: some branches leave a
// flag untouched on purpose and rely on its earlier value.
StatusView DecodeStatusReport(const std::uint8_t* b, std::size_t size, std::string_view firmwareVersion,
                              UnitState& state, UnitClock& unitClock, ReceivedCode& code, const RadioKeys& keys)
{
    ViewBuilder view;
    DecodeBitLamps(b, size, firmwareVersion, view);
    DecodeRemoteLamps(b, size, view);
    DecodeAntiTheft(b, size, state, view);
    DecodeAntiHijack(b, size, state, view);
    DecodeAlarmState(b, size, state, view);
    // The length check requires bytes 0..22, all that DecodeRadioCode() reads. Without the
    // attached flag the code stays the last one received.
    if (Arrived(size, radio_code_layout::kEnd - 1)
        && HasBit(b, radio_code_layout::kFlagsByte, radio_code_layout::kCodeAttached))
        DecodeRadioCode(b, code, keys);
    // The clock is updated only if all three bytes arrived. Bytes 10 27 00 (hex) give 0x002710,
    // which is 10000.
    if (Arrived(size, kClockByte + 2))
        unitClock = UnitClock{b[kClockByte]} | UnitClock{b[kClockByte + 1]} << 8 | UnitClock{b[kClockByte + 2]} << 16;
    return view.take();
}

StatusView ConnectionResetView()
{
    static constexpr std::array<const char*, 16> kSwitchedOff = {
        "door_switch_1", "door_switch_2", "sensor", "ignition",    "button",       "lock",
        "unlock",        "boot",        "siren",     "turn_signals",        "ground_when_armed",      "led",
        "alarm_state",  "anti_hijack", "anti_theft", "relay",
    };
    ViewBuilder view;
    for (const char* name : kSwitchedOff)
        view.lamp(name).on = false;
    view.label("alarm_state").text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu");
    LabelUpdate& antiHijack = view.label("anti_hijack");
    antiHijack.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad");
    antiHijack.enabled = false;
    LabelUpdate& antiTheft = view.label("anti_theft");
    antiTheft.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antykradzież");
    antiTheft.enabled = false;
    view.label("relay").text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przekaźnik blokady");
    LabelUpdate& sensor = view.label("sensor_state");
    sensor.text = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy");
    view.lamp("sensor_state").on = false;
    sensor.enabled = false;
    StatusView reset = view.take();
    reset.reported = false;
    return reset;
}

}  // namespace velmora
