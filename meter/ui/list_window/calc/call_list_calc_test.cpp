// The meter's call list in a real spreadsheet: LibreOffice Calc without a window, set up as a
// German user's Calc, opens what Speichern wrote, saves it back, and opens it again after
// Speichern appended to Calc's own file. soffice and the German locale must be there (they are
// installed by scripts/install-deps.sh): without them the tests fail.
#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/calllist/call_list_totals.h"
#include "meter/texts/texts.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/list_window/calc/calc_driver.h"
#include "meter/ui/list_window/call_list_lines.h"
#include "meter/ui/overview_window/overview_window.h"
#include "meter/ui/testing/call_list_test_support.h"
#include "toolkit/headless/test_access.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
namespace headless = toolkit::headless;

namespace {

constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading friday{1997, 1, 10, 5};
constexpr CalendarReading saturday{1997, 1, 11, 6};

TestTime at(CalendarReading date, std::uint16_t h, std::uint16_t m, std::uint16_t s) {
    return {{h, m, s, 0}, date};
}

// Times four calls on the meter and saves each with Speichern into the list: two on a Monday
// in the City (the second 10 units, DM 1,20), one from Friday into Saturday in Region 50 and
// one on Saturday, Fern, during which the clock was set back an hour: 10 minutes by the
// readings, 70 in truth.
void saveFourCalls(const CallListPath& list) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        timeCall(meter, now, at(monday, 9, 5, 7), at(monday, 9, 12, 40));
        saveCallInto(meter, list);
        timeCall(meter, now, at(monday, 9, 20, 0), at(monday, 9, 33, 30));
        saveCallInto(meter, list);
        meter.click(ID_AREA_REGION50);
        timeCall(meter, now, at(friday, 23, 50, 0), at(saturday, 0, 10, 0));
        saveCallInto(meter, list);
        meter.click(ID_AREA_FERN);
        TestTime setBack = at(saturday, 10, 10, 0);
        setBack.clockSetBy = -60 * 60 * 1000;
        timeCall(meter, now, at(saturday, 10, 0, 0), setBack);
        saveCallInto(meter, list);
        EXPECT_TRUE(headless::messageBoxes().empty());
    });
}

std::vector<CallRecord> callsIn(const fs::path& file) {
    CallListReading reading = readCallList(calc::contentsOf(file));
    EXPECT_TRUE(reading.ok()) << describeFault(reading) << "\n" << calc::contentsOf(file);
    return reading.records;
}

// What the call list window shows as the list's totals when Öffnen opens the file.
std::string totalsShownFor(const fs::path& file) {
    std::string shown;
    runMeter({}, [&](MeterScene& meter) {
        openListFrom(meter, file.u16string());
        std::vector<CallListWindow*> windows = callListWindows(meter.window);
        ASSERT_EQ(windows.size(), 1u) << "Oeffnen shows no window";
        for (const std::string& text : paintedTexts(*windows[0]))
            if (text.starts_with("Summe: "))
                shown = text;
    });
    return shown;
}

std::string isoDate(const CalendarReading& date) {
    char text[24];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.year, date.month, date.day);
    return text;
}

std::string isoTime(const ClockReading& clock) {
    char text[24];
    std::snprintf(text, sizeof text, "PT%02uH%02uM%02uS", clock.hour, clock.minute, clock.second);
    return text;
}

