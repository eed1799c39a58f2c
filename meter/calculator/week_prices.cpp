#include "meter/calculator/week_prices.h"

#include "meter/tariff/calendar.h"
#include "meter/tariff/call_pricing.h"
#include "meter/tariff/local_time.h"

#include <algorithm>

namespace {

constexpr std::int64_t referenceMonday = 9895; // 3 February 1997, days since 1 January 1970

} // namespace

CalendarReading referenceDate(int row) {
    return dateOfDayNumber(referenceMonday + row);
}

WeekCall weekCall(int row, int hour, int minutes) {
    const std::int64_t start =
        (referenceMonday + row) * std::int64_t{secondsPerDay} * millisecondsPerSecond +
        std::int64_t{hour} * secondsPerHour * millisecondsPerSecond;
    const CallMoment from = momentAt(start);
    const CallMoment to = momentAt(start + minutes * millisecondsPerMinute);
    return {from.clock, from.date, to.clock, to.date};
}

WeekPrices weekPrices(TariffArea area, int minutes, const Tariff& tariff) {
    WeekPrices prices;
    prices.area = area;
    prices.minutes = minutes;
    for (int row = 0; row < weekDayCount; ++row) {
        for (int hour = 0; hour < startHourCount; ++hour) {
            const WeekCall call = weekCall(row, hour, minutes);
            const CallReadings readings{call.startClock,
                                        call.startDate,
                                        call.stopClock,
                                        call.stopDate,
                                        dayTypeForWeekday(call.startDate.dayOfWeek),
                                        dayTypeForWeekday(call.stopDate.dayOfWeek),
                                        area};
            prices.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(hour)] =
                priceCall(readings, tariff).amount;
        }
    }
    const auto& first = prices.cells.front();
    prices.cheapest = prices.dearest = first.front();
    for (const auto& day : prices.cells) {
        const auto [low, high] = std::minmax_element(day.begin(), day.end());
        prices.cheapest = std::min(prices.cheapest, *low);
        prices.dearest = std::max(prices.dearest, *high);
    }
    return prices;
}

int shadeOf(const WeekPrices& prices, Pfennig price) {
    const Pfennig span = prices.dearest - prices.cheapest;
    if (span <= 0)
        return 0;
    const Pfennig above = price - prices.cheapest;
    // The cheapest alone take shade 0 and the dearest alone the last; the rest share the middle.
    if (above == 0)
        return 0;
    if (above == span)
        return shadeCount - 1;
    return 1 + static_cast<int>(above * (shadeCount - 2) / span);
}
