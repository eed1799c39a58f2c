#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/overview/overview_texts.h"
#include "meter/ui/overview_window/overview_geometry.h"
#include "meter/ui/overview_window/overview_window.h"
#include "meter/ui/testing/call_list_test_support.h"
#include "meter/ui/testing/own_directory.h"
#include "toolkit/headless/system_font.h"
#include "toolkit/headless/test_access.h"
#include "toolkit/help/help_viewer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace headless = toolkit::headless;
using headless::KeyModifier;

namespace {

CallRecord callOf(CalendarReading start, ClockReading from, CalendarReading stop, ClockReading to,
                  TariffArea area, std::int32_t units) {
    return testcalls::callRecord({.startDate = start,
                                  .startClock = from,
                                  .stopDate = stop,
                                  .stopClock = to,
                                  .area = area,
                                  .units = units});
}

// Five calls over four years, the middle one without calls; the figures the tests expect of
// them are worked out by hand beside each.
std::vector<CallRecord> fourYears() {
    return {
        // New Year's Eve into 1997: counts in December 1996. 30 minutes, 8,64 DM.
        callOf({1996, 12, 31, 2}, {23, 50, 0, 0}, {1997, 1, 1, 3}, {0, 20, 0, 0}, TariffArea::Fern,
               72),
        // Monday morning, City: 7:33, 0,72 DM.
        callOf({1997, 1, 6, 1}, {9, 5, 7, 0}, {1997, 1, 6, 1}, {9, 12, 40, 0}, TariffArea::City, 6),
        // Saturday, Fern: 10:00, 3,72 DM.
        callOf({1997, 1, 11, 6}, {10, 0, 0, 0}, {1997, 1, 11, 6}, {10, 10, 0, 0}, TariffArea::Fern,
               31),
        // Over midnight at the end of March: counts in March. 10:00, 1,20 DM.
        callOf({1997, 3, 31, 1}, {23, 55, 0, 0}, {1997, 4, 1, 2}, {0, 5, 0, 0},
               TariffArea::Region50, 10),
        // 1999, Region 200: 30:00, 16,08 DM.
        callOf({1999, 2, 1, 1}, {12, 0, 0, 0}, {1999, 2, 1, 1}, {12, 30, 0, 0},
               TariffArea::Region200, 134),
    };
}

CallListWindow& openList(MeterScene& meter, std::vector<CallRecord> calls) {
    CallListWindow* window = toolkit::makeAppear(std::make_unique<CallListWindow>(
        &meter.window, "Liste", u"C:\\Listen\\liste.csv", std::move(calls)));
    if (!window)
        throw std::logic_error("the call list window did not appear");
    return *window;
}

toolkit::Control& control(toolkit::Window& window, int id) {
    toolkit::Control* found = toolkit::headless::childControl(window, id);
    if (!found)
        throw std::logic_error("no control " + std::to_string(id));
    return *found;
}

std::string text(toolkit::Window& window, int id) {
    return control(window, id).caption();
}

OverviewWindow& openOverview(CallListWindow& list) {
    headless::click(control(list, callListOverviewButtonId));
    OverviewWindow* overview = ownedWindowOf<OverviewWindow>(list);
    if (!overview)
        throw std::logic_error("no overview opened");
    return *overview;
}

// The cells of a row: the caption of its control, taken apart at the tabs.
std::vector<std::string> row(OverviewWindow& overview, int id) {
    return cellsOf(text(overview, id));
}

// The figures of a row of the year table, calls to Fern, without the month's name.
std::vector<std::string> yearRow(OverviewWindow& overview, int month) {
    std::vector<std::string> cells = row(overview, overviewYearRowId(month));
    cells.erase(cells.begin());
    return cells;
}

// The figures of a row of the month detail, without its name.
std::vector<std::string> detailRow(OverviewWindow& overview, int detailRow) {
    std::vector<std::string> cells = row(overview, overviewDetailRowId(detailRow));
    cells.erase(cells.begin());
    return cells;
}

std::vector<std::string> dearestRow(OverviewWindow& overview, int rank) {
    return row(overview, overviewDearestRowId(rank));
}

using Cells = std::vector<std::string>;
const Cells zeroYearRow = {"0",       "0:00:00", "0",       "DM 0.00",
                           "DM 0.00", "DM 0.00", "DM 0.00", "DM 0.00"};

void typeBill(OverviewWindow& overview, const std::string& first, const std::string& last,
              const std::string& units) {
    for (auto [id, typed] :
         {std::pair{overviewBillFirstDayEditId, first}, std::pair{overviewBillLastDayEditId, last},
          std::pair{overviewBillUnitsEditId, units}}) {
        auto& edit = static_cast<toolkit::Edit&>(control(overview, id));
        edit.setFocus();
        edit.setText("");
        headless::typeText(edit, typed);
    }
}

TEST(OverviewWindow, OpensFromItsListWindowByButtonOrAltBOnceForEachList) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& list = openList(meter, fourYears());
        EXPECT_EQ(control(list, callListOverviewButtonId).caption(), "Ü&bersicht"_cp1252);
        EXPECT_TRUE(headless::pressKey(list, headless::letterKey('B'), KeyModifier::Alt));
        OverviewWindow* overview = ownedWindowOf<OverviewWindow>(list);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(overview->caption(), "Übersicht - liste.csv"_cp1252);
        EXPECT_EQ(overview->parent(), &list);
        EXPECT_EQ(headless::activeWindow(), overview);
        headless::activate(list);
        headless::click(control(list, callListOverviewButtonId));
        EXPECT_EQ(ownedWindowOf<OverviewWindow>(list), overview)
            << "the open one comes to the front";
        EXPECT_EQ(headless::activeWindow(), overview);
        std::size_t overviews = 0;
        for (const auto& held : toolkit::headless::heldWindows(list))
            overviews += dynamic_cast<OverviewWindow*>(held.get()) != nullptr;
        EXPECT_EQ(overviews, 1u);
        EXPECT_TRUE(headless::pressKey(*overview, headless::keyEscape));
        EXPECT_EQ(ownedWindowOf<OverviewWindow>(list), nullptr);
    });
}

