#include "meter/session/call_pricing.h"

#include "meter/session/call_session.h"
#include "meter/tariff/calendar.h"

#include <optional>

namespace {

// The midnights between the two dates, when both are real dates.
std::optional<std::int64_t> daysBetween(const CalendarReading& from, const CalendarReading& to) {
    std::optional<std::int64_t> first = dayNumber(from);
    std::optional<std::int64_t> last = dayNumber(to);
    if (!first || !last)
        return std::nullopt;
    // Negative when the stop date comes first; priceCall then prices by the clock.
    return *last - *first;
}

// Needs days to be at least 1, because the start day is counted to midnight and the stop day from
// midnight. Monday 10:00 to Tuesday 10:30 in the city is 437 + 231 = 668 units.
CallCostResult priceOverDays(const CallReadings& call, std::int64_t firstDay, std::int64_t days) {
    std::int64_t wholeWorkday =
        unitsNumeratorWithinDay(0, secondsPerDay, DayType::Workday, call.area);
    std::int64_t wholeWeekend =
        unitsNumeratorWithinDay(0, secondsPerDay, DayType::Weekend, call.area);
    std::int64_t numerator = unitsNumeratorWithinDay(secondsOfDay(call.startClock), secondsPerDay,
                                                     call.startDayType, call.area);
    // Both end days are left out: from Friday noon to Monday noon, days is 3 and the loop adds
    // Saturday and Sunday.
    for (std::int64_t day = firstDay + 1; day < firstDay + days; ++day) {
        bool weekend = dayTypeForWeekday(weekdayOfDayNumber(day)) == DayType::Weekend;
        numerator += weekend ? wholeWeekend : wholeWorkday;
    }
    numerator +=
        unitsNumeratorWithinDay(0, secondsOfDay(call.stopClock), call.stopDayType, call.area);
    return callCostOf(numerator);
}

} // namespace

CallCostResult priceCall(const CallReadings& call) {
    // Only the hours are compared, so 10:30 to 10:10 counts no midnight; if the dates are a day
    // apart, the call is walked. From 23:50 to 0:10 the next day both counts are 1, and the clock
    // prices it.
    std::int64_t clockMidnights = call.stopClock.hour < call.startClock.hour ? 1 : 0;
    std::optional<std::int64_t> days = daysBetween(call.startDate, call.stopDate);
    if (days && *days > clockMidnights && *days <= maxPricedDays)
        return priceOverDays(call, *dayNumber(call.startDate), *days);
    CallCostResult result = computeCallCost(call.startClock, call.stopClock, call.startDayType,
                                            call.stopDayType, call.area);
    // A stop earlier within the start's hour gives a negative numerator.
    if (result.fractionalUnits.numerator < 0)
        return callCostOf(0);
    return result;
}
