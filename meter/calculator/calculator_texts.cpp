#include "meter/calculator/calculator_texts.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "charset/trimmed.h"
#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"
#include "meter/texts/texts.h"

#include <bitset>
#include <vector>

namespace {

using HourSet = std::bitset<startHourCount>;

HourSet hoursPricedAt(const WeekPrices& prices, int row, Pfennig price) {
    HourSet hours;
    for (int hour = 0; hour < startHourCount; ++hour)
        hours[static_cast<std::size_t>(hour)] = prices.at(row, hour) == price;
    return hours;
}

// "0–4 und 21–23 Uhr", "9 Uhr": the hours as runs, the last two joined by "und".
std::string hoursText(const HourSet& hours) {
    std::vector<std::string> runs;
    for (int hour = 0; hour < startHourCount; ++hour) {
        if (!hours[static_cast<std::size_t>(hour)])
            continue;
        int last = hour;
        while (last + 1 < startHourCount && hours[static_cast<std::size_t>(last) + 1])
            ++last;
        runs.push_back(last == hour
                           ? formatListNumber(static_cast<unsigned>(hour))
                           : joinText({formatListNumber(static_cast<unsigned>(hour)), "–"_cp1252,
                                       formatListNumber(static_cast<unsigned>(last))}));
        hour = last;
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            text += i + 1 == runs.size() ? " und " : ", ";
        text += runs[i];
    }
    return text + " Uhr";
}

// "Mo–Fr 0–4 Uhr; Sa–So 0–23 Uhr": the days that have the price, days in a row with the same
// hours together.
std::string whenText(const WeekPrices& prices, Pfennig price) {
    std::string text;
    for (int row = 0; row < weekDayCount;) {
        const HourSet hours = hoursPricedAt(prices, row, price);
        int last = row;
        while (last + 1 < weekDayCount && hoursPricedAt(prices, last + 1, price) == hours)
            ++last;
        if (hours.any()) {
            if (!text.empty())
                text += "; ";
            text += weekDayAbbreviation(row);
            if (last > row)
                text += joinText({"–"_cp1252, weekDayAbbreviation(last)});
            text += ' ';
            text += hoursText(hours);
        }
        row = last + 1;
    }
    return text;
}

std::string priceSentence(std::string_view opening, const WeekPrices& prices, Pfennig price) {
    return joinText(
        {opening, screenAmountText(price), " bei Beginn ", whenText(prices, price), "."});
}

void appendRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += cells[i];
    }
    out += "\r\n";
}

} // namespace

std::string_view weekDayAbbreviation(int row) {
    return weekdayAbbreviations[referenceDate(row).dayOfWeek];
}

std::string gridRowName(const WeekPrices& prices, int row) {
    std::string name(weekDayAbbreviation(row));
    for (int hour = 0; hour < startHourCount; ++hour) {
        name += '\t';
        name += screenAmountText(prices.at(row, hour));
    }
    return name;
}

std::string cheapestSentence(const WeekPrices& prices) {
    return priceSentence("Am günstigsten: "_cp1252, prices, prices.cheapest);
}

std::string dearestSentence(const WeekPrices& prices) {
    return priceSentence("Am teuersten: ", prices, prices.dearest);
}

std::string calculatorClipboardText(const WeekPrices& prices) {
    std::string out = joinText({"Tarifrechner: ", areaName(prices.area), ", ",
                                formatListNumber(static_cast<unsigned>(prices.minutes)),
                                prices.minutes == 1 ? " Minute" : " Minuten", "\r\n"});
    std::vector<std::string> heading = {"Beginn"};
    for (int hour = 0; hour < startHourCount; ++hour)
        heading.push_back(joinText({formatListNumber(static_cast<unsigned>(hour)), " Uhr"}));
    appendRow(out, heading);
    for (int row = 0; row < weekDayCount; ++row) {
        std::vector<std::string> cells = {std::string(weekDayAbbreviation(row))};
        for (int hour = 0; hour < startHourCount; ++hour)
            cells.push_back(amountText(prices.at(row, hour)));
        appendRow(out, cells);
    }
    appendRow(out, {cheapestSentence(prices)});
    appendRow(out, {dearestSentence(prices)});
    appendRow(out, {std::string(holidayNote)});
    return out;
}

std::optional<int> readCallMinutes(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int minutes = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        minutes = minutes * 10 + (c - '0');
    }
    if (minutes < shortestCallMinutes || minutes > longestCallMinutes)
        return std::nullopt;
    return minutes;
}