TEST(OverviewWindow, TheYearTableFromTheNewestYearBackToTheFirst) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        auto& previous = control(overview, overviewPreviousYearButtonId);
        auto& next = control(overview, overviewNextYearButtonId);
        EXPECT_EQ(text(overview, overviewYearTextId), "1999");
        EXPECT_EQ(yearRow(overview, 1), (Cells{"1", "0:30:00", "134", "DM 16.08", "DM 0.00",
                                               "DM 0.00", "DM 16.08", "DM 0.00"}));
        EXPECT_TRUE(previous.enabled());
        EXPECT_FALSE(next.enabled()) << "no year after the last call";

        headless::pressKey(overview, headless::keyPageUp);
        EXPECT_EQ(text(overview, overviewYearTextId), "1997") << "1998 holds no calls";
        EXPECT_TRUE(next.enabled());
        EXPECT_EQ(yearRow(overview, 0), (Cells{"2", "0:17:33", "37", "DM 4.44", "DM 0.72",
                                               "DM 0.00", "DM 0.00", "DM 3.72"}));
        EXPECT_EQ(yearRow(overview, 1), zeroYearRow);
        EXPECT_EQ(yearRow(overview, 2), (Cells{"1", "0:10:00", "10", "DM 1.20", "DM 0.00",
                                               "DM 1.20", "DM 0.00", "DM 0.00"}))
            << "the call over midnight counts in March";
        EXPECT_EQ(yearRow(overview, 3), zeroYearRow);
        EXPECT_EQ(
            yearRow(overview, overviewTotalRow),
            (Cells{"3", "0:27:33", "47", "DM 5.64", "DM 0.72", "DM 1.20", "DM 0.00", "DM 3.72"}));

        headless::click(previous);
        EXPECT_EQ(text(overview, overviewYearTextId), "1996");
        EXPECT_EQ(yearRow(overview, 11), (Cells{"1", "0:30:00", "72", "DM 8.64", "DM 0.00",
                                                "DM 0.00", "DM 0.00", "DM 8.64"}));
        EXPECT_FALSE(previous.enabled()) << "no year before the first call";
        headless::pressKey(overview, headless::keyPageUp);
        EXPECT_EQ(text(overview, overviewYearTextId), "1996");
        headless::pressKey(overview, headless::keyPageDown);
        EXPECT_EQ(text(overview, overviewYearTextId), "1997");
        headless::click(next);
        EXPECT_EQ(text(overview, overviewYearTextId), "1999");
        EXPECT_FALSE(next.enabled());
    });
}

