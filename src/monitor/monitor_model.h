#pragma once

#include "monitor/monitor_signals.h"
#include "monitor/status_report.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// What one signal shows now, and since when.
struct SignalState {
    bool on = false;
    LampColour colour = LampColour::Lime;
    bool lampEnabled = true;
    std::string text;  // UTF-8; "" for a signal without a state text
    bool textEnabled = true;
    // When any of the above last changed (ms since the epoch); the model's start until then.
    std::int64_t changedMs = 0;

    bool operator==(const SignalState&) const = default;
};

// The unit's signals as the status reports describe them: every view of the monitoring page
// (lamps, state texts, the timeline) reads it. Times are given by the caller.
class MonitorModel {
public:
    explicit MonitorModel(std::int64_t startMs);

    std::size_t size() const { return states_.size(); }
    const SignalState& state(std::size_t signal) const { return states_.at(signal); }
    const MonitorSignal& signal(std::size_t index) const { return MonitorSignals().at(index); }

    // Takes over what a decoded report (or the reset at connection) says; returns the signals
    // that changed, in the order of MonitorSignals(). Updates of unknown signals are ignored.
    std::vector<std::size_t> apply(const StatusView& view, std::int64_t nowMs);
    // A lamp with an offAfterMs going dark by itself; returns whether it changed.
    bool switchOff(std::size_t signal, std::int64_t nowMs);

private:
    std::vector<SignalState> states_;
};

}  // namespace velmora
