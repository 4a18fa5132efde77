#pragma once

namespace velmora::bench {

// Eight hours of monitoring into the monitoring page's timeline: what it costs to record, the
// memory it holds, and the time to draw it with a full record.
void TimelineFigures(int rounds);

}  // namespace velmora::bench
