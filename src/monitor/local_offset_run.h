#pragma once

#include "monitor/timeline_signals.h"

#include <cstdint>

namespace velmora {

// The PC's local time at a moment, as QDateTime's local time gives it, and how long its offset
// holds: up to the system zone's next transition where the zone agrees with the local time at
// both ends of the run, otherwise to the end of the second (clocks change on whole seconds).
UtcOffsetRun LocalOffsetRun(std::int64_t ms);

}  // namespace velmora
