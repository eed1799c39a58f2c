#include "e2e/overview/csv_sums.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

struct Row {
    std::array<int, 3> start{}; // year, month, day
    std::int64_t seconds = 0;
    int area = 0;
    std::int64_t units = 0;
    std::int64_t pfennig = 0;
};

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    return fields;
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
std::int64_t daysOf(int year, int month, int day) {
    if (month <= 2) {
        --year;
        month += 12;
    }
    // Only differences of two results are used. January and February count as months 13 and 14 of
    // the year before, so a leap day comes last: 31.12.1996 ends in 275 + 31 and 01.01.1997 in 306
    // + 1, one day apart.
    return 365LL * year + year / 4 - year / 100 + year / 400 + (153 * (month - 3) + 2) / 5 + day;
}

std::array<int, 3> dateOf(const std::string& text) { // DD.MM.YYYY
    return {std::stoi(text.substr(6, 4)), std::stoi(text.substr(3, 2)),
            std::stoi(text.substr(0, 2))};
}

std::int64_t secondsOf(const std::string& text) { // H:MM:SS, hours of any number of digits
    const std::size_t colon = text.find(':');
    return std::stoll(text.substr(0, colon)) * 3600 + std::stoi(text.substr(colon + 1, 2)) * 60 +
           std::stoi(text.substr(colon + 4, 2));
}

int areaOf(const std::string& name) {
    const char* names[] = {"City", "Region 50", "Region 200", "Fern"};
    for (int area = 0; area < 4; ++area)
        if (name == names[area])
            return area;
    throw std::runtime_error("no area " + name);
}

std::vector<Row> rowsOf(const std::string& csv) {
    std::vector<Row> rows;
    std::stringstream in(csv);
    std::string line;
    std::getline(in, line); // the header: a tenth name, Dauer, where the rows keep durations
    const bool keepsDurations =
        fieldsOf(line).size() >= 10 && fieldsOf(line)[9].starts_with("Dauer");
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> f = fieldsOf(line);
        Row row;
        row.start = dateOf(f.at(0));
        const std::array<int, 3> stop = dateOf(f.at(2));
        if (keepsDurations && f.size() >= 10 && !f[9].empty())
            row.seconds = secondsOf(f[9]);
        else
            row.seconds =
                std::max<std::int64_t>(0, (daysOf(stop[0], stop[1], stop[2]) -
                                           daysOf(row.start[0], row.start[1], row.start[2])) *
                                                  86400 +
                                              secondsOf(f.at(3)) - secondsOf(f.at(1)));
        row.area = areaOf(f.at(6));
        row.units = std::stoll(f.at(7));
        std::string amount = f.at(8);
        amount.erase(amount.find(','), 1);
        row.pfennig = std::stoll(amount);
        rows.push_back(row);
    }
    return rows;
}

void add(CsvSums& sums, const Row& row) {
    ++sums.calls;
    sums.seconds += row.seconds;
    sums.units += row.units;
    sums.pfennig += row.pfennig;
    sums.areaPfennig[static_cast<std::size_t>(row.area)] += row.pfennig;
}

} // namespace

std::map<CsvMonth, CsvSums> sumsByMonth(const std::string& csv) {
    std::map<CsvMonth, CsvSums> months;
    for (const Row& row : rowsOf(csv))
        add(months[{row.start[0], row.start[1]}], row);
    return months;
}

// The arrays compare by year, then month, then day, and both ends count.
CsvSums sumsOfPeriod(const std::string& csv, std::array<int, 3> first, std::array<int, 3> last) {
    CsvSums sums;
    for (const Row& row : rowsOf(csv))
        if (row.start >= first && row.start <= last)
            add(sums, row);
    return sums;
}

std::wstring durationText(std::int64_t seconds) {
    wchar_t text[32];
    swprintf(text, 32, L"%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::wstring amountText(std::int64_t pfennig) {
    wchar_t text[32];
    // The sign is written apart, because -60 / 100 is 0 and would lose it: -60 gives -0,60.
    swprintf(text, 32, L"%s%lld,%02lld", pfennig < 0 ? L"-" : L"", std::llabs(pfennig) / 100,
             std::llabs(pfennig) % 100);
    return text;
}

} // namespace e2e
