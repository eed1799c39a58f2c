#pragma once

#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"

#include <cmath>

// The straightforward walk, summing floating-point quotients band by band; kept
// here only to show what the exact sum costs beside it.
inline double naiveCallCost(const ClockReading& start, const ClockReading& stop,
                            DayType startDayType, DayType stopDayType, TariffArea area) {
    unsigned stopHour = stop.hour < start.hour ? stop.hour + 24u : stop.hour;
    double stopSeconds = (stopHour * 60.0 + stop.minute) * 60.0 + stop.second;
    unsigned curHour = start.hour;
    double cur = (start.hour * 60.0 + start.minute) * 60.0 + start.second;
    double units = 0;
    unsigned dayOffset = 0;
    DayType dayType = startDayType;
    for (int i = 1, visited = 0; visited < 2 * bandCount; ++i, ++visited) {
        if (i > bandCount) {
            i = 1;
            dayOffset = 24;
        }
        if (i == 1 && units > 0)
            dayType = stopDayType;
        unsigned end = tariff1997.band(i).endHour() + dayOffset;
        if (end <= curHour)
            continue;
        double length = tariff1997.unitLength(timeTariff(tariff1997.band(i), dayType), area);
        if (end > stopHour) {
            units += (stopSeconds - cur) / length;
            break;
        }
        units += (end * 3600.0 - cur) / length;
        cur = end * 3600.0;
        curHour = end;
    }
    double whole = std::trunc(units);
    if (units - whole < 0.5)
        units += 1.0;
    return std::round(units) * 12 / 100;
}
