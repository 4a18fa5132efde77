#pragma once

#include "monitor/monitor_signals.h"
#include "monitor/radio_code.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The unit's working state as the last status report described it. Other subsystems test
// these flags (right after a fresh status query) before they let the fitter change the unit.
struct UnitState {
    bool armed = false;
    bool service = false;
    bool antiTheftUnauthorised = false;
    bool antiHijackUnauthorised = false;

    bool operator==(const UnitState&) const = default;
};

// The unit's 24-bit running minute counter.
using UnitClock = std::uint32_t;

// What the lamp of one signal (MonitorSignal::key) must show; an empty field leaves that
// property as it is.
struct LampUpdate {
    std::string name;  // the signal's key
    std::optional<bool> on;
    std::optional<LampColour> colour;
    std::optional<bool> enabled;

    bool operator==(const LampUpdate&) const = default;
};

// What the state text of one signal must show.
struct LabelUpdate {
    std::string name;                 // the signal's key
    std::optional<std::string> text;  // UTF-8
    std::optional<bool> enabled;

    bool operator==(const LabelUpdate&) const = default;
};

// Changes of the monitored signals, each lamp and text listed once, in the order the decoding
// first touched it. Signals not listed are left as they are.
struct StatusView {
    std::vector<LampUpdate> lamps;
    std::vector<LabelUpdate> labels;
    // What a report from the unit said; the reset at connection says nothing about the unit.
    bool reported = true;

    const LampUpdate* lamp(std::string_view name) const;
    const LabelUpdate* label(std::string_view name) const;
};

// Decodes a status report (data bytes, report ID not counted): updates state, clock and,
// when the report carries a radio code, code; returns what the page must show.
//
// A full report has at least 63 bytes. A shorter one is decoded as far as it goes: each part
// of the report (a lamp's byte, the anti-theft bytes 8..9, the anti-hijack bytes 6 and 10,
// the alarm-state bytes 6..8, the remote bytes 13..14, the radio code up to byte 22, the
// clock bytes 24..26) is used only when all of its bytes arrived; a part that did not arrive
// changes nothing, as if its report had not come.
StatusView DecodeStatusReport(const std::uint8_t* b, std::size_t size, std::string_view firmwareVersion,
                              UnitState& state, UnitClock& unitClock, ReceivedCode& code,
                              const RadioKeys& keys = {});

// The state lamps and texts of the monitoring page as a newly connected unit starts them;
// the short-circuit, remote and battery lamps keep what they show.
StatusView ConnectionResetView();

}  // namespace velmora
