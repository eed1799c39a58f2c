#pragma once

#include "meter/calllist/call_list_totals.h"
#include "meter/calllist/call_record.h"
#include "meter/tariff/tariff.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

inline constexpr int monthsPerYear = 12;
inline constexpr int dayTypeCount = 2; // workday, Saturday/Sunday/holiday
inline constexpr std::size_t expensiveCallCount = 5;

// The sums of one month (or of a year): all its calls, and the calls of each area.
struct MonthSums {
    CallSums all;
    std::array<CallSums, areaCount> byArea{}; // City first, Fern last

    void add(const CallRecord& call);
    void add(const MonthSums& other);
    friend bool operator==(const MonthSums&, const MonthSums&) = default;
};

// The twelve months of one year and the year's total.
struct YearSums {
    std::uint16_t year = 0;
    std::array<MonthSums, monthsPerYear> months{}; // January first
    MonthSums total;
};

// The first and the last year in which a call of the list started.
struct YearSpan {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
};

// One month in detail: its sums by area, by day type (of the start day), by the tariff's time
// band the calls started in, and its most expensive calls.
struct MonthDetail {
    std::uint16_t year = 0;
    int month = 1; // 1..12
    MonthSums sums;
    std::array<CallSums, dayTypeCount> byDayType{}; // workday first
    std::array<CallSums, bandCount> byBand{};       // band 1 (0-2 Uhr) first
    // Dearest first; of two as dear, the one that started first.
    std::array<CallRecord, expensiveCallCount> mostExpensive{};
    std::size_t expensiveCount = 0;
};

// A phone bill's period: its first and last day, both counted in.
struct BillPeriod {
    CalendarReading first;
    CalendarReading last;
};

// The list against a bill: the list's calls in the period and what the bill charged more
// (positive) or less (negative) than the list.
struct BillComparison {
    CallSums listed;
    std::int64_t billedUnits = 0;
    std::int64_t differenceUnits = 0; // billed - listed
    Pfennig differencePfennig = 0;    // differenceUnits at the unit price
};

// The overview of a call list. A call counts in the month, the year and the period of the day
// it started on, whenever it stopped.
class CallOverview {
public:
    CallOverview() = default;
    explicit CallOverview(std::vector<CallRecord> calls, const Tariff& tariff = tariff1997);

    const std::vector<CallRecord>& calls() const { return calls_; }
    // Nothing for a list without calls.
    std::optional<YearSpan> span() const;
    // The sums of a year; zeros for a year without calls.
    YearSums year(std::uint16_t year) const;
    // The nearest year before or after `year` in which a call started; nothing past the ends.
    std::optional<std::uint16_t> yearWithCallsBefore(std::uint16_t year) const;
    std::optional<std::uint16_t> yearWithCallsAfter(std::uint16_t year) const;
    bool hasCallsIn(std::uint16_t year) const { return years_.contains(year); }
    MonthDetail monthDetail(std::uint16_t year, int month) const;
    // The period must not end before it starts.
    BillComparison compareBill(const BillPeriod& period, std::int64_t billedUnits) const;

private:
    std::vector<CallRecord> calls_;
    const Tariff* tariff_ = &tariff1997;
    std::map<std::uint16_t, YearSums> years_;
};
