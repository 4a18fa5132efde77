/*
 * Turns the values of signals into bytes and back into words, and writes the record as CSV text.
 * text() hands out the bytes and name() reads them back, so a byte has meaning only together with
 * its signal and the SignalValues that issued it. TimelineCsv walks the changes once, merging in
 * the sorted edges of the gaps, and sends each line through the same helpers for local time and
 * quoting.
 */
#include "monitor/timeline_signals.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace velmora {

SignalValues::SignalValues(const std::vector<MonitorSignal>& signalList)
    : signals_(signalList), texts_(signalList.size())
{
}

// Searches the row's list from the start, so a repeated text gets its first number back. Entries
// are only appended, which keeps numbers already handed out valid.
std::uint8_t SignalValues::text(std::size_t signal, std::string_view utf8)
{
    auto& texts = texts_.at(signal);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == utf8)
            return static_cast<std::uint8_t>(i);
    }
    // Numbers 0 to 254 are real entries. 255 is never stored, so name() finds it past the end and
    // gives "?".
    if (texts.size() >= kOverflow)
        return kOverflow;
    texts.emplace_back(utf8);
    return static_cast<std::uint8_t>(texts.size() - 1);
}

std::string SignalValues::name(std::size_t signal, std::uint8_t value) const
{
    if (signals_.at(signal).source == SignalSource::Lamp)
        return value ? "1" : "0";
    const auto& texts = texts_.at(signal);
    return value < texts.size() ? texts[value] : "?";
}

namespace {

// Proleptic Gregorian date of a day count from 1970-01-01.
void civilFromDays(std::int64_t z, int& year, unsigned& month, unsigned& day)
{
    // Counts from 1 March of year 0, so that a leap day falls at the end of a counted year. Day 0
    // becomes 719468: era 4, year 369 of it, day 306, mp 10, which gives 1 January, and the +1 for
    // January and February makes 1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Plain division rounds toward zero; a moment 1 ms before the epoch must fall in day -1, at
    // 23:59:59.999, not in day 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::string csvField(const std::string& text)
{
    // Only a separator, quote or line break forces quoting; inner quotes are doubled, so a"b
    // becomes "a""b".
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string TimestampText(std::int64_t ms, int utcOffsetSeconds)
{
    const std::int64_t local = ms + std::int64_t{utcOffsetSeconds} * 1000;
    const std::int64_t days = floorDiv(local, 86'400'000);
    const std::int64_t inDay = local - days * 86'400'000;
    int year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d.%03d", year, month, day,
                  static_cast<int>(inDay / 3'600'000), static_cast<int>(inDay / 60'000 % 60),
                  static_cast<int>(inDay / 1000 % 60), static_cast<int>(inDay % 1000));
    return text;
}

std::string TimelineCsv(const Timeline& timeline, const SignalValues& values,
                        const std::function<int(std::int64_t ms)>& localOffset)
{
    // A run of one millisecond makes a line at any other moment ask again. The lambda's return
    // type selects the other overload.
    return TimelineCsv(timeline, values, [&localOffset](std::int64_t ms) { return UtcOffsetRun{localOffset(ms), ms + 1}; });
}

std::string TimelineCsv(const Timeline& timeline, const SignalValues& values,
                        const std::function<UtcOffsetRun(std::int64_t ms)>& localOffset)
{
    // The literal is split after the byte-order mark because the C of "Czas" would otherwise be
    // read as another hex digit of \xBF.
    std::string out = "\xEF\xBB\xBF" "Czas [ms];Data i godzina;Grupa;Sygnał;Z;Na\r\n";
    out.reserve(out.size() + timeline.size() * 64);
    // Converting a moment to local time is the dearest part of a line; the offset holds for
    // hours or months, and the PC's clock may have gone back between two lines.
    std::int64_t runFrom = 0, runUntil = 0;
    // The run starts out empty (0 to 0), so the first line always asks.
    int runOffset = 0;
    auto offsetAt = [&](std::int64_t ms) {
        if (ms < runFrom || ms >= runUntil) {
            const UtcOffsetRun run = localOffset(ms);
            runFrom = ms;
            // Keeps the run at least 1 ms long, so it covers ms whatever untilMs says.
            runUntil = std::max(run.untilMs, ms + 1);
            runOffset = run.seconds;
        }
        return runOffset;
    };
    auto line = [&](std::int64_t ms, const std::string& group, const std::string& signal, const std::string& from,
                    const std::string& to) {
        out += std::to_string(ms);
        out += ';';
        out += TimestampText(ms, offsetAt(ms));
        out += ';';
        out += csvField(group);
        out += ';';
        out += csvField(signal);
        out += ';';
        out += csvField(from);
        out += ';';
        out += csvField(to);
        out += "\r\n";
    };

    // The gaps' edges, in time order among the changes: a gap ends before the changes found
    // at its end, and begins after the changes of its first moment.
    struct Edge {
        std::int64_t ms;
        bool end;
        TimelineGap kind;
    };
    std::vector<Edge> edges;
    for (const TimelinePause& gap : timeline.pauses()) {
        edges.push_back({gap.begin, false, gap.kind});
        // A gap still open has no end yet and gets only its beginning line.
        if (!gap.open)
            edges.push_back({gap.end, true, gap.kind});
    }
    // At equal times an end goes before a beginning, so of two adjoining gaps the first closes
    // before the second opens.
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.ms != b.ms ? a.ms < b.ms : a.end && !b.end;
    });
    std::size_t next = 0;
    auto edgesUntil = [&](std::int64_t ms, bool inclusiveEnds) {
        for (; next < edges.size(); ++next) {
            const Edge& e = edges[next];
            // With a gap from 1000 to 5000 and changes at both moments, the order is: change at
            // 1000, beginning, end, change at 5000.
            if (e.ms > ms || (e.ms == ms && !(e.end && inclusiveEnds)))
                break;
            line(e.ms, kGapGroup, e.kind == TimelineGap::Paused ? kGapPaused : kGapNoReports, "",
                 e.end ? kGapEnd : kGapBegin);
        }
    };

    for (std::size_t i = 0; i < timeline.size(); ++i) {
        const SignalChange& c = timeline.at(i);
        edgesUntil(c.ms, true);
        const MonitorSignal& s = values.signalList().at(c.signal);
        line(c.ms, s.group, s.caption, values.name(c.signal, c.from), values.name(c.signal, c.to));
    }
    // Writes the edges left after the last change, or all of them when there are no changes.
    edgesUntil(std::numeric_limits<std::int64_t>::max(), true);
    return out;
}

}  // namespace velmora
