#pragma once

#include "meter/calllist/call_record.h"

// A few calls as the meter times them, for the tests of this module.
namespace testcalls {

// Monday 6 January 1997, 09:05:07 to 09:12:40, City, 4 units.
inline CallRecord mondayMorning() {
    return {{1997, 1, 6, 1},
            {9, 5, 7, 42},
            {1997, 1, 6, 1},
            {9, 12, 40, 0},
            DayType::Workday,
            DayType::Workday,
            TariffArea::City,
            4,
            48,
            453};
}

// Friday 10 January 1997 23:30 into Saturday 02:30, Region 50, 181 units.
inline CallRecord acrossMidnight() {
    return {{1997, 1, 10, 5},
            {23, 30, 0, 0},
            {1997, 1, 11, 6},
            {2, 30, 0, 0},
            DayType::Workday,
            DayType::Weekend,
            TariffArea::Region50,
            181,
            2172,
            3 * 3600};
}

// A holiday checked by hand on a Thursday, Fern, 1045 units.
inline CallRecord holidayLong() {
    return {{1997, 5, 1, 4},
            {10, 0, 0, 0},
            {1997, 5, 1, 4},
            {11, 2, 3, 0},
            DayType::Weekend,
            DayType::Weekend,
            TariffArea::Fern,
            1045,
            12540,
            3600 + 2 * 60 + 3};
}

// Sunday 26 October 1997, 01:30 summer time to 04:30 winter time: four hours, Fern; the
// readings lie three hours apart.
inline CallRecord overTheEndOfSummerTime() {
    return {{1997, 10, 26, 0},
            {1, 30, 0, 0},
            {1997, 10, 26, 0},
            {4, 30, 0, 0},
            DayType::Weekend,
            DayType::Weekend,
            TariffArea::Fern,
            1200,
            14400,
            4 * 3600};
}

} // namespace testcalls
