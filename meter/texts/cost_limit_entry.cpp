#include "meter/texts/cost_limit_entry.h"

#include "charset/decimal.h"
#include "charset/trim_blanks.h"

namespace {

constexpr int largestMarkDigits = 5;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at the front of `text` into `value`; returns how many there were.
int readDigits(std::string_view& text, Pfennig& value) {
    int count = 0;
    while (!text.empty() && isDigit(text.front())) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++count;
    }
    return count;
}

} // namespace

CostLimitEntry parseCostLimit(std::string_view text) {
    const CostLimitEntry invalid{CostLimitEntry::Kind::Invalid, 0};
    text = trimmedBlanks(text);
    if (text.empty())
        return {CostLimitEntry::Kind::Off, 0};
    Pfennig marks = 0;
    const int markDigits = readDigits(text, marks);
    if (markDigits == 0 || markDigits > largestMarkDigits)
        return invalid;
    Pfennig pfennig = 0;
    if (!text.empty()) {
        if (text.front() != ',' && text.front() != '.')
            return invalid;
        text.remove_prefix(1);
        const int places = readDigits(text, pfennig);
        if (places == 0 || places > 2 || !text.empty())
            return invalid;
        if (places == 1)
            pfennig *= 10;
    }
    const Pfennig limit = marks * 100 + pfennig;
    if (limit == 0)
        return {CostLimitEntry::Kind::Off, 0};
    return {CostLimitEntry::Kind::Limit, limit};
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
