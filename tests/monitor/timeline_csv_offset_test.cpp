// The CSV export asks for the local offset once per run of lines that share it, and writes
// the same file as asking at every line, across the changes of the clocks too.
#include "monitor/local_offset_run.h"
#include "monitor/monitor_signals.h"
#include "monitor/timeline.h"
#include "monitor/timeline_signals.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velmora {
namespace {

// 2026-03-29 01:00 UTC (Warsaw: 02:00 → 03:00) and 2026-10-25 01:00 UTC (03:00 → 02:00).
constexpr std::int64_t kSpring = 1'774'746'000'000;
constexpr std::int64_t kAutumn = 1'792'890'000'000;

// A lamp blinking every 250 ms for ten seconds around each moment given, and once a day between.
Timeline blinkingAround(std::initializer_list<std::int64_t> moments)
{
    Timeline t(MonitorSignals().size());
    const std::int64_t first = *moments.begin() - 10'000;
    t.reset(first, std::vector<std::uint8_t>(MonitorSignals().size(), 0));
    std::uint8_t level = 0;
    std::int64_t previous = first;
    for (std::int64_t moment : moments) {
        for (std::int64_t day = previous + 86'400'000; day < moment - 10'000; day += 86'400'000)
            t.observe(day, 0, level ^= 1);
        for (std::int64_t ms = moment - 5'000; ms <= moment + 5'000; ms += 250)
            t.observe(ms, 0, level ^= 1);
        previous = moment;
    }
    return t;
}

// Offsets with two changes of the clocks, as a table of the test's own.
int tableOffset(std::int64_t ms)
{
    return ms < kSpring ? 3600 : ms < kAutumn ? 7200 : 3600;
}

TEST(TimelineCsvOffsets, RunsOfAnyLengthGiveTheFileOfAskingAtEveryLine)
{
    const Timeline t = blinkingAround({kSpring, kAutumn});
    SignalValues values(MonitorSignals());
    const std::string everyLine = TimelineCsv(t, values, tableOffset);
    ASSERT_NE(everyLine.find("2026-03-29 01:59:59.750;"), std::string::npos);
    ASSERT_NE(everyLine.find("2026-03-29 03:00:00.000;"), std::string::npos);

    struct Case {
        const char* name;
        std::function<std::int64_t(std::int64_t ms)> until;
        std::optional<int> asked;  // how often the offset is asked for, where it is known
    };
    const std::vector<Case> cases = {
        {"to the next change", [](std::int64_t ms) { return ms < kSpring ? kSpring : ms < kAutumn ? kAutumn : INT64_MAX; }, 3},
        {"a second", [](std::int64_t ms) { return (ms / 1000 + 1) * 1000; }, std::nullopt},
        {"nothing beyond the moment", [](std::int64_t ms) { return ms; }, static_cast<int>(t.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const std::string runs = TimelineCsv(t, values, [&](std::int64_t ms) {
            ++asked;
            return UtcOffsetRun{tableOffset(ms), c.until(ms)};
        });
        EXPECT_EQ(runs, everyLine);
        if (c.asked) {
            EXPECT_EQ(asked, *c.asked);
        }
    }
}

#ifndef _WIN32
// Windows takes its zone from the system, not from TZ.
class InWarsaw : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        ::setenv("TZ", "Europe/Warsaw", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(InWarsaw, TheExportAcrossTheChangesOfTheClocksIsTheFileOfAskingAtEveryLine)
{
    const Timeline t = blinkingAround({kSpring, kAutumn});
    SignalValues values(MonitorSignals());
    const std::string everyLine = TimelineCsv(t, values, [](std::int64_t ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
    });
    for (const char* text : {"2026-03-29 01:59:59.750;", "2026-03-29 03:00:00.000;", "2026-10-25 02:59:59.750;",
                             "2026-10-25 02:00:00.000;"})
        EXPECT_NE(everyLine.find(text), std::string::npos) << text;
    EXPECT_EQ(TimelineCsv(t, values, LocalOffsetRun), everyLine);
}

TEST_F(InWarsaw, ARunLastsUntilTheNextChangeOfTheClocks)
{
    const UtcOffsetRun winter = LocalOffsetRun(kSpring - 3'600'000);
    EXPECT_EQ(winter.seconds, 3600);
    EXPECT_EQ(winter.untilMs, kSpring);
    const UtcOffsetRun summer = LocalOffsetRun(kSpring);
    EXPECT_EQ(summer.seconds, 7200);
    EXPECT_EQ(summer.untilMs, kAutumn);
    EXPECT_EQ(LocalOffsetRun(kAutumn - 1).seconds, 7200);
    EXPECT_EQ(LocalOffsetRun(kAutumn).seconds, 3600);
}
#endif

}  // namespace
}  // namespace velmora
