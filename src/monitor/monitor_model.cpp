/*
 * Keeps the latest known state of each signal as plain data, stored at the index the signal has in
 * MonitorSignals(). Decoded reports are merged in by apply(), which turns names into indexes and
 * stamps only what differs, while switchOff() darkens a single lamp. No clock is read here, so the
 * caller's times decide changedMs.
 */
#include "monitor/monitor_model.h"

#include <algorithm>

namespace velmora {

MonitorModel::MonitorModel(std::int64_t startMs)
{
    for (const MonitorSignal& s : MonitorSignals()) {
        SignalState state;
        state.colour = s.colour;
        state.text = s.text;
        state.textEnabled = s.textEnabled;
        state.changedMs = startMs;
        states_.push_back(std::move(state));
    }
}

std::vector<std::size_t> MonitorModel::apply(const StatusView& view, std::int64_t nowMs)
{
    std::vector<bool> changed(states_.size(), false);
    // An equal value is left alone, so a report that repeats the known state marks nothing and
    // keeps the old changedMs.
    auto set = [&](std::size_t i, auto& field, const auto& value) {
        if (field == value)
            return;
        field = value;
        changed[i] = true;
    };
    for (const LampUpdate& u : view.lamps) {
        const std::size_t i = SignalIndex(u.name);
        if (i == kNoSignal)
            continue;
        SignalState& s = states_[i];
        if (u.colour)
            set(i, s.colour, *u.colour);
        if (u.enabled)
            set(i, s.lampEnabled, *u.enabled);
        if (u.on)
            set(i, s.on, *u.on);
    }
    for (const LabelUpdate& u : view.labels) {
        const std::size_t i = SignalIndex(u.name);
        if (i == kNoSignal)
            continue;
        SignalState& s = states_[i];
        if (u.text)
            set(i, s.text, *u.text);
        if (u.enabled)
            set(i, s.textEnabled, *u.enabled);
    }
    std::vector<std::size_t> list;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (changed[i]) {
            states_[i].changedMs = nowMs;
            list.push_back(i);
        }
    }
    return list;
}

bool MonitorModel::switchOff(std::size_t signal, std::int64_t nowMs)
{
    // at() throws std::out_of_range for an index outside the table.
    SignalState& s = states_.at(signal);
    // A lamp that is already dark keeps its changedMs.
    if (!s.on)
        return false;
    s.on = false;
    s.changedMs = nowMs;
    return true;
}

}  // namespace velmora
