#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// One change of a watched signal, at the PC's time.
struct SignalChange {
    std::int64_t ms = 0;  // milliseconds since the epoch
    std::uint8_t signal = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;

    bool operator==(const SignalChange&) const = default;
};

// A stretch of one row: the signal held value from begin to end. A busy stretch is one where
// the signal changed faster than the caller can show (shorter than minMs apart); value is
// then the level it settled at.
struct TimelineSegment {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::uint8_t value = 0;
    bool busy = false;

    bool operator==(const TimelineSegment&) const = default;
};

// A stretch of time during which nothing was recorded: the fitter paused the record, or the
// unit sent no reports (monitoring off, unplugged, or not answering), so the lamps only held
// their last state.
enum class TimelineGap : std::uint8_t { Paused, NoReports };

struct TimelinePause {
    std::int64_t begin = 0;
    std::int64_t end = 0;  // the moment it ended; meaningless while open
    TimelineGap kind = TimelineGap::Paused;
    bool open = false;     // still going on: it reaches the present
};

// The changes of a fixed set of signals (lamps and state texts, each a small number), kept in
// a ring of fixed capacity: only changes are stored, so a steady signal costs nothing however
// long it is watched, and a signal that flaps forever pushes out the oldest changes, never more.
// Levels before the oldest kept change are known from the baseline, which follows the ring.
class Timeline {
public:
    // 16 bytes a change: the default holds 1 MB of changes.
    static constexpr std::size_t kDefaultCapacity = 65536;
    static constexpr std::size_t kMaxPauses = 64;

    explicit Timeline(std::size_t signalCount, std::size_t capacity = kDefaultCapacity);

    std::size_t signalCount() const { return current_.size(); }
    std::size_t capacity() const { return ring_.size(); }
    std::size_t size() const { return count_; }
    // Kept changes, oldest first.
    const SignalChange& at(std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    // From this moment on the kept changes describe every signal completely.
    std::int64_t start() const { return start_; }
    // The latest time seen; times that run backwards are taken as this one.
    std::int64_t last() const { return last_; }
    bool empty() const { return count_ == 0; }

    // Starts afresh at ms with the given levels (one a signal) and nothing recorded.
    void reset(std::int64_t ms, const std::vector<std::uint8_t>& levels);
    // The signal stands at value at ms; kept only when it differs from the level before.
    // Returns whether a change was kept.
    bool observe(std::int64_t ms, std::size_t signal, std::uint8_t value);
    // Forgets every change; the levels of now become the baseline from ms.
    void clear(std::int64_t ms);

    // While paused nothing is recorded. Going on again records, at that moment, the signals
    // that changed meanwhile, and keeps the gap so that a view can mark it.
    void setPaused(std::int64_t ms, bool paused);
    bool paused() const { return paused_; }
    // The same for a unit that sends nothing: what the lamps show then is not news. The gap
    // may begin before the latest time seen (at the last report, known only once the next
    // one is overdue); it never begins before the start.
    void setSilent(std::int64_t ms, bool silent);
    bool silent() const { return silent_; }
    bool recording() const { return !paused_ && !silent_; }
    // Both kinds of gap, in the order they began.
    const std::vector<TimelinePause>& pauses() const { return pauses_; }

    // The level a signal has now (as last observed, paused or not).
    std::uint8_t level(std::size_t signal) const { return current_[signal]; }
    // The recorded levels of every signal at ms (at the start for earlier moments).
    std::vector<std::uint8_t> levelsAt(std::int64_t ms) const;

    // Every row from `from` to `to`, one vector of stretches a signal, in one pass over the
    // kept changes. Stretches shorter than minMs merge into busy ones.
    std::vector<std::vector<TimelineSegment>> rows(std::int64_t from, std::int64_t to,
                                                   std::int64_t minMs = 0) const;

    // The kept change of that signal nearest to ms, if one lies within tolerance.
    std::optional<SignalChange> nearestChange(std::size_t signal, std::int64_t ms,
                                              std::int64_t tolerance) const;

    // Bytes the timeline holds, its ring included; fixed from construction on.
    std::size_t memoryBytes() const;

private:
    std::int64_t monotonic(std::int64_t ms);
    void push(const SignalChange& change);
    // Index (in oldest-first order) of the first kept change at or after ms.
    std::size_t firstAtOrAfter(std::int64_t ms) const;
    void openGap(std::int64_t ms, TimelineGap kind);
    void closeGap(std::int64_t ms, TimelineGap kind);
    // Records, at ms, the signals that changed while nothing was recorded.
    void catchUp(std::int64_t ms);

    std::vector<SignalChange> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::vector<std::uint8_t> baseline_;  // levels at start_
    std::vector<std::uint8_t> recorded_;  // levels after the newest kept change
    std::vector<std::uint8_t> current_;   // levels as last observed
    std::int64_t start_ = 0;
    std::int64_t last_ = 0;
    bool paused_ = false;
    bool silent_ = false;
    std::vector<TimelinePause> pauses_;
};

}  // namespace velmora
