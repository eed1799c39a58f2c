#include "meter/overview/call_overview.h"

#include "meter/tariff/calendar.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

std::size_t dayTypeIndex(DayType type) {
    return type == DayType::Weekend ? 1 : 0;
}

bool inMonth(const CallRecord& call, std::uint16_t year, int month) {
    return call.startDate.year == year && call.startDate.month == month;
}

// Dearer first; of two as dear, the earlier start first.
bool dearerThan(const CallRecord& a, const CallRecord& b) {
    if (a.amountPfennig != b.amountPfennig)
        return a.amountPfennig > b.amountPfennig;
    // Compares the day first and the time of day second. A date without a day number counts as day
    // 0 and so as the earliest.
    const auto startOf = [](const CallRecord& c) {
        return std::pair(dayNumber(c.startDate).value_or(0), secondsOfDay(c.startClock));
    };
    return startOf(a) < startOf(b);
}

// Keeps the first expensiveCount entries sorted after each call. With 80, 50, 50, 7, 7 stored, a
// call of 60 replaces the last 7 and moves up to give 80, 60, 50, 50, 7.
void keepIfDear(MonthDetail& detail, const CallRecord& call) {
    auto& dearest = detail.mostExpensive;
    std::size_t& count = detail.expensiveCount;
    if (count < expensiveCallCount)
        dearest[count++] = call;
    else if (dearerThan(call, dearest[count - 1]))
        dearest[count - 1] = call;
    else
        return;
    for (std::size_t i = count - 1; i > 0 && dearerThan(dearest[i], dearest[i - 1]); --i)
        std::swap(dearest[i], dearest[i - 1]);
}

} // namespace

void MonthSums::add(const CallRecord& call) {
    all.add(call);
    byArea[areaIndex(call.area)].add(call);
}

void MonthSums::add(const MonthSums& other) {
    all.add(other.all);
    for (std::size_t area = 0; area < byArea.size(); ++area)
        byArea[area].add(other.byArea[area]);
}

CallOverview::CallOverview(std::vector<CallRecord> calls, const Tariff& tariff)
    : calls_(std::move(calls)), tariff_(&tariff) {
    for (const CallRecord& call : calls_) {
        YearSums& year = years_[call.startDate.year];
        year.year = call.startDate.year;
        year.months[call.startDate.month - 1u].add(call);
    }
    for (auto& [number, year] : years_)
        for (const MonthSums& month : year.months)
            year.total.add(month);
}

std::optional<YearSpan> CallOverview::span() const {
    if (years_.empty())
        return std::nullopt;
    // The map is sorted by year, so its ends are the first and the last year. Years between them
    // may have no entry.
    return YearSpan{years_.begin()->first, years_.rbegin()->first};
}

YearSums CallOverview::year(std::uint16_t year) const {
    const auto found = years_.find(year);
    if (found != years_.end())
        return found->second;
    // Returns zeros without adding the year to the map, which would widen span.
    YearSums none;
    none.year = year;
    return none;
}

std::optional<std::uint16_t> CallOverview::yearWithCallsBefore(std::uint16_t year) const {
    const auto after = years_.lower_bound(year);
    if (after == years_.begin())
        return std::nullopt;
    return std::prev(after)->first;
}

std::optional<std::uint16_t> CallOverview::yearWithCallsAfter(std::uint16_t year) const {
    const auto after = years_.upper_bound(year);
    if (after == years_.end())
        return std::nullopt;
    return after->first;
}

MonthDetail CallOverview::monthDetail(std::uint16_t year, int month) const {
    MonthDetail detail;
    detail.year = year;
    detail.month = month;
    // The month's sums are the year's, summed once when the list was read.
    if (const auto found = years_.find(year);
        found != years_.end() && month >= 1 && month <= monthsPerYear)
        detail.sums = found->second.months[static_cast<std::size_t>(month) - 1];
    for (const CallRecord& call : calls_) {
        if (!inMonth(call, year, month))
            continue;
        detail.byDayType[dayTypeIndex(call.startDayType)].add(call);
        const int band = tariff_->bandOfHour(call.startClock.hour);
        detail.byBand[static_cast<std::size_t>(band) - 1].add(call);
        keepIfDear(detail, call);
    }
    return detail;
}

BillComparison CallOverview::compareBill(const BillPeriod& period, std::int64_t billedUnits) const {
    BillComparison comparison;
    const std::int64_t first = dayNumber(period.first).value_or(0);
    const std::int64_t last = dayNumber(period.last).value_or(-1);
    for (const CallRecord& call : calls_) {
        const std::optional<std::int64_t> day = dayNumber(call.startDate);
        if (day && *day >= first && *day <= last)
            comparison.listed.add(call);
    }
    comparison.billedUnits = billedUnits;
    comparison.differenceUnits = billedUnits - comparison.listed.units;
    comparison.differencePfennig = tariff_->pfennigOfUnits(comparison.differenceUnits);
    return comparison;
}
