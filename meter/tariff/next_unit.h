#pragma once

#include "meter/tariff/call_cost.h"
#include "meter/tariff/tariff.h"
#include "meter/tariff/tariff_types.h"

#include <cstdint>

// Where a running call stands on the clock and how its coming seconds are priced: the second
// of the day its priced moment lies in, the day type of that day, and the day type of the
// days after it (each of them the call's stop day once the call reaches it).
struct CallPosition {
    std::uint32_t secondOfDay = 0;
    DayType today{};
    DayType laterDays{};
    TariffArea area{};
};

// The whole seconds from the call's priced moment until its next charge unit begins: the
// first second at which the exact sum of units reaches the next whole unit, walked band by
// band at the unit lengths that price the amount. At least 1.
std::int64_t secondsToNextUnit(const CallCostResult& priced, const CallPosition& position,
                               const Tariff& tariff = tariff1997);
