// The record of changes behind the monitoring timeline: what it keeps, how it draws rows,
// its bound, pausing and clearing, and its CSV file.
#include "monitor/timeline.h"
#include "monitor/timeline_signals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmora {
namespace {

using Segs = std::vector<TimelineSegment>;

// Noon UTC on 15 March 2026, in milliseconds since 1970: the TimestampText test reads T0 + 1250 at
// an offset of 3600 s as 13:00:01.250.
constexpr std::int64_t T0 = 1'773'576'000'000;  // some moment in 2026

struct Step {
    std::int64_t at;  // ms after T0
    std::size_t signal;
    std::uint8_t value;
};

// Starts every signal at level 0, so a first step to 1 counts as a change, and feeds the steps in
// the order given. They are not sorted, which lets a test hand in a time that runs backwards.
Timeline recorded(std::size_t signals, const std::vector<Step>& steps, std::size_t capacity = Timeline::kDefaultCapacity)
{
    Timeline t(signals, capacity);
    t.reset(T0, std::vector<std::uint8_t>(signals, 0));
    for (const Step& s : steps)
        t.observe(T0 + s.at, s.signal, s.value);
    return t;
}

TEST(Timeline, RowsHaveTheirEdgesWhereTheLevelsChanged)
{
    // Door switch (0) opens at 1.5 s and closes at 4 s; ignition (1) on at 2 s; each report
    // repeats levels that did not change.
    const Timeline t = recorded(3, {{250, 0, 0}, {1500, 0, 1}, {1750, 0, 1}, {2000, 1, 1}, {2250, 0, 1},
                                    {4000, 0, 0}, {4250, 1, 1}});
    // Of the seven steps, only those at 1500, 2000 and 4000 differ from the level their signal
    // already had.
    EXPECT_EQ(t.size(), 3u) << "only changes are kept";
    const auto rows = t.rows(T0, T0 + 6000);
    EXPECT_EQ(rows[0], (Segs{{T0, T0 + 1500, 0}, {T0 + 1500, T0 + 4000, 1}, {T0 + 4000, T0 + 6000, 0}}));
    EXPECT_EQ(rows[1], (Segs{{T0, T0 + 2000, 0}, {T0 + 2000, T0 + 6000, 1}}));
    EXPECT_EQ(rows[2], (Segs{{T0, T0 + 6000, 0}}));
    // A window that starts inside a stretch knows the level it started with.
    EXPECT_EQ(t.rows(T0 + 3000, T0 + 5000)[0], (Segs{{T0 + 3000, T0 + 4000, 1}, {T0 + 4000, T0 + 5000, 0}}));
    EXPECT_EQ(t.at(0), (SignalChange{T0 + 1500, 0, 0, 1}));
    EXPECT_EQ(t.at(2), (SignalChange{T0 + 4000, 0, 1, 0}));
}

TEST(Timeline, ChangesFasterThanTheResolutionMergeIntoOneBusyStretch)
{
    // A bouncing contact: six changes within 50 ms, then quiet on at 1 s.
    const Timeline t = recorded(1, {{1000, 0, 1}, {1010, 0, 0}, {1020, 0, 1}, {1030, 0, 0}, {1040, 0, 1},
                                    {1050, 0, 0}, {1060, 0, 1}});
    // At a resolution of 100 ms, the 10 ms stretches between 1000 and 1060 join into one segment,
    // marked by its last member. The level after 1060 lasts long enough to keep a segment of its
    // own.
    EXPECT_EQ(t.rows(T0, T0 + 3000, 100)[0],
              (Segs{{T0, T0 + 1000, 0}, {T0 + 1000, T0 + 1060, 1, true}, {T0 + 1060, T0 + 3000, 1}}));
    EXPECT_EQ(t.rows(T0, T0 + 3000, 0)[0].size(), 8u) << "at full resolution every stretch is its own";
}

TEST(Timeline, TheRingKeepsItsCapacityAndTheLevelsBeforeItsOldestChange)
{
    // Two signals toggling in turn, one change a second: step i changes signal i % 2.
    std::vector<Step> steps;
    // Step i comes at i + 1 seconds. Steps 0 and 1 give value 1, steps 2 and 3 give 0, and so on,
    // so a signal flips at each of its turns and all 998 steps are real changes that need a slot.
    for (int i = 0; i < 998; ++i)
        steps.push_back({1000 * (i + 1), static_cast<std::size_t>(i % 2), static_cast<std::uint8_t>((i / 2 + 1) % 2)});
    const Timeline t = recorded(2, steps, 16);
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t.memoryBytes(), Timeline(2, 16).memoryBytes()) << "memory does not grow with use";
    // The sixteen slots hold steps 982 to 997, at 983 s to 998 s; step 981, at 982 s, was the last
    // to go.
    EXPECT_EQ(t.at(0).ms, T0 + 983'000);
    EXPECT_EQ(t.at(15).ms, T0 + 998'000);
    EXPECT_EQ(t.start(), T0 + 982'000) << "the last change pushed out";
    // Both signals stood high when the oldest kept change came: that is only in the baseline.
    EXPECT_EQ(t.levelsAt(t.start()), (std::vector<std::uint8_t>{1, 1}));
    const auto rows = t.rows(t.start(), T0 + 999'000);
    // Each signal owns eight of the sixteen kept changes, and the stretch before the first of them
    // makes nine.
    ASSERT_EQ(rows[0].size(), 9u);
    EXPECT_EQ(rows[0].front(), (TimelineSegment{T0 + 982'000, T0 + 983'000, 1}));
    EXPECT_EQ(rows[1].front(), (TimelineSegment{T0 + 982'000, T0 + 984'000, 1}));
    EXPECT_EQ(rows[0].back().value, t.level(0));
    EXPECT_EQ(rows[1].back().value, t.level(1));
}

TEST(Timeline, EightHoursOfSteadyReportsCostNothing)
{
    Timeline t(24);
    t.reset(T0, std::vector<std::uint8_t>(24, 0));
    const std::size_t bytes = t.memoryBytes();
    // 115,200 rounds of 24 signals. Signal 3 differs from the baseline in the first round and then
    // repeats itself, which leaves a single change.
    for (std::int64_t ms = 0; ms < 8LL * 3600'000; ms += 250)
        for (std::size_t s = 0; s < 24; ++s)
            t.observe(T0 + ms, s, s == 3 ? 1 : 0);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.memoryBytes(), bytes);
    EXPECT_LE(bytes, 1'100'000u);
}

TEST(Timeline, PausedChangesAreNotKeptAndResumingRecordsWhereTheSignalsStand)
{
    Timeline t = recorded(2, {{1000, 0, 1}});
    t.setPaused(T0 + 2000, true);
    t.observe(T0 + 3000, 0, 0);
    t.observe(T0 + 3500, 1, 1);
    t.observe(T0 + 4000, 1, 0);
    EXPECT_EQ(t.size(), 1u);
    // Resuming compares each signal's last recorded level with its present one. Signal 0 went from
    // 1 to 0 and gets one change, stamped with the resume time 5000 and not with 3000, when it
    // fell.
    t.setPaused(T0 + 5000, false);
    ASSERT_EQ(t.size(), 2u) << "signal 1 came back where it was; signal 0 did not";
    EXPECT_EQ(t.at(1), (SignalChange{T0 + 5000, 0, 1, 0}));
    ASSERT_EQ(t.pauses().size(), 1u);
    EXPECT_EQ(t.pauses()[0].begin, T0 + 2000);
    EXPECT_EQ(t.pauses()[0].end, T0 + 5000);
}

TEST(Timeline, WithoutReportsNothingIsKeptAndTheGapBeginsAtTheLastReport)
{
    // A lock pulse of 0.8 s whose end the unit could not report until 7.4 s later.
    Timeline t = recorded(2, {{1000, 0, 1}});
    t.observe(T0 + 1100, 1, 1);             // a lamp of the PC's own, after the last report
    // The silence is dated back to 1050 although the change at 1100 is already in the record. That
    // change stays and is one of the two counted below.
    t.setSilent(T0 + 1050, true);           // known only once the next report is overdue
    EXPECT_FALSE(t.recording());
    t.observe(T0 + 3000, 1, 0);
    t.setPaused(T0 + 4000, true);           // the fitter's pause inside the silence
    // Silence and pause hold recording back independently: the silence closes its own gap at 8400,
    // and the pause keeps its gap open until 9000.
    t.setSilent(T0 + 8400, false);
    EXPECT_EQ(t.size(), 2u) << "still paused: nothing recorded";
    // With both causes gone, signal 1 is caught up from its recorded 1 to the 0 seen at 3000. The
    // next observation then adds the fall of signal 0 behind it.
    t.setPaused(T0 + 9000, false);
    t.observe(T0 + 9000, 0, 0);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t.at(2), (SignalChange{T0 + 9000, 1, 1, 0}));
    EXPECT_EQ(t.at(3), (SignalChange{T0 + 9000, 0, 1, 0}));
    ASSERT_EQ(t.pauses().size(), 2u);
    EXPECT_EQ(t.pauses()[0].kind, TimelineGap::NoReports);
    EXPECT_EQ(t.pauses()[0].begin, T0 + 1050);
    EXPECT_EQ(t.pauses()[0].end, T0 + 8400);
    EXPECT_EQ(t.pauses()[1].kind, TimelineGap::Paused);
    EXPECT_FALSE(t.pauses()[1].open);

    // A gap never reaches back before the start of the record.
    t.clear(T0 + 10'000);
    t.setSilent(T0 + 5000, true);
    ASSERT_EQ(t.pauses().size(), 1u);
    EXPECT_EQ(t.pauses()[0].begin, T0 + 10'000);
    EXPECT_TRUE(t.pauses()[0].open);
}

TEST(Timeline, ClearingForgetsTheChangesAndKeepsTheLevels)
{
    Timeline t = recorded(2, {{1000, 0, 1}, {2000, 1, 1}, {3000, 1, 0}});
    t.clear(T0 + 4000);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.start(), T0 + 4000);
    // No change is left to draw from, so level 1 must come from the baseline taken when the record
    // was cleared.
    EXPECT_EQ(t.rows(T0 + 4000, T0 + 5000)[0], (Segs{{T0 + 4000, T0 + 5000, 1}}));
    t.observe(T0 + 4500, 0, 0);
    EXPECT_EQ(t.at(0), (SignalChange{T0 + 4500, 0, 1, 0}));
}

TEST(Timeline, TimeRunningBackwardsIsTakenAsTheLatest)
{
    // The fall reported at 4000 is kept but stamped 5000, so times in the record do not decrease.
    Timeline t = recorded(1, {{5000, 0, 1}, {4000, 0, 0}});
    EXPECT_EQ(t.at(1).ms, T0 + 5000);
}

TEST(Timeline, NearestChangeLooksOnlyAtItsOwnRowAndWithinTheTolerance)
{
    const Timeline t = recorded(2, {{1000, 0, 1}, {1100, 1, 1}, {1300, 0, 0}});
    // Signal 1 changed only 20 ms away, but that is another row. Signal 0's own nearest change, at
    // 1000, is 120 ms off and outside the tolerance of 50.
    EXPECT_EQ(t.nearestChange(0, T0 + 1120, 50), std::nullopt);
    EXPECT_EQ(t.nearestChange(0, T0 + 1120, 150), (SignalChange{T0 + 1000, 0, 0, 1}));
    EXPECT_EQ(t.nearestChange(0, T0 + 1200, 150), (SignalChange{T0 + 1300, 0, 1, 0}));
    EXPECT_EQ(t.nearestChange(1, T0 + 1120, 50), (SignalChange{T0 + 1100, 1, 0, 1}));
}

TEST(TimestampText, LocalTimeWithMilliseconds)
{
    EXPECT_EQ(TimestampText(0, 0), "1970-01-01 00:00:00.000");
    EXPECT_EQ(TimestampText(T0 + 1250, 3600), "2026-03-15 13:00:01.250");
    EXPECT_EQ(TimestampText(951'868'799'999, 0), "2000-02-29 23:59:59.999");
    // A time before 1970 has to round down to the previous second plus 999 ms; rounding toward
    // zero would land in 1970.
    EXPECT_EQ(TimestampText(-1, 0), "1969-12-31 23:59:59.999");
}

TEST(TimelineCsv, AKnownSequenceGivesTheCheckedInFile)
{
    const auto& list = MonitorSignals();
    auto index = [&](std::string_view key) {
        const std::size_t i = SignalIndex(key);
        EXPECT_NE(i, kNoSignal) << key;
        return i == kNoSignal ? std::size_t{0} : i;
    };
    SignalValues values(list);
    const std::size_t state = index("alarm_state");
    std::vector<std::uint8_t> levels(list.size(), 0);
    // The level of a text signal is a small number that stands for the text. values hands the
    // number out here and is needed again to write the words, so the same object goes to
    // TimelineCsv.
    levels[state] = values.text(state, "Stan alarmu - rozbrojony");
    Timeline t(list.size());
    t.reset(T0, levels);
    t.observe(T0 + 1250, index("door_switch_1"), 1);
    t.observe(T0 + 2000, state, values.text(state, "Stan alarmu - uzbrojony"));
    t.observe(T0 + 2000, index("lock"), 1);
    t.observe(T0 + 2750, index("lock"), 0);
    t.observe(T0 + 3000, index("remote_button_1"), 1);
    t.observe(T0 + 5000, index("remote_button_1"), 0);
    t.observe(T0 + 61'004, index("door_switch_1"), 0);
    t.observe(T0 + 62'000, state, values.text(state, "Stan alarmu - rozbrojony"));

    const std::string csv = TimelineCsv(t, values, [](std::int64_t) { return 3600; });
    // Binary mode leaves the line ends as stored, because the comparison is byte for byte and rows
    // end in \r\n.
    std::ifstream file(VELMORA_TEST_DATA "/timeline.csv", std::ios::binary);
    ASSERT_TRUE(file) << VELMORA_TEST_DATA "/timeline.csv";
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(csv, expected.str());
}

TEST(TimelineCsv, FieldsWithSeparatorsAreQuoted)
{
    const std::vector<MonitorSignal> list = {{"grupa", "a;b", SignalSource::Text, "x"}};
    SignalValues values(list);
    Timeline t(1);
    t.reset(0, {values.text(0, "przed")});
    t.observe(1, 0, values.text(0, "po \"cudzysłowie\""));
    const std::string csv = TimelineCsv(t, values, [](std::int64_t) { return 0; });
    EXPECT_NE(csv.find(";grupa;\"a;b\";przed;\"po \"\"cudzysłowie\"\"\"\r\n"), std::string::npos) << csv;
}

TEST(TimelineCsv, GapsAreMarkedWhereTheyBeganAndEnded)
{
    const std::vector<MonitorSignal> list = {{"Wyjścia", "zamknij", SignalSource::Lamp, "lock"}};
    SignalValues values(list);
    Timeline t(1);
    t.reset(0, {0});
    t.observe(1000, 0, 1);
    t.setSilent(1100, true);
    // This fall comes during the silence, so the CSV shows it at 8400, when reports returned, just
    // after the row that ends the gap.
    t.observe(2000, 0, 0);
    t.setSilent(8400, false);
    t.setPaused(9000, true);
    t.setPaused(9500, false);
    t.setSilent(9600, true);
    const std::string csv = TimelineCsv(t, values, [](std::int64_t) { return 0; });
    // The text opens with the UTF-8 byte order mark. Gap rows carry their reason in the signal
    // column, and the gap still open at 9600 has a beginning but no end.
    const std::string expected = std::string("\xEF\xBB\xBF") +
                                 "Czas [ms];Data i godzina;Grupa;Sygnał;Z;Na\r\n"
                                 "1000;1970-01-01 00:00:01.000;Wyjścia;zamknij;0;1\r\n"
                                 "1100;1970-01-01 00:00:01.100;Przerwa;brak raportów z centralki;;początek\r\n"
                                 "8400;1970-01-01 00:00:08.400;Przerwa;brak raportów z centralki;;koniec\r\n"
                                 "8400;1970-01-01 00:00:08.400;Wyjścia;zamknij;1;0\r\n"
                                 "9000;1970-01-01 00:00:09.000;Przerwa;zapis wstrzymany;;początek\r\n"
                                 "9500;1970-01-01 00:00:09.500;Przerwa;zapis wstrzymany;;koniec\r\n"
                                 "9600;1970-01-01 00:00:09.600;Przerwa;brak raportów z centralki;;początek\r\n";
    EXPECT_EQ(csv, expected);
}

}  // namespace
}  // namespace velmora
