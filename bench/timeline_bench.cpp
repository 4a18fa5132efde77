/*
 * Feeds eight hours of made-up monitoring reports into a Timeline at full speed, then measures
 * what the record costs to hold, draw and export. record() builds a Session from a start time, and
 * TimelineFigures() makes two of them. The one with few changes gives only its count of changes
 * kept; the one with a signal changing at every report also serves the memory, recording, drawing
 * and CSV rows. The clock must be moved to the end of the record before drawing. Drawing creates a
 * widget, so a QApplication must already exist.
 */
#include "bench/timeline_bench.h"

#include "bench/bench_support.h"
#include "emulator/emulated_unit.h"
#include "monitor/local_offset_run.h"
#include "monitor/timeline.h"
#include "monitor/timeline_chart.h"
#include "monitor/timeline_signals.h"
#include "platform/manual_time_source.h"

#include <QElapsedTimer>
#include <QImage>

#include <random>

namespace velmora::bench {

namespace {

// 28,800,000 ms, which at one report every 250 ms makes 115,200 reports.
constexpr std::int64_t kHoursMs = 8LL * 3600'000;
constexpr int kReportMs = emulator::EmulatedUnit::kMonitorIntervalMs;
constexpr int kChartWidth = 1000;
constexpr int kChartHeight = 420;

// One report's worth of levels: every signal observed, as the page does for each report.
struct Session {
    Timeline timeline;
    // The current level of each signal, at the same index as in MonitorSignals(). It lasts between
    // reports because each change flips the previous level.
    std::vector<std::uint8_t> levels;
    double feedMs = 0;
    explicit Session(std::size_t count) : timeline(count), levels(count, 0) {}
};

// A car on the bench: the fitter opens a door, turns the ignition, presses a remote now and then
// (a change every few seconds somewhere); in the `flapping` session the turn signals also blink
// with every report for the whole eight hours, which fills the ring.
Session record(std::int64_t start, bool flapping)
{
    const std::size_t n = MonitorSignals().size();
    Session s(n);
    // The timeline starts from the same all-zero levels that the loop goes on to flip.
    s.timeline.reset(start, s.levels);
    // The fixed seed repeats the same changes on every run, so the counts of changes kept can be
    // compared.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(n) - 1);
    std::uniform_int_distribution<int> chance(0, 19);  // one report in 20 changes something
    QElapsedTimer wall;
    wall.start();
    for (std::int64_t t = 0; t < kHoursMs; t += kReportMs) {
        // Over 115,200 reports this comes to about 5,760 changes.
        if (chance(random) == 0) {
            const auto signal = static_cast<std::size_t>(pick(random));
            s.levels[signal] = static_cast<std::uint8_t>((s.levels[signal] + 1) % 2);
        }
        // If the draw above picked signal 9 in this same report, the two flips cancel and its
        // level stays as it was.
        if (flapping)
            s.levels[9] = static_cast<std::uint8_t>(s.levels[9] ^ 1);
        // Every signal is passed on, changed or not, so the recording time covers the usual case
        // of a report with nothing new. It also includes the random draws above.
        for (std::size_t signal = 0; signal < n; ++signal)
            s.timeline.observe(start + t, signal, s.levels[signal]);
    }
    s.feedMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    return s;
}

std::vector<double> drawTimes(const Timeline& timeline, ManualTimeSource& time, std::int64_t span, int rounds)
{
    SignalValues values(MonitorSignals());
    TimelineChart chart(timeline, values, time);
    chart.resize(kChartWidth, kChartHeight);
    chart.setView(timeline.last(), span);
    // Made once, outside the timing, in a format QPainter draws to quickly. The chart is rendered
    // into it without ever being shown.
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer wall;
        wall.start();
        chart.render(&image);
        samples.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }
    return samples;
}

// A template, so that a function and a lambda can both supply the local offset.
template <typename LocalOffset>
std::vector<double> csvTimes(const Timeline& timeline, const LocalOffset& localOffset, int rounds)
{
    SignalValues values(MonitorSignals());
    std::vector<double> samples;
    // Adding up the sizes puts each export's result to use, so the work can't be dropped as having
    // no effect.
    std::size_t bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer wall;
        wall.start();
        bytes += TimelineCsv(timeline, values, localOffset).size();
        samples.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }
    return bytes > 0 ? samples : std::vector<double>{};
}

}  // namespace

void TimelineFigures(int rounds)
{
    ManualTimeSource time;
    const std::int64_t start = time.now().toMSecsSinceEpoch();
    const std::int64_t reports = kHoursMs / kReportMs;

    const Session usual = record(start, false);
    figure("timeline, 8 h of reports (every 250 ms), a change in 1 report of 20: changes kept",
           QStringLiteral("%1 of %2").arg(usual.timeline.size()).arg(usual.timeline.capacity()));
    const Session full = record(start, true);
    figure("timeline, 8 h, turn signals also changing with every report: changes kept",
           QStringLiteral("%1 of %2 (the last %3 h)")
               .arg(full.timeline.size())
               .arg(full.timeline.capacity())
               .arg(static_cast<double>(full.timeline.last() - full.timeline.start()) / 3.6e6, 0, 'f', 1));
    figure("timeline: memory held, whatever was recorded",
           QStringLiteral("%1 MB").arg(static_cast<double>(full.timeline.memoryBytes()) / 1e6, 0, 'f', 2), "< 4 MB");
    // Total milliseconds to microseconds per report: 230.4 ms over 115,200 reports would be 2.00
    // µs.
    figure("timeline: recording one report (24 signals)",
           QStringLiteral("%1 µs").arg(full.feedMs * 1000.0 / static_cast<double>(reports), 0, 'f', 2));

    // Without this the clock would still stand at the start of the record, eight hours before its
    // last report.
    time.setNow(QDateTime::fromMSecsSinceEpoch(full.timeline.last()));
    figure("timeline: drawing a full record, all 8 h in view (1000 x 420)",
           spread(drawTimes(full.timeline, time, kHoursMs, rounds)), "< 16 ms");
    figure("timeline: drawing a full record, the last 2 min in view",
           spread(drawTimes(full.timeline, time, TimelineChart::kDefaultSpanMs, rounds)), "< 16 ms");
    figure("timeline: CSV export of a full record (65536 changes), the local offset once a run",
           spread(csvTimes(full.timeline, LocalOffsetRun, rounds)), "< 50 ms");
    // The comparison for the row above: the same export, with a full date conversion at each call.
    // It is capped at five runs, however many rounds are asked for.
    figure("timeline: CSV export of a full record, the local time converted at every line",
           spread(csvTimes(full.timeline, [](std::int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc(); },
                           std::min(rounds, 5))));
}

}  // namespace velmora::bench
