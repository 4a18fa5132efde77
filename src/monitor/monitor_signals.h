#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora {

enum class LampColour { Red, Lime, Yellow, Blue };

// What a signal's row of the timeline records: whether its lamp is on, or which wording its
// state text has.
enum class SignalSource { Lamp, Text };

// The context in which the signals' texts are translated where they are shown: the group of
// each signal here, and every state text the decoding of a report gives; a caption is
// translated in the context of its group. The texts themselves stay Polish, as the timeline and
// its CSV file keep them.
inline constexpr const char* kSignalTextContext = "velmora::MonitorSignals";

// One signal of the unit that the monitoring page shows: a lamp, and for the working state
// also a text beside it.
struct MonitorSignal {
    const char* group;    // the timeline's group of rows
    const char* caption;  // the signal's name in the timeline and its CSV file, UTF-8
    SignalSource source;
    const char* key;  // how the decoder and the views name it
    // What is shown before any report: the lamp's colour, the state text and whether it is
    // enabled; a signal without a state text has "".
    LampColour colour = LampColour::Lime;
    const char* text = "";
    bool textEnabled = true;
    // A lamp that a report only switches on goes off by itself this long after (0: never).
    int offAfterMs = 0;
};

// Every signal, in the order of the timeline's rows: inputs, outputs, the remote's buttons,
// line faults, then the working state.
const std::vector<MonitorSignal>& MonitorSignals();

inline constexpr std::size_t kNoSignal = static_cast<std::size_t>(-1);
// The index of the signal with this key in MonitorSignals(), kNoSignal if there is none.
std::size_t SignalIndex(std::string_view key);

}  // namespace velmora
