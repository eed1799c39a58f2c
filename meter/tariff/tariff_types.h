#pragma once

#include <cstddef>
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

inline constexpr int areaCount = 4;

// The place of an area in a table of all four, City at 0, and the area at a place 0..3.
constexpr std::size_t areaIndex(TariffArea area) {
    return static_cast<std::size_t>(area) - 1;
}
constexpr TariffArea areaAt(std::size_t index) {
    return static_cast<TariffArea>(index + 1);
}

// A row of the unit-length table, 1..5; reached only through the band table.
using TimeTariff = std::uint16_t;
