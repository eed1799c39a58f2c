// The largest call list the meter takes (4 MB), as records: about 70 calls a day from
// 1 January 1996 on, every area, 1 to 900 units. For the overview's measurements.
#pragma once

#include "meter/calllist/call_list_format.h"
#include "meter/tariff/calendar.h"

#include <vector>

namespace largestlist {

inline CallRecord nthCall(int n) {
    const CalendarReading day = dateOfDayNumber(*dayNumber({1996, 1, 1, 1}) + n / 70);
    const auto hour = static_cast<std::uint16_t>(n % 70 / 3);
    const auto minute = static_cast<std::uint16_t>(n * 7 % 60);
    const std::int32_t units = 1 + n * 13 % 900;
    const DayType type =
        day.dayOfWeek == 0 || day.dayOfWeek == 6 ? DayType::Weekend : DayType::Workday;
    return {day,  {hour, minute, 0, 0}, day,   {hour, minute, 59, 0},           type,
            type, areaAt(n % 4),        units, tariff1997.pfennigOfUnits(units)};
}

// Rows until the next would take the file past the size limit.
inline std::vector<CallRecord> calls() {
    std::vector<CallRecord> made;
    std::uint64_t bytes = formatHeaderRow().size();
    for (int n = 0;; ++n) {
        CallRecord call = nthCall(n);
        bytes += formatCallRow(call).size();
        if (bytes > maxCallListBytes)
            return made;
        made.push_back(call);
    }
}

} // namespace largestlist
