/*
 * Checks the arithmetic that goes back a number of elapsed minutes from a given date and time, and
 * the texts made from the resulting moment and from an event's code byte. A table pins exact
 * results; a sweep over many dates then checks only that each result exists in the calendar. The
 * expected moments are estimates and can lie some days off a true calendar subtraction.
 */
#include "history/event_names.h"
#include "history/event_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velmora {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CalendarTime, outside the unnamed one below.
void PrintTo(const CalendarTime& t, std::ostream* os)
{
    *os << EventTimeText(t);
}

namespace {

constexpr std::uint32_t kDay = 1440;

struct EventTimeCase {
    const char* what;
    std::uint32_t elapsed;
    CalendarTime now;
    CalendarTime expected;
};

// The expected dates follow from taking off whole years of now's length, then whole months with
// lengths counted from January, then days, hours and minutes. For 88 days before 1 May 2010,
// January and February use up 59 and leave 2 months and 29 days: 1 March less 29 days passes all
// 28 of February and ends on 31 January. The 24-bit case is 31 years of 365 days, 11 months, 1 day
// and 20:15 hours: 15 April 1994 at noon, then the 14th, then the 13th at 15:45.
const EventTimeCase kEventTimeCases[] = {
    {"nothing elapsed gives now", 0, {2009, 2, 7, 8, 5}, {2009, 2, 7, 8, 5}},
    {"minutes borrow an hour from midnight: previous day", 10, {2010, 6, 10, 0, 5}, {2010, 6, 9, 23, 55}},
    {"minutes borrow an hour within the day", 10, {2010, 6, 10, 1, 5}, {2010, 6, 10, 0, 55}},
    {"midnight borrow on the 1st reaches the previous month's end", 10, {2010, 3, 1, 0, 5}, {2010, 2, 28, 23, 55}},
    {"midnight borrow on 1 January reaches the previous year", 10, {2010, 1, 1, 0, 5}, {2009, 12, 31, 23, 55}},
    {"hours borrow a day", 5 * 60, {2010, 6, 10, 3, 0}, {2010, 6, 9, 22, 0}},
    {"days equal to now's day: last day of the previous month", 3 * kDay, {2010, 6, 3, 12, 0}, {2010, 5, 31, 12, 0}},
    {"day borrow into February of a common year", 3 * kDay, {2010, 3, 3, 12, 0}, {2010, 2, 28, 12, 0}},
    {"day borrow into February of a leap year", 3 * kDay, {2012, 3, 3, 12, 0}, {2012, 2, 29, 12, 0}},
    {"day borrow from January reaches December of the previous year", 5 * kDay, {2010, 1, 5, 10, 0}, {2009, 12, 31, 10, 0}},
    {"three whole months before March: December of the previous year", 90 * kDay, {2010, 3, 20, 12, 0}, {2009, 12, 20, 12, 0}},
    {"40 days before 15 March: 6 February", 40 * kDay, {2010, 3, 15, 9, 30}, {2010, 2, 6, 9, 30}},
    // The month walk leaves 29 or 30 whole days while now is on the 1st or 2nd: February
    // cannot take the borrow and January has to.
    {"29 days before a 1st through February", 88 * kDay, {2010, 5, 1, 12, 0}, {2010, 1, 31, 12, 0}},
    {"30 days before a 2nd through February", 364 * kDay, {2010, 2, 2, 12, 0}, {2009, 1, 31, 12, 0}},
    {"30 days before a 1st through February", 364 * kDay, {2010, 2, 1, 12, 0}, {2009, 1, 30, 12, 0}},
    {"a leap year is 366 days long", 366 * kDay, {2012, 3, 1, 12, 0}, {2011, 3, 1, 12, 0}},
    {"February's length is judged by now's year, not the result's", 366 * kDay, {2013, 3, 1, 0, 0}, {2012, 2, 28, 0, 0}},
    {"a day beyond the month's end is its last day", 120 * kDay, {2010, 1, 31, 12, 0}, {2009, 9, 30, 12, 0}},
    {"a later borrow starts from the month's last day", 120 * kDay + 11 * 60, {2010, 1, 31, 10, 0}, {2009, 9, 29, 23, 0}},
    {"the whole 24-bit counter", 0xFFFFFF, {2026, 3, 15, 12, 0}, {1994, 4, 13, 15, 45}},
    // Now in a leap year, the result in a common one: a 29 February that the arithmetic by
    // now's year gives does not exist, so that February is measured by its own year.
    {"a day beyond February's end in a common year is its 28th", 397 * kDay, {2024, 3, 31, 12, 0}, {2023, 2, 28, 12, 0}},
    {"the 29th of February in a common year is its 28th", 398 * kDay, {2024, 3, 30, 12, 0}, {2023, 2, 28, 12, 0}},
    {"a day borrow into February of a common year ends on its 28th", 367 * kDay, {2024, 3, 1, 12, 0}, {2023, 2, 28, 12, 0}},
    {"a day borrow leaving a real date keeps it", 369 * kDay, {2024, 3, 1, 12, 0}, {2023, 2, 27, 12, 0}},
    {"a midnight borrow into February of a common year ends on its 28th", 366 * kDay + 10, {2024, 3, 1, 0, 5}, {2023, 2, 28, 23, 55}},
    {"a later borrow starts from February's real last day", 397 * kDay + 13 * 60, {2024, 3, 31, 12, 0}, {2023, 2, 27, 23, 0}},
    // The other way round the arithmetic by now's year already gives a real date: kept.
    {"a 29 February of a leap year before a common year is kept", (365 + 31) * kDay, {2013, 3, 29, 12, 0}, {2012, 2, 29, 12, 0}},
};

void PrintTo(const EventTimeCase& c, std::ostream* os)
{
    *os << c.what;
}

class EventTimeTable : public ::testing::TestWithParam<EventTimeCase> {};

TEST_P(EventTimeTable, EstimatesTheMoment)
{
    const EventTimeCase& c = GetParam();
    EXPECT_EQ(EventTime(c.elapsed, c.now), c.expected) << c.what;
}

// Needed for the TEST_P body to run at all; each table row becomes its own test.
INSTANTIATE_TEST_SUITE_P(Cases, EventTimeTable, ::testing::ValuesIn(kEventTimeCases));

// Whatever the minutes and the day, the estimate is a day that exists in its month of its
// own year.
TEST(EventTime, AlwaysGivesARealDate)
{
    // Elapsed times from minutes to the whole 24-bit counter, at odd hours and minutes.
    std::vector<std::uint32_t> elapsed;
    // Each step is 17 minutes short of a day, so the minutes past whole days change from one value
    // to the next, over about three years.
    for (std::uint32_t e = 0; e < 3 * 366 * kDay; e += kDay - 17)
        elapsed.push_back(e);
    // Steps of 60817 minutes, which is 42 days and 5:37 hours, cover the counter's whole range
    // coarsely; the bound keeps e from passing 0xFFFFFF, and the end value itself is added
    // afterwards.
    for (std::uint32_t e = 0; e <= 0xFFFFFF - 997 * 61; e += 997 * 61)
        elapsed.push_back(e);
    elapsed.push_back(0xFFFFFF);

    // 2000 and 2100 bring in the century rule: the first is a leap year, the second is not.
    for (int year : {2010, 2012, 2023, 2024, 2000, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(month, IsLeapYear(year)); ++day) {
                // At 00:30 anything more than 30 minutes past whole days has to borrow across
                // midnight, on the 1st of a month too.
                for (const CalendarTime& now : {CalendarTime{year, month, day, 0, 30}, CalendarTime{year, month, day, 12, 0}}) {
                    for (std::uint32_t e : elapsed) {
                        const CalendarTime t = EventTime(e, now);
                        // The month is checked first because DaysInMonth is called with it next,
                        // and ASSERT ends the test at the first bad date.
                        ASSERT_TRUE(t.month >= 1 && t.month <= 12) << EventTimeText(now) << " - " << e;
                        ASSERT_TRUE(t.day >= 1 && t.day <= DaysInMonth(t.month, IsLeapYear(t.year)))
                            << EventTimeText(now) << " - " << e << " gives " << EventTimeText(t);
                        ASSERT_TRUE(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59);
                    }
                }
            }
        }
    }
}

