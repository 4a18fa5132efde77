// Event dating for any elapsed minutes and any moment of the PC clock: a real date and time,
// not after now, now itself for nothing elapsed, and no further from the true moment than the
// fixed year and month lengths of the estimate can take it.

#include "calendar_check.h"
#include "fuzz_check.h"
#include "history/event_time.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const CalendarTime now = fuzzcal::ConsumeMoment(in);
    const std::uint32_t elapsed = in.ConsumeIntegral<std::uint32_t>();

    const CalendarTime t = EventTime(elapsed, now);
    FUZZ_CHECK(fuzzcal::IsRealMoment(t));
    FUZZ_CHECK(EventTimeText(t) == fuzzcal::Text(t));
    if (elapsed == 0)
        FUZZ_CHECK(t == now);

    const long long taken = fuzzcal::Minutes(now) - fuzzcal::Minutes(t);
    FUZZ_CHECK(taken >= 0);
    // Each year is taken as long as now's, each month by its January-to-December length, and a
    // day past the month's end comes back to its last: days of error, never weeks per year.
    const long long years = elapsed / (365LL * 1440);
    const long long slack = (years + 1 + 40) * 1440;
    FUZZ_CHECK(std::llabs(taken - static_cast<long long>(elapsed)) <= slack);
    return 0;
}