TEST(OverviewWindow, AMonthChosenByClickOrByArrowKeysAndEnter) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        EXPECT_EQ(text(overview, overviewMonthTitleId), "Februar 1999")
            << "at first the month of the newest call";
        headless::click(control(overview, overviewPreviousYearButtonId));
        EXPECT_EQ(text(overview, overviewMonthTitleId), "Februar 1997") << "the month stays";

        headless::click(control(overview, overviewMonthButtonId(1)));
        EXPECT_EQ(text(overview, overviewMonthTitleId), "Januar 1997");
        EXPECT_EQ(detailRow(overview, 0), (Cells{"1", "0:07:33", "6", "DM 0.72"}));  // City
        EXPECT_EQ(detailRow(overview, 1), (Cells{"0", "0:00:00", "0", "DM 0.00"}));  // Region 50
        EXPECT_EQ(detailRow(overview, 3), (Cells{"1", "0:10:00", "31", "DM 3.72"})); // Fern
        EXPECT_EQ(detailRow(overview, 4), (Cells{"1", "0:07:33", "6", "DM 0.72"}));  // workday
        EXPECT_EQ(detailRow(overview, 5), (Cells{"1", "0:10:00", "31", "DM 3.72"})); // weekend
        EXPECT_EQ(detailRow(overview, 6 + 3), (Cells{"2", "0:17:33", "37", "DM 4.44"})) << "9-12";
        for (int band : {0, 1, 2, 4, 5, 6})
            EXPECT_EQ(detailRow(overview, 6 + band), (Cells{"0", "0:00:00", "0", "DM 0.00"}));
        EXPECT_EQ(dearestRow(overview, 0),
                  (Cells{"11.01.1997", "10:00:00", "0:10:00", "Fern", "DM 3.72"}));
        EXPECT_EQ(dearestRow(overview, 1),
                  (Cells{"06.01.1997", "09:05:07", "0:07:33", "City", "DM 0.72"}));
        EXPECT_EQ(dearestRow(overview, 2), (Cells{"", "", "", "", ""}));

        // The focus is on January's button; two months down and Enter.
        headless::pressKey(overview, headless::keyDown);
        headless::pressKey(overview, headless::keyDown);
        EXPECT_EQ(text(overview, overviewMonthTitleId), "Januar 1997") << "moving is no choice";
        headless::pressKey(overview, headless::keyReturn);
        EXPECT_EQ(text(overview, overviewMonthTitleId), "März 1997"_cp1252);
        EXPECT_EQ(detailRow(overview, 1), (Cells{"1", "0:10:00", "10", "DM 1.20"}));
        EXPECT_EQ(detailRow(overview, 6 + 6), (Cells{"1", "0:10:00", "10", "DM 1.20"})) << "21-24";
        EXPECT_EQ(dearestRow(overview, 0),
                  (Cells{"31.03.1997", "23:55:00", "0:10:00", "Region 50", "DM 1.20"}));
    });
}

TEST(OverviewWindow, TheBillCheckComparesThePeriodAndSaysWhatIsWrong) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        typeBill(overview, "01.01.1997", "31.3.97", "50");
        headless::pressKey(overview, headless::keyReturn); // in the units edit: Prüfen
        EXPECT_EQ(text(overview, overviewListedCallsId), "Gespräche laut Liste:\t3"_cp1252);
        EXPECT_EQ(text(overview, overviewListedUnitsId), "Einheiten laut Liste:\t47");
        EXPECT_EQ(text(overview, overviewDifferenceId), "Unterschied:\t+3\tDM +0.36");
        EXPECT_EQ(text(overview, overviewVerdictId),
                  "Die Rechnung berechnet 3 Einheiten (DM 0.36) mehr als die Liste.");
        EXPECT_TRUE(headless::messageBoxes().empty());

        typeBill(overview, "31.02.1997", "31.03.1997", "50");
        headless::click(control(overview, overviewCheckBillButtonId));
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        EXPECT_EQ(headless::messageBoxes()[0].owner, &overview);
        EXPECT_EQ(headless::messageBoxes()[0].text,
                  "„31.02.1997“ ist kein gültiges Datum. Bitte geben Sie den ersten Tag der "
                  "Rechnung als TT.MM.JJJJ ein, zum Beispiel 01.01.1997."_cp1252);
        EXPECT_EQ(text(overview, overviewListedUnitsId), "Einheiten laut Liste:\t")
            << "nothing but the message";
        EXPECT_EQ(text(overview, overviewDifferenceId), "Unterschied:\t\t");
        EXPECT_EQ(text(overview, overviewVerdictId), "");
    });
}

