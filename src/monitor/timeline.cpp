/*
 * Keeps a history of signal levels as a ring of changes plus three level tables: the levels before
 * the oldest kept change, those after the newest, and those last observed. Observing a signal
 * updates the last table, but adds to the ring only while no gap is open and the value differs
 * from the recorded one. Ending a gap sends the observed levels through that same path. Queries
 * start from the baseline and apply kept changes in order, which relies on times that never
 * decrease within the ring.
 */
#include "monitor/timeline.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

// A capacity of 0 becomes 1, because slots are found modulo the ring size.
Timeline::Timeline(std::size_t signalCount, std::size_t capacity)
    : ring_(std::max<std::size_t>(capacity, 1)),
      baseline_(signalCount, 0),
      recorded_(signalCount, 0),
      current_(signalCount, 0)
{
    // Room for the largest number of gaps is taken here, so opening one later does not reallocate.
    pauses_.reserve(kMaxPauses);
}

void Timeline::reset(std::int64_t ms, const std::vector<std::uint8_t>& levels)
{
    for (std::size_t s = 0; s < current_.size(); ++s)
        current_[s] = s < levels.size() ? levels[s] : 0;
    // Set directly, not through monotonic(), so a reset may move time back. Both flags must be
    // down before clear(), which reopens a gap for each one still set.
    last_ = ms;
    paused_ = false;
    silent_ = false;
    clear(ms);
}

std::int64_t Timeline::monotonic(std::int64_t ms)
{
    last_ = std::max(last_, ms);
    return last_;
}

bool Timeline::observe(std::int64_t ms, std::size_t signal, std::uint8_t value)
{
    if (signal >= current_.size())
        return false;
    ms = monotonic(ms);
    // Stored even when nothing is recorded, so that catchUp() can later find what changed during a
    // gap.
    current_[signal] = value;
    if (!recording() || recorded_[signal] == value)
        return false;
    push({ms, static_cast<std::uint8_t>(signal), recorded_[signal], value});
    recorded_[signal] = value;
    return true;
}

void Timeline::push(const SignalChange& change)
{
    if (count_ == ring_.size()) {
        // The oldest change leaves the ring; the baseline moves on past it.
        const SignalChange& old = ring_[head_];
        baseline_[old.signal] = old.to;
        // The baseline now includes the dropped change, so it holds from that change's time on.
        start_ = old.ms;
        head_ = (head_ + 1) % ring_.size();
        --count_;
        std::erase_if(pauses_, [this](const TimelinePause& p) { return !p.open && p.end <= start_; });
    }
    // The slot after the newest change, wrapping round: with 4 slots, head_ 3 and count_ 2 it is
    // (3 + 2) % 4 = 1.
    ring_[(head_ + count_) % ring_.size()] = change;
    ++count_;
}

void Timeline::clear(std::int64_t ms)
{
    ms = monotonic(ms);
    head_ = 0;
    count_ = 0;
    start_ = ms;
    baseline_ = current_;
    recorded_ = current_;
    pauses_.clear();
    // A gap still going on begins again at ms, since its earlier part is forgotten with the
    // changes.
    if (paused_)
        pauses_.push_back({ms, ms, TimelineGap::Paused, true});
    if (silent_)
        pauses_.push_back({ms, ms, TimelineGap::NoReports, true});
}

void Timeline::setPaused(std::int64_t ms, bool paused)
{
    ms = monotonic(ms);
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused) {
        openGap(ms, TimelineGap::Paused);
        return;
    }
    closeGap(ms, TimelineGap::Paused);
    // The flag must already be down, as observe() records nothing during a gap. If the unit is
    // still silent, the changes wait until setSilent() ends that gap too.
    catchUp(ms);
}

void Timeline::setSilent(std::int64_t ms, bool silent)
{
    if (silent == silent_)
        return;
    silent_ = silent;
    if (silent) {
        // Only last_ moves on here; the gap keeps the ms passed in, which may be earlier.
        monotonic(ms);
        openGap(std::max(ms, start_), TimelineGap::NoReports);
        return;
    }
    ms = monotonic(ms);
    closeGap(ms, TimelineGap::NoReports);
    catchUp(ms);
}

void Timeline::openGap(std::int64_t ms, TimelineGap kind)
{
    if (pauses_.size() == kMaxPauses) {
        // The oldest closed gap goes; an open one is still being drawn.
        auto closed = std::find_if(pauses_.begin(), pauses_.end(), [](const TimelinePause& p) { return !p.open; });
        pauses_.erase(closed == pauses_.end() ? pauses_.begin() : closed);
    }
    pauses_.push_back({ms, ms, kind, true});
}

