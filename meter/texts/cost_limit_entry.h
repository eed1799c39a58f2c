#pragma once

#include "meter/tariff/tariff.h"
#include "meter/texts/texts.h"

#include <optional>
#include <string_view>

// What the user typed as the cost limit, in DM: "5,00", "5.00" and "5" are DM 5.00 (a comma or
// a point before at most two places of Pfennig); empty or zero switches the limit off; blanks
// around the figure do not count; the largest limit is DM 99999,99. Anything else is not a limit,
// and the old one stays.
struct CostLimitEntry {
    enum class Kind { Limit, Off, Invalid };
    Kind kind = Kind::Invalid;
    Pfennig limit = 0; // for Kind::Limit only: more than 0
    bool operator==(const CostLimitEntry&) const = default;
};

CostLimitEntry parseCostLimit(std::string_view text);

// The limit as the entry shows it to begin with: "5,00", or empty for no limit.
ShortText costLimitEntryText(std::optional<Pfennig> limit);
// The line that names the limit: "Kostengrenze: DM 5.00", or "Kostengrenze: keine".
FixedText<32> costLimitLine(std::optional<Pfennig> limit);
