/*
 * Measures a call as whole days between its two dates plus the difference of the clock times; a
 * date without a day number gives 0.
 */
#include "meter/overview/call_sums.h"

#include "meter/tariff/calendar.h"

std::int64_t callDurationSeconds(const CallRecord& call) {
    const std::optional<std::int64_t> startDay = dayNumber(call.startDate);
    const std::optional<std::int64_t> stopDay = dayNumber(call.stopDate);
    if (!startDay || !stopDay)
        return 0;
    // Across one midnight, 23:30:00 to 02:30:00 is 86400 + 9000 - 84600 = 10800 seconds.
    const std::int64_t seconds = (*stopDay - *startDay) * secondsPerDay +
                                 static_cast<std::int64_t>(secondsOfDay(call.stopClock)) -
                                 static_cast<std::int64_t>(secondsOfDay(call.startClock));
    return seconds > 0 ? seconds : 0;
}
