#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A local date and time to the minute (month 1..12, day 1..31, hour 0..23, minute 0..59).
struct CalendarTime {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    bool operator==(const CalendarTime&) const = default;
};

bool IsLeapYear(int year);
// Days of a month, February by the given leap-year answer.
int DaysInMonth(int month, bool leapYear);

// The estimated moment `elapsedMinutes` before `now`. The unit has no calendar, so the
// minutes are split into years, months and days of fixed lengths (January-to-December
// month lengths, every leap-year question asked of now's year) and taken off now field by
// field with borrows. The result is an estimate, but always a real day of a month: a day
// borrow that would reach day 0 or below borrows further months, and a day beyond the
// result month's end (measured by the result's own year) is taken back to its last day.
CalendarTime EventTime(std::uint32_t elapsedMinutes, const CalendarTime& now);

// "08:05   07.02.2009": hour:minute, three blanks, day.month.year.
std::string EventTimeText(const CalendarTime& t);

}  // namespace velmora