TEST(OverviewWindow, CtrlCAndKopierenCopyTheYearAndTheMonth) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        headless::click(control(overview, overviewPreviousYearButtonId));
        headless::click(control(overview, overviewMonthButtonId(1)));
        EXPECT_TRUE(headless::pressKey(overview, headless::letterKey('C'), KeyModifier::Control));
        const std::string copied = headless::clipboardText();
        EXPECT_TRUE(copied.starts_with("1997\tGespräche\t"_cp1252)) << copied;
        EXPECT_NE(copied.find("\r\nJanuar\t2\t0:17:33\t37\t4,44\t0,72\t0,00\t0,00\t3,72\r\n"),
                  std::string::npos);
        EXPECT_NE(copied.find("\r\nSumme\t3\t0:27:33\t47\t5,64\t0,72\t1,20\t0,00\t3,72\r\n"),
                  std::string::npos);
        EXPECT_NE(copied.find("\r\nJanuar 1997\r\n"), std::string::npos) << "the month detail";
        EXPECT_NE(copied.find("\r\n11.01.1997\t10:00:00\t0:10:00\tFern\t3,72\r\n"),
                  std::string::npos);

        headless::pressKey(overview, headless::keyPageDown);
        headless::click(control(overview, overviewCopyButtonId));
        EXPECT_TRUE(headless::clipboardText().starts_with("1999\t")) << "Kopieren, the year shown";

        control(overview, overviewBillUnitsEditId).setFocus();
        EXPECT_FALSE(headless::pressKey(overview, headless::letterKey('C'), KeyModifier::Control))
            << "in an edit, Ctrl+C is the edit's";
        EXPECT_TRUE(headless::clipboardText().starts_with("1999\t"));

        headless::holdClipboard(true);
        headless::click(control(overview, overviewCopyButtonId));
        headless::holdClipboard(false);
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        EXPECT_TRUE(headless::messageBoxes()[0].text.starts_with("Die Zwischenablage ist gerade"));
    });
}

TEST(OverviewWindow, TheChartStacksEachMonthsAreasWithItsAmountAbove) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        headless::click(control(overview, overviewPreviousYearButtonId));
        headless::clearTextRecords(overview);
        headless::repaint(overview);
        const ChartLayout& chart = overview.chart();
        const ChartBar& january = chart.bars[0];
        std::vector<headless::FillRecord> bars;
        for (const headless::FillRecord& fill : headless::fillRecords(overview))
            if (fill.rect.y < chart.plot.y + chart.plot.height)
                bars.push_back(fill);
        ASSERT_EQ(bars.size(), 3u) << "City and Fern in January, Region 50 in March";
        EXPECT_EQ(bars[0], (headless::FillRecord{{january.x, january.segments[0].top, january.width,
                                                  january.segments[0].height},
                                                 areaFills[0].colour,
                                                 areaFills[0].hatch,
                                                 true}));
        EXPECT_EQ(bars[1].colour, areaFills[3].colour);
        EXPECT_EQ(bars[1].hatch, toolkit::Hatch::BackwardDiagonal);
        EXPECT_EQ(bars[1].rect.y + bars[1].rect.height, bars[0].rect.y) << "Fern on City";
        EXPECT_EQ(bars[2].colour, areaFills[1].colour);
        const auto& texts = headless::textRecords(overview);
        const headless::TextRecord amount{
            january.labelCentreX,      january.amountLabelY, "DM 4.44", 7, true,
            toolkit::TextAlign::Centre};
        EXPECT_NE(std::find(texts.begin(), texts.end(), amount), texts.end());
        const headless::TextRecord axisTop{
            chart.axisLabelRight, chart.plot.y - 8, "DM 5.00", 7, true, toolkit::TextAlign::Right};
        EXPECT_NE(std::find(texts.begin(), texts.end(), axisTop), texts.end())
            << "4,44 DM at most: steps of 1 DM up to 5 DM";
        for (const char* legend : {"City", "Region 50", "Region 200", "Fern"})
            EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                                   [&](const auto& t) { return t.text == legend; }),
                      texts.end())
                << legend;
    });
}

// Where the figures of a row are drawn: each text's left and right end.
struct DrawnCell {
    int left, right;
    std::string text;
};

std::vector<DrawnCell> drawnCells(toolkit::Control& row) {
    headless::clearTextRecords(row);
    headless::repaint(row);
    std::vector<DrawnCell> cells;
    for (const headless::TextRecord& record : headless::textRecords(row))
        cells.push_back({row.attributes().x + record.x,
                         row.attributes().x + record.x + headless::systemFontWidth(record.text),
                         record.text});
    return cells;
}

