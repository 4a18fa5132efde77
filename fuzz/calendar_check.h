#pragma once

#include "history/event_time.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

// The Gregorian calendar worked out here on its own (years before 1 counted astronomically),
// so that the dating code is judged by something other than itself.
namespace fuzzcal {

inline bool Leap(long long y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

inline int MonthDays(long long y, int m)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// A real moment of years 1..9999, as the PC's clock could give it.
inline velmora::CalendarTime ConsumeMoment(FuzzedDataProvider& in)
{
    velmora::CalendarTime now;
    now.year = in.ConsumeIntegralInRange<int>(1, 9999);
    now.month = in.ConsumeIntegralInRange<int>(1, 12);
    now.day = in.ConsumeIntegralInRange<int>(1, MonthDays(now.year, now.month));
    now.hour = in.ConsumeIntegralInRange<int>(0, 23);
    now.minute = in.ConsumeIntegralInRange<int>(0, 59);
    return now;
}

inline bool IsRealMoment(const velmora::CalendarTime& t)
{
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= MonthDays(t.year, t.month) && t.hour >= 0
           && t.hour <= 23 && t.minute >= 0 && t.minute <= 59;
}

// Days from 1970-01-01 (the usual era arithmetic, good for any year).
inline long long DaysFromCivil(long long y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline long long Minutes(const velmora::CalendarTime& t)
{
    return (DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute;
}

// The text a row shows for t: "hh:mm   dd.mm.yyyy".
inline std::string Text(const velmora::CalendarTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d   %02d.%02d.%d", t.hour, t.minute, t.day, t.month, t.year);
    return text;
}

}  // namespace fuzzcal
