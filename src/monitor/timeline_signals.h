#pragma once

#include "monitor/monitor_signals.h"
#include "monitor/timeline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Numbers for the wordings of the text rows: each distinct text of a row gets the next number,
// so the timeline stores a byte however long the text. Lamp rows are 0 (off) and 1 (on).
class SignalValues {
public:
    static constexpr std::uint8_t kOverflow = 255;  // the 256th and later wordings of a row

    explicit SignalValues(const std::vector<MonitorSignal>& signalList);

    const std::vector<MonitorSignal>& signalList() const { return signals_; }
    std::uint8_t lamp(bool on) const { return on ? 1 : 0; }
    std::uint8_t text(std::size_t signal, std::string_view utf8);
    // What a value means, as the CSV file and the tooltips show it.
    std::string name(std::size_t signal, std::uint8_t value) const;

private:
    std::vector<MonitorSignal> signals_;
    std::vector<std::vector<std::string>> texts_;
};

// "2026-03-15 12:00:01.250" for ms since the epoch, shifted by the local offset from UTC.
std::string TimestampText(std::int64_t ms, int utcOffsetSeconds);

// How the CSV file marks a gap in the record: a line where it begins and one where it ends,
// in the group kGapGroup, named by its kind, with the edge in the last column.
inline constexpr const char* kGapGroup = "Przerwa";
inline constexpr const char* kGapPaused = "zapis wstrzymany";
inline constexpr const char* kGapNoReports = "brak raportów z centralki";
inline constexpr const char* kGapBegin = "początek";
inline constexpr const char* kGapEnd = "koniec";

// The offset from UTC of the local time at a moment, and the first moment after it at which
// the offset may be another (the next change of the clocks), exclusive.
struct UtcOffsetRun {
    int seconds = 0;
    std::int64_t untilMs = 0;
};

// The kept changes as a semicolon-separated file (UTF-8 with a byte-order mark, CRLF lines,
// as spreadsheets on the fitter's PC expect): one line a change, oldest first, and the gaps'
// edges among them. localOffset gives the offset of the local time at a moment and how long it
// holds: it is asked again only where a line falls outside the last run it gave.
std::string TimelineCsv(const Timeline& timeline, const SignalValues& values,
                        const std::function<UtcOffsetRun(std::int64_t ms)>& localOffset);
// The same, asking for the offset at every line.
std::string TimelineCsv(const Timeline& timeline, const SignalValues& values,
                        const std::function<int(std::int64_t ms)>& localOffset);

}  // namespace velmora
