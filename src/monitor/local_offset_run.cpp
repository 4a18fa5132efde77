#include "monitor/local_offset_run.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace velmora {

namespace {

int localOffset(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
}

std::int64_t nextSecond(std::int64_t ms)
{
    const std::int64_t second = ms / 1000 * 1000 - (ms % 1000 < 0 ? 1000 : 0);
    return second + 1000;
}

}  // namespace

UtcOffsetRun LocalOffsetRun(std::int64_t ms)
{
    const int offset = localOffset(ms);
    UtcOffsetRun run{offset, nextSecond(ms)};
    // The zone's transitions say where the offset changes; the local time (the C library's on
    // some systems) has the last word, so the run is taken only where both agree at its ends.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || !zone.hasTransitions())
        return run;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (zone.offsetFromUtc(at) != offset)
        return run;
    const QTimeZone::OffsetData next = zone.nextTransition(at);
    if (!next.atUtc.isValid()) {
        run.untilMs = std::numeric_limits<std::int64_t>::max();
        return run;
    }
    const std::int64_t until = next.atUtc.toMSecsSinceEpoch();
    if (until > ms && localOffset(until - 1) == offset)
        run.untilMs = until;
    return run;
}

}  // namespace velmora
