#pragma once

#include <QString>

#include <string>

namespace velmora {

struct MonitorSignal;

// A signal's group, caption or state text (UTF-8 Polish, as the signal table and the decoding
// of a report give it) in the language of the window. A text without a translation, such as a
// lamp's "0" and "1", is shown as it is.
QString SignalText(const char* polish);
QString SignalText(const std::string& polish);
// A signal's caption, translated in the context of its group.
QString SignalCaption(const MonitorSignal& signal);

}  // namespace velmora
