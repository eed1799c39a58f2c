#pragma once

#include <cstdint>

// The kind of day; the values are the band table's column numbers.
enum class DayType : std::uint16_t {
    Workday = 2,
    Weekend = 3, // Saturday, Sunday or public holiday
};

// The distance area, in the order the window lists them.
enum class TariffArea : std::uint16_t {
    City = 1,
    Region50 = 2,
    Region200 = 3,
    Fern = 4,
};

// A row of the unit-length table, 1..5; reached only through the band table.
using TimeTariff = std::uint16_t;