TEST(EventTime, LeapYears)
{
    EXPECT_TRUE(IsLeapYear(2012));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2009));
}

TEST(EventTimeText, WritesTwoDigitFieldsAndTheFullYear)
{
    EXPECT_EQ(EventTimeText({2009, 2, 7, 8, 5}), "08:05   07.02.2009");
    EXPECT_EQ(EventTimeText({2010, 12, 28, 23, 55}), "23:55   28.12.2010");
    EXPECT_EQ(EventTimeText({2010, 10, 10, 10, 10}), "10:10   10.10.2010");
    EXPECT_EQ(EventTimeText({2010, 1, 1, 0, 0}), "00:00   01.01.2010");
}

TEST(EventNames, NamesTheInputsOfBits0To3InOrder)
{
    // Only the low four bits select names: 0x0A is bits 1 and 3, 0x10 gives an empty text, and
    // 0xF4 counts as 0x04.
    const struct {
        std::uint8_t code;
        const char* names;
    } cases[] = {
        {0x01, "stacyjka"},
        {0x02, "krańcówka 1"},
        {0x03, "stacyjka, krańcówka 1"},
        {0x04, "krańcówka 2"},
        {0x08, "czujnik dodatkowy"},
        {0x0F, "stacyjka, krańcówka 1, krańcówka 2, czujnik dodatkowy"},
        {0x0A, "krańcówka 1, czujnik dodatkowy"},
        {0x10, ""},
        {0xF4, "krańcówka 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventNames(c.code), c.names) << int(c.code);
}

}  // namespace
}  // namespace velmora