void Timeline::closeGap(std::int64_t ms, TimelineGap kind)
{
    for (TimelinePause& p : pauses_) {
        if (p.open && p.kind == kind) {
            p.open = false;
            p.end = ms;
        }
    }
}

// Only the net difference is recorded: with level 1 recorded and 2, then 3 seen during the gap,
// one change from 1 to 3 is kept; a signal back at 1 adds none.
void Timeline::catchUp(std::int64_t ms)
{
    for (std::size_t s = 0; s < current_.size(); ++s)
        observe(ms, s, current_[s]);
}

// Binary search over the oldest-first order; returns count_ when every kept change is earlier.
std::size_t Timeline::firstAtOrAfter(std::int64_t ms) const
{
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (at(mid).ms < ms)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::vector<std::uint8_t> Timeline::levelsAt(std::int64_t ms) const
{
    std::vector<std::uint8_t> levels = baseline_;
    for (std::size_t i = 0; i < count_ && at(i).ms <= ms; ++i)
        levels[at(i).signal] = at(i).to;
    return levels;
}

// Example with minMs 10, window 0 to 300 and a signal at 0 that changes at 100, 103, 105 and 200:
// the result is 0 to 100 at level 0, busy from 100 to 105, 105 to 200 at level 1, and 200 to 300
// at level 0. A non-empty window gives each signal at least one stretch.
std::vector<std::vector<TimelineSegment>> Timeline::rows(std::int64_t from, std::int64_t to,
                                                         std::int64_t minMs) const
{
    struct Open {
        std::int64_t begin;
        std::uint8_t value;
        bool busy = false;
        std::int64_t busyEnd = 0;
    };
    const std::size_t n = current_.size();
    std::vector<std::vector<TimelineSegment>> out(n);
    if (to <= from)
        return out;

    // Levels at `from`, then every change inside the window in one pass.
    std::vector<std::uint8_t> levels = baseline_;
    // A change exactly at from belongs to the starting levels, not to the window.
    const std::size_t first = firstAtOrAfter(from + 1);
    for (std::size_t i = 0; i < first; ++i)
        levels[at(i).signal] = at(i).to;
    std::vector<Open> open(n);
    for (std::size_t s = 0; s < n; ++s)
        open[s] = {from, levels[s]};

    for (std::size_t i = first; i < count_; ++i) {
        const SignalChange& c = at(i);
        if (c.ms >= to)
            break;
        Open& o = open[c.signal];
        auto& row = out[c.signal];
        if (!o.busy) {
            if (c.ms - o.begin >= minMs) {
                row.push_back({o.begin, c.ms, o.value, false});
                o = {c.ms, c.to};
            } else {
                o.busy = true;
                o.busyEnd = c.ms;
                o.value = c.to;
            }
        } else if (c.ms - o.busyEnd >= minMs) {
            row.push_back({o.begin, o.busyEnd, o.value, true});
            row.push_back({o.busyEnd, c.ms, o.value, false});
            o = {c.ms, c.to};
        } else {
            o.busyEnd = c.ms;
            o.value = c.to;
        }
    }
    for (std::size_t s = 0; s < n; ++s) {
        const Open& o = open[s];
        if (o.busy) {
            out[s].push_back({o.begin, o.busyEnd, o.value, true});
            if (o.busyEnd < to)
                out[s].push_back({o.busyEnd, to, o.value, false});
        } else {
            out[s].push_back({o.begin, to, o.value, false});
        }
    }
    return out;
}

std::optional<SignalChange> Timeline::nearestChange(std::size_t signal, std::int64_t ms,
                                                    std::int64_t tolerance) const
{
    std::optional<SignalChange> best;
    for (std::size_t i = firstAtOrAfter(ms - tolerance); i < count_ && at(i).ms <= ms + tolerance; ++i) {
        const SignalChange& c = at(i);
        if (c.signal != signal)
            continue;
        // The strict comparison lets the earlier change win a tie: for ms 100, a change at 95
        // beats one at 105.
        if (!best || std::llabs(c.ms - ms) < std::llabs(best->ms - ms))
            best = c;
    }
    return best;
}

std::size_t Timeline::memoryBytes() const
{
    return sizeof(*this) + ring_.capacity() * sizeof(SignalChange) +
           (baseline_.capacity() + recorded_.capacity() + current_.capacity()) +
           pauses_.capacity() * sizeof(TimelinePause);
}

}  // namespace velmora