std::string isoDuration(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "PT%02lldH%02lldM%02lldS",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// An amount as Calc holds it ("125.4", "0.72") in Pfennig.
std::int64_t pfennigOf(const std::string& value) {
    std::size_t point = value.find('.');
    std::string cents = point == std::string::npos ? "00" : (value.substr(point + 1) + "00");
    return std::stoll(value.substr(0, point)) * 100 + std::stoll(cents.substr(0, 2));
}

// Calc's row for a call: dates, times, numbers and the duration as values of their type,
// texts as texts; a row typed without a duration has an empty cell for it.
void expectCallRow(const calc::Row& row, const CallRecord& call, std::size_t n,
                   bool withDuration = true) {
    ASSERT_GE(row.size(), callListFieldCount) << "row " << n;
    const std::pair<const char*, std::string> expected[] = {
        {"date", isoDate(call.startDate)},
        {"time", isoTime(call.startClock)},
        {"date", isoDate(call.stopDate)},
        {"time", isoTime(call.stopClock)},
        {"string", std::string(dayTypeName(call.startDayType))},
        {"string", std::string(dayTypeName(call.stopDayType))},
        {"string", std::string(areaName(call.area))},
        {"float", formatListNumber(static_cast<std::uint64_t>(call.chargedUnits))},
    };
    for (std::size_t column = 0; column < std::size(expected); ++column) {
        EXPECT_EQ(row[column].type, expected[column].first) << "row " << n << " column " << column;
        const std::string& value =
            row[column].type == "string" ? row[column].text : row[column].value;
        EXPECT_EQ(value, expected[column].second) << "row " << n << " column " << column;
    }
    EXPECT_EQ(row[8].type, "float") << "row " << n << ": the amount";
    EXPECT_EQ(pfennigOf(row[8].value), call.amountPfennig) << "row " << n << ": the amount";
    if (!withDuration) {
        EXPECT_TRUE(row.size() == 9 || row[9].type.empty()) << "row " << n;
        return;
    }
    EXPECT_EQ(row[9].type, "time") << "row " << n << ": the duration";
    EXPECT_EQ(row[9].value, isoDuration(call.durationSeconds)) << "row " << n << ": the duration";
}

// What a user types into a new row in Calc, as Calc keeps it: 7.2.03, 10:00, 7.2.03, 10:04:30,
// Werktag, Werktag, City, 5, 0,6 and no duration; and in the header row beside the list the
// sum of the amounts.
const std::string typedRow =
    "<table:table-row>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2003-02-07\"/>"
    "<table:table-cell office:value-type=\"time\" office:time-value=\"PT10H00M00S\"/>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2003-02-07\"/>"
    "<table:table-cell office:value-type=\"time\" office:time-value=\"PT10H04M30S\"/>"
    "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\">"
    "<text:p>Werktag</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"string\"><text:p>City</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"float\" office:value=\"5\"/>"
    "<table:table-cell office:value-type=\"float\" office:value=\"0.6\"/>"
    "</table:table-row>";
const std::string sumBesideTheHeader =
    "<table:table-cell/><table:table-cell table:formula=\"of:=SUM([.I2:.I100])\"/>";

// The sheet with the typed row after the last one and the sum beside the header.
std::string typedInto(std::string sheet) {
    std::size_t table = sheet.find("<table:table ");
    std::size_t headerEnd = sheet.find("</table:table-row>", table);
    sheet.insert(headerEnd, sumBesideTheHeader);
    std::size_t lastRowEnd = sheet.rfind("</table:table-row>", sheet.find("</table:table>", table));
    sheet.insert(lastRowEnd + std::string_view("</table:table-row>").size(), typedRow);
    return sheet;
}

// The typed row as the meter reads it: without a duration of its own, it lasts the time
// between its readings.
CallRecord typedCall() {
    return testcalls::callRecord({.startDate = {2003, 2, 7, 5},
                                  .startClock = {10, 0, 0, 0},
                                  .stopDate = {2003, 2, 7, 5},
                                  .stopClock = {10, 4, 30, 0},
                                  .units = 5});
}

// Every figure the overview of the list in the file shows, as its controls hold them (a row of
// figures in each): the newest year's table and the detail of each of its months.
std::vector<std::string> overviewFiguresFor(const fs::path& file) {
    std::vector<std::string> figures;
    runMeter({}, [&](MeterScene& meter) {
        openListFrom(meter, file.u16string());
        std::vector<CallListWindow*> windows = callListWindows(meter.window);
        ASSERT_EQ(windows.size(), 1u) << "Oeffnen shows no window";
        headless::click(*toolkit::headless::childControl(*windows[0], callListOverviewButtonId));
        OverviewWindow* overview = ownedWindowOf<OverviewWindow>(*windows[0]);
        ASSERT_NE(overview, nullptr);
        const auto collect = [&](int id) {
            figures.push_back(toolkit::headless::childControl(*overview, id)->caption());
        };
        collect(overviewYearTextId);
        for (int row = 0; row <= overviewTotalRow; ++row)
            collect(overviewYearRowId(row));
        for (int month = 1; month <= 12; ++month) {
            headless::click(
                *toolkit::headless::childControl(*overview, overviewMonthButtonId(month)));
            collect(overviewMonthTitleId);
            for (int row = 0; row < overviewDetailRowCount; ++row)
                collect(overviewDetailRowId(row));
            for (int rank = 0; rank < 5; ++rank)
                collect(overviewDearestRowId(rank));
        }
    });
    return figures;
}

class CallListInCalc : public ::testing::Test {
protected:
    calc::Calc calc;
    fs::path list = calc.directory() / "Gespraeche.csv";
};

} // namespace

