#include "history/event_time.h"

#include <cstdio>

namespace velmora {

namespace {

constexpr std::uint32_t kMinutesPerDay = 1440;

// The result under construction. The arithmetic judges every month length by now's year;
// only a day that the result's own month does not have is measured by the result's year.
class Estimate {
public:
    explicit Estimate(const CalendarTime& now) : t_(now), leap_(IsLeapYear(now.year)) {}

    CalendarTime& t() { return t_; }
    int monthLength() const { return DaysInMonth(t_.month, leap_); }

    // A 29 February reached by now's leap year in a common result year is its 28th.
    void keepDayInItsMonth()
    {
        const int realLength = DaysInMonth(t_.month, IsLeapYear(t_.year));
        if (t_.day > realLength)
            t_.day = realLength;
    }

    void borrowMonth()
    {
        if (--t_.month == 0) {
            t_.month = 12;
            --t_.year;
        }
    }

    void borrowDay()
    {
        if (--t_.day == 0) {
            borrowMonth();
            t_.day = monthLength();
            keepDayInItsMonth();
        }
    }

private:
    CalendarTime t_;
    bool leap_;
};

}  // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, bool leapYear)
{
    switch (month) {
    case 2: return leapYear ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

CalendarTime EventTime(std::uint32_t elapsedMinutes, const CalendarTime& now)
{
    const bool leap = IsLeapYear(now.year);
    const std::uint32_t yearLength = (leap ? 366u : 365u) * kMinutesPerDay;
    const int years = static_cast<int>(elapsedMinutes / yearLength);
    std::uint32_t rest = elapsedMinutes % yearLength;

    // Every month is tried once, January first; one that does not fit does not end the walk.
    int months = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::uint32_t length = static_cast<std::uint32_t>(DaysInMonth(m, leap)) * kMinutesPerDay;
        if (rest >= length) {
            rest -= length;
            ++months;
        }
    }
    const int days = static_cast<int>(rest / kMinutesPerDay);
    rest %= kMinutesPerDay;
    const int hours = static_cast<int>(rest / 60);
    const int minutes = static_cast<int>(rest % 60);

    Estimate e(now);
    CalendarTime& t = e.t();
    t.year = now.year - years;

    if (months >= now.month) {
        --t.year;
        t.month = 12 - (months - now.month);
    } else {
        t.month = now.month - months;
    }

    if (days >= now.day) {
        e.borrowMonth();
        t.day = e.monthLength() - (days - now.day);
        // A short February cannot absorb the whole borrow: keep borrowing months.
        while (t.day < 1) {
            e.borrowMonth();
            t.day += e.monthLength();
        }
    } else {
        t.day = now.day - days;
    }
    e.keepDayInItsMonth();

    if (hours > now.hour) {
        t.hour = 24 - (hours - now.hour);
        e.borrowDay();
    } else {
        t.hour = now.hour - hours;
    }

    if (minutes > now.minute) {
        t.minute = 60 - (minutes - now.minute);
        if (t.hour > 0) {
            --t.hour;
        } else {
            t.hour = 23;
            e.borrowDay();
        }
    } else {
        t.minute = now.minute - minutes;
    }
    return t;
}

std::string EventTimeText(const CalendarTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d   %02d.%02d.%d", t.hour, t.minute, t.day, t.month, t.year);
    return text;
}

}  // namespace velmora
