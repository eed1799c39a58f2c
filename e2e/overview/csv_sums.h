// Sums of a call list worked out from its CSV text alone, with none of the meter's own code:
// what the overview must show, computed another way.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace e2e {

struct CsvSums {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::int64_t units = 0;
    std::int64_t pfennig = 0;
    std::array<std::int64_t, 4> areaPfennig{}; // City, Region 50, Region 200, Fern
};

struct CsvMonth {
    int year = 0;
    int month = 0;
    auto operator<=>(const CsvMonth&) const = default;
};

// The calls of each month (by start date) of a list as the meter writes it: DD.MM.YYYY,
// HH:MM:SS, the area's name, the units, the amount with a decimal comma and the duration
// where the header names it (else the time from start to stop, not below 0).
std::map<CsvMonth, CsvSums> sumsByMonth(const std::string& csv);
// The calls that started from the first to the last day, both as (year, month, day).
CsvSums sumsOfPeriod(const std::string& csv, std::array<int, 3> first, std::array<int, 3> last);

// "h:mm:ss" and "1234,56", as a spreadsheet would show them.
std::wstring durationText(std::int64_t seconds);
std::wstring amountText(std::int64_t pfennig);

} // namespace e2e