TEST_F(CallListInCalc, CalcSeesNumbersDatesAndTimesAndItsSumIsTheWindowsTotal) {
    saveFourCalls(list.u16string());
    std::vector<CallRecord> saved = callsIn(list);
    ASSERT_EQ(saved.size(), 4u);

    std::vector<calc::Row> rows = calc::readSheetRows(calc.openCsv(list));
    ASSERT_EQ(rows.size(), 5u) << "the header and four calls";
    for (const calc::Cell& heading : rows[0])
        EXPECT_EQ(heading.type, "string") << heading.text;
    std::int64_t sum = 0;
    for (std::size_t n = 0; n < saved.size(); ++n) {
        expectCallRow(rows[n + 1], saved[n], n + 1);
        sum += pfennigOf(rows[n + 1][8].value);
    }
    CallSums totals = totalsOf(saved);
    EXPECT_EQ(sum, totals.pfennig);
    EXPECT_EQ(totalsShownFor(list), "Summe: 4 Gespräche, "_cp1252 +
                                        formatListNumber(static_cast<std::uint64_t>(totals.units)) +
                                        " Einheiten, " + std::string(formatAmountText(sum).view()));
}

TEST_F(CallListInCalc, WhatCalcSavesBackIsReadWithTheSameCallsAndARowTypedInCalc) {
    saveFourCalls(list.u16string());
    std::vector<CallRecord> saved = callsIn(list);
    fs::path sheet = calc.openCsv(list);
    calc::writeFile(sheet, typedInto(calc::contentsOf(sheet)));

    fs::path back = calc.saveAsCsv(sheet);
    std::string bytes = calc::contentsOf(back);
    EXPECT_TRUE(bytes.starts_with("\"Startdatum\";")) << "Calc quotes texts:\n" << bytes;
    ASSERT_EQ(saved.at(3).durationSeconds, 70 * 60) << "the call whose clock was set back";
    EXPECT_NE(bytes.find(";01:10:00;;\n"), std::string::npos)
        << "Calc writes the duration as the meter did:\n"
        << bytes;
    EXPECT_NE(bytes.find("07.02.03;10:00:00;07.02.03;10:04:30;"), std::string::npos)
        << "Calc writes two-digit years:\n"
        << bytes;
    std::vector<CallRecord> read = callsIn(back);
    std::vector<CallRecord> expected = saved;
    expected.push_back(typedCall());
    EXPECT_EQ(read, expected) << bytes;

    // Calc's sum beside the header is the total the list window shows for Calc's file.
    CallSums totals = totalsOf(expected);
    std::string sumField = ";;" + formatListAmount(totals.pfennig) + "\n";
    EXPECT_NE(bytes.find(sumField), std::string::npos) << sumField << " in:\n" << bytes;
    EXPECT_EQ(totalsShownFor(back), callListTotalsLine(totals));
}

TEST_F(CallListInCalc, SpeichernIntoCalcsFileKeepsEveryRowWhenCalcOpensItAgain) {
    saveFourCalls(list.u16string());
    fs::path sheet = calc.openCsv(list);
    calc::writeFile(sheet, typedInto(calc::contentsOf(sheet)));
    fs::path calcsFile = calc.directory() / "Calc.csv";
    fs::copy_file(calc.saveAsCsv(sheet), calcsFile);
    const std::string before = calc::contentsOf(calcsFile);

    TestTime now = at(saturday, 12, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        timeCall(meter, now, at(saturday, 12, 0, 0), at(saturday, 12, 3, 0));
        saveCallInto(meter, calcsFile.u16string());
        EXPECT_TRUE(headless::messageBoxes().empty()) << headless::messageBoxes()[0].text;
    });
    std::string after = calc::contentsOf(calcsFile);
    ASSERT_TRUE(after.starts_with(before)) << "the rows Calc wrote stay as they were";
    std::vector<CallRecord> calls = callsIn(calcsFile);
    ASSERT_EQ(calls.size(), 6u);

    std::vector<calc::Row> rows = calc::readSheetRows(calc.openCsv(calcsFile));
    ASSERT_EQ(rows.size(), 7u) << "the header and six calls:\n" << after;
    for (std::size_t n = 0; n < calls.size(); ++n)
        expectCallRow(rows[n + 1], calls[n], n + 1, n != 4);
    EXPECT_EQ(totalsShownFor(calcsFile), callListTotalsLine(totalsOf(calls))) << "Oeffnen reads it";
}

TEST_F(CallListInCalc, TheListCalcSavedBackGivesTheSameOverview) {
    saveFourCalls(list.u16string());
    const fs::path back = calc.saveAsCsv(calc.openCsv(list));
    ASSERT_NE(calc::contentsOf(back), calc::contentsOf(list)) << "Calc writes its own way";
    const std::vector<std::string> original = overviewFiguresFor(list);
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(original[0], "1997");
    EXPECT_NE(std::find(original.begin(), original.end(), "Januar 1997"), original.end());
    EXPECT_EQ(overviewFiguresFor(back), original);
}
