#include "meter/texts/cost_limit_entry.h"

#include "charset/decimal.h"
#include "charset/trimmed.h"

namespace {

constexpr std::size_t largestMarkDigits = 5;

} // namespace

CostLimitEntry parseCostLimit(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return {CostLimitEntry::Kind::Off, 0};
    const std::optional<Pfennig> limit = readPfennig(text, ",.", largestMarkDigits);
    if (!limit)
        return {CostLimitEntry::Kind::Invalid, 0};
    if (*limit == 0)
        return {CostLimitEntry::Kind::Off, 0};
    return {CostLimitEntry::Kind::Limit, *limit};
}

ShortText costLimitEntryText(std::optional<Pfennig> limit) {
    ShortText text;
    if (limit)
        appendPfennig(text, *limit, ',');
    return text;
}

FixedText<32> costLimitLine(std::optional<Pfennig> limit) {
    FixedText<32> line("Kostengrenze: ");
    line.append(limit ? formatAmountText(*limit).view() : std::string_view("keine"));
    return line;
}