// Checks that the rows' figures leave a gap between each other and end within `right`.
void expectApart(OverviewWindow& overview, const std::vector<int>& rowIds, int right) {
    for (int id : rowIds) {
        const std::vector<DrawnCell> cells = drawnCells(control(overview, id));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i + 1 < cells.size())
                EXPECT_LT(cells[i].right, cells[i + 1].left)
                    << "row " << id << ": " << cells[i].text;
            else
                EXPECT_LE(cells[i].right, right) << "row " << id << ": " << cells[i].text;
        }
    }
}

TEST(OverviewWindow, ARowDrawsEachFigureAtItsColumnBesideItsMonthsButton) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        toolkit::Control& february = control(overview, overviewYearRowId(1));
        EXPECT_GE(february.attributes().x,
                  control(overview, overviewMonthButtonId(2)).attributes().x +
                      control(overview, overviewMonthButtonId(2)).attributes().width)
            << "the row leaves its month's button alone";
        std::vector<std::string> texts;
        for (const DrawnCell& cell : drawnCells(february)) {
            texts.push_back(cell.text);
            EXPECT_GE(cell.left, february.attributes().x);
        }
        EXPECT_EQ(texts, (Cells{"1", "0:30:00", "134", "DM 16.08", "DM 0.00", "DM 0.00", "DM 16.08",
                                "DM 0.00"}));
        std::vector<int> rows = {overviewYearHeadingId};
        for (int row = 0; row <= overviewTotalRow; ++row)
            rows.push_back(overviewYearRowId(row));
        expectApart(overview, rows, overviewgeometry::frameWidth);
    });
}

// A call of 70128 hours (a stop date typed wrong in a spreadsheet) and months of DM 2880: the
// columns make room, and where the table has no room for "DM " before every amount its amounts
// go without it.
TEST(OverviewWindow, ColumnsMakeRoomForTheirWidestFigure) {
    std::vector<CallRecord> calls;
    CallRecord endless =
        callOf({1997, 1, 6, 1}, {9, 0, 0, 0}, {2005, 1, 6, 4}, {9, 5, 1, 0}, TariffArea::Fern, 7);
    calls.push_back(endless);
    for (std::uint16_t month = 2; month <= 12; ++month)
        for (TariffArea area :
             {TariffArea::City, TariffArea::Region50, TariffArea::Region200, TariffArea::Fern})
            calls.push_back(callOf({1997, month, 3, 1}, {10, 0, 0, 0}, {1997, month, 3, 1},
                                   {23, 0, 0, 0}, area, 6000));
    runMeter({}, [&](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, calls));
        EXPECT_EQ(yearRow(overview, 0)[1], "70128:05:01");
        std::vector<int> yearRows = {overviewYearHeadingId};
        for (int row = 0; row <= overviewTotalRow; ++row)
            yearRows.push_back(overviewYearRowId(row));
        expectApart(overview, yearRows, overviewgeometry::frameWidth);
        EXPECT_EQ(drawnCells(control(overview, overviewYearRowId(overviewTotalRow))).back().text,
                  "7920.84")
            << "no room for DM before every amount";
        EXPECT_EQ(yearRow(overview, overviewTotalRow).back(), "DM 7920.84")
            << "a screen reader hears it";
        headless::click(control(overview, overviewMonthButtonId(1)));
        std::vector<int> monthRows;
        for (int row = 0; row < overviewDetailRowCount; ++row)
            monthRows.push_back(overviewDetailRowId(row));
        for (int rank = 0; rank < 5; ++rank)
            monthRows.push_back(overviewDearestRowId(rank));
        expectApart(overview, monthRows, overviewgeometry::detailRight);
    });
}

TEST(OverviewWindow, AnEmptyListShowsZerosAndOffersNoYear) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, {}));
        EXPECT_EQ(text(overview, overviewYearTextId), "Keine Gespräche"_cp1252);
        EXPECT_FALSE(control(overview, overviewPreviousYearButtonId).enabled());
        EXPECT_FALSE(control(overview, overviewNextYearButtonId).enabled());
        EXPECT_EQ(yearRow(overview, overviewTotalRow), zeroYearRow);
        EXPECT_EQ(text(overview, overviewMonthTitleId),
                  "Die Liste enthält noch keine Gespräche."_cp1252);
        headless::pressKey(overview, headless::keyPageUp);
        EXPECT_EQ(text(overview, overviewYearTextId), "Keine Gespräche"_cp1252);
        headless::click(control(overview, overviewCopyButtonId));
        const std::string copied = headless::clipboardText();
        EXPECT_TRUE(copied.starts_with("Keine Gespräche\tGespräche\t"_cp1252)) << copied;
        EXPECT_TRUE(copied.ends_with("\r\nDie Liste enthält noch keine Gespräche.\r\n"_cp1252))
            << "what the window shows, no month of a year 0";
    });
}

