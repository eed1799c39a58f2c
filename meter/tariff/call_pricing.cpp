#include "meter/tariff/call_pricing.h"

#include "meter/tariff/calendar.h"

#include <optional>
#include <utility>

namespace {

// The midnights between the two dates, when both are real dates.
std::optional<std::int64_t> daysBetween(const CalendarReading& from, const CalendarReading& to) {
    std::optional<std::int64_t> first = dayNumber(from);
    std::optional<std::int64_t> last = dayNumber(to);
    if (!first || !last)
        return std::nullopt;
    return *last - *first;
}

CallCostResult priceOverDays(const CallReadings& call, std::int64_t firstDay, std::int64_t days,
                             const Tariff& tariff) {
    std::int64_t wholeWorkday =
        unitsNumeratorWithinDay(0, secondsPerDay, DayType::Workday, call.area, tariff);
    std::int64_t wholeWeekend =
        unitsNumeratorWithinDay(0, secondsPerDay, DayType::Weekend, call.area, tariff);
    std::int64_t numerator = unitsNumeratorWithinDay(secondsOfDay(call.startClock), secondsPerDay,
                                                     call.startDayType, call.area, tariff);
    for (std::int64_t day = firstDay + 1; day < firstDay + days; ++day) {
        bool weekend = dayTypeForWeekday(weekdayOfDayNumber(day)) == DayType::Weekend;
        numerator += weekend ? wholeWeekend : wholeWorkday;
    }
    numerator += unitsNumeratorWithinDay(0, secondsOfDay(call.stopClock), call.stopDayType,
                                         call.area, tariff);
    return callCostOf(numerator, tariff);
}

struct StretchDays {
    std::optional<std::int64_t> startDay;
    std::optional<std::int64_t> stopDay;
    DayType startDayType;
    DayType stopDayType;

    DayType dayTypeOf(std::int64_t day) const {
        if (day == startDay)
            return startDayType;
        if (day == stopDay)
            return stopDayType;
        return dayTypeForWeekday(weekdayOfDayNumber(day));
    }
};

// The day number and the second since its midnight of a moment's whole second.
std::pair<std::int64_t, std::uint32_t> dayAndSecond(std::int64_t milliseconds) {
    std::int64_t second = wholeSecondOf(milliseconds);
    std::int64_t day = floorQuotient(second, secondsPerDay);
    return {day, static_cast<std::uint32_t>(second - day * secondsPerDay)};
}

std::int64_t stretchNumerator(const LocalStretch& stretch, const StretchDays& days, TariffArea area,
                              const Tariff& tariff) {
    auto [firstDay, from] = dayAndSecond(stretch.from);
    auto [lastDay, to] = dayAndSecond(stretch.to);
    if (firstDay == lastDay)
        return unitsNumeratorWithinDay(from, to, days.dayTypeOf(firstDay), area, tariff);
    std::int64_t numerator =
        unitsNumeratorWithinDay(from, secondsPerDay, days.dayTypeOf(firstDay), area, tariff);
    for (std::int64_t day = firstDay + 1; day < lastDay; ++day)
        numerator += unitsNumeratorWithinDay(0, secondsPerDay, days.dayTypeOf(day), area, tariff);
    return numerator + unitsNumeratorWithinDay(0, to, days.dayTypeOf(lastDay), area, tariff);
}

} // namespace

DayType dayTypeForWeekday(std::uint16_t dayOfWeek) {
    return dayOfWeek == 0 || dayOfWeek == 6 ? DayType::Weekend : DayType::Workday;
}

CallCostResult priceCall(const CallReadings& call, std::span<const LocalStretch> stretches,
                         const Tariff& tariff) {
    if (stretches.size() < 2)
        return priceCall(call, tariff);
    StretchDays days{dayNumber(call.startDate), dayNumber(call.stopDate), call.startDayType,
                     call.stopDayType};
    std::int64_t numerator = 0;
    for (const LocalStretch& stretch : stretches)
        numerator += stretchNumerator(stretch, days, call.area, tariff);
    return callCostOf(numerator, tariff);
}

CallCostResult priceCall(const CallReadings& call, const Tariff& tariff) {
    std::int64_t clockMidnights = call.stopClock.hour < call.startClock.hour ? 1 : 0;
    std::optional<std::int64_t> days = daysBetween(call.startDate, call.stopDate);
    if (days && *days > clockMidnights && *days <= maxPricedDays)
        return priceOverDays(call, *dayNumber(call.startDate), *days, tariff);
    CallCostResult result = computeCallCost(call.startClock, call.stopClock, call.startDayType,
                                            call.stopDayType, call.area, tariff);
    if (result.fractionalUnits.numerator < 0)
        return callCostOf(0, tariff);
    return result;
}