// The overview opens right of the meter and closes by its close box as the list window does.
TEST(OverviewWindow, HasACloseBoxAndOpensBesideTheMeter) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& list = openList(meter, fourYears());
        OverviewWindow& overview = openOverview(list);
        EXPECT_TRUE(hasStyle(overview.attributes().style, toolkit::Style::SystemMenu));
        const toolkit::WindowAttributes& place = meter.window.attributes();
        EXPECT_GE(overview.attributes().x, place.x + place.width) << "the amount stays in view";
        headless::closeFromSystemMenu(overview);
        EXPECT_EQ(ownedWindowOf<OverviewWindow>(list), nullptr);
    });
}

TEST(OverviewWindow, SpeichernShowsTheNewCallInTheOpenOverview) {
    ListDirectory directory;
    const CallListPath list = directory.path(u"liste.csv");
    // Saturday 11 January 1997, Fern, 31 units.
    ListDirectory::write(list, formatHeaderRow() + formatCallRow(fourYears()[2]));
    TestTime now{{9, 0, 0, 0}, {1997, 1, 6, 1}};
    runMeter(now, [&](MeterScene& meter) {
        openListFrom(meter, list);
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        OverviewWindow& overview = openOverview(*callListWindows(meter.window)[0]);
        EXPECT_EQ(yearRow(overview, 0)[2], "31");
        timeCall(meter, now, {{9, 5, 7, 0}, {1997, 1, 6, 1}}, {{9, 12, 40, 0}, {1997, 1, 6, 1}});
        saveCallInto(meter, list);
        EXPECT_TRUE(headless::messageBoxes().empty());
        EXPECT_EQ(yearRow(overview, 0), (Cells{"2", "0:17:33", "37", "DM 4.44", "DM 0.72",
                                               "DM 0.00", "DM 0.00", "DM 3.72"}));
        EXPECT_EQ(dearestRow(overview, 1)[0], "06.01.1997") << "the month detail too";
    });
}

// Opened on an empty list, the overview goes to the month of the first call saved into it.
TEST(OverviewWindow, AfterAnEmptyListTheDetailShowsTheMonthOfTheFirstCall) {
    ListDirectory directory;
    const CallListPath list = directory.path(u"liste.csv");
    ListDirectory::write(list, formatHeaderRow());
    TestTime now{{9, 0, 0, 0}, {1997, 1, 6, 1}};
    runMeter(now, [&](MeterScene& meter) {
        openListFrom(meter, list);
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        OverviewWindow& overview = openOverview(*callListWindows(meter.window)[0]);
        EXPECT_EQ(text(overview, overviewYearTextId), "Keine Gespräche"_cp1252);
        timeCall(meter, now, {{9, 5, 7, 0}, {1997, 1, 6, 1}}, {{9, 12, 40, 0}, {1997, 1, 6, 1}});
        saveCallInto(meter, list);
        EXPECT_EQ(text(overview, overviewYearTextId), "1997");
        EXPECT_EQ(text(overview, overviewMonthTitleId), "Januar 1997");
        EXPECT_EQ(dearestRow(overview, 0)[0], "06.01.1997");
    });
}

// The meter's help file in an empty current directory of the test's own.
class OverviewHelp : public InDirectoryOfItsOwn {
protected:
    void SetUp() override { enter("overview-help", true); }
};

TEST_F(OverviewHelp, F1OpensTheTopicUebersicht) {
    runMeter({}, [](MeterScene& meter) {
        OverviewWindow& overview = openOverview(openList(meter, fourYears()));
        EXPECT_TRUE(headless::pressKey(overview, headless::keyF1));
        const std::vector<toolkit::Window*> viewers = toolkit::help::viewersOf(overview);
        ASSERT_EQ(viewers.size(), 1u);
        auto* topic = dynamic_cast<toolkit::help::HelpTopicWindow*>(viewers[0]);
        ASSERT_NE(topic, nullptr) << "the topic itself, not the index";
        std::vector<std::string> texts = paintedTexts(*topic);
        EXPECT_EQ(texts.at(0), "Übersicht"_cp1252);
        EXPECT_TRUE(headless::messageBoxes().empty());
    });
}

} // namespace
