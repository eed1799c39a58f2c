#include "meter/ui/overview_window/overview_window.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"
#include "meter/overview/column_fit.h"
#include "meter/overview/overview_texts.h"
#include "meter/ui/common/clipboard_copy.h"
#include "meter/ui/common/meter_help.h"
#include "meter/ui/common/meter_window_class.h"
#include "meter/ui/overview_window/overview_geometry.h"
#include "toolkit/help.h"

#include <algorithm>
#include <utility>

using namespace overviewgeometry;

namespace {

constexpr std::string_view messageCaption = "Plaudrix 1997";

// The latest month of the year that holds a call; December for a year without calls.
int latestMonthWithCalls(const YearSums& year) {
    for (int month = monthsPerYear; month >= 1; --month)
        if (year.months[month - 1u].all.calls > 0)
            return month;
    return monthsPerYear;
}

} // namespace

void OverviewWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

// The figures are set before the controls are made, so that each is made with its text; the
// year's buttons can be switched once they exist.
void OverviewWindow::setUpHook() {
    takeNewestYear();
    showYearContents();
    Window::setUpHook();
    showYearButtons();
}

// The year and the month chosen stay while the year still holds calls; otherwise the overview
// goes on to the newest month with calls, as when it opens.
void OverviewWindow::showCalls(std::vector<CallRecord> calls) {
    overview_ = CallOverview(std::move(calls));
    if (overview_.hasCallsIn(year_)) {
        showYear(year_);
    } else {
        takeNewestYear();
        showYearButtons();
        showYearContents();
    }
    if (bill_)
        showBillFigures();
}

void OverviewWindow::paintHook(toolkit::Surface& surface) {
    drawChart(surface, chart_, chartLabels_);
}

void OverviewWindow::onControl(int controlId, toolkit::Notification notification) {
    if (notification != toolkit::Notification::Clicked)
        return Window::onControl(controlId, notification);
    if (controlId > overviewMonthButtonId(0) && controlId <= overviewMonthButtonId(monthsPerYear))
        return showMonth(controlId - overviewMonthButtonId(0));
    switch (controlId) {
    case overviewPreviousYearButtonId:
        return showPreviousYear();
    case overviewNextYearButtonId:
        return showNextYear();
    case overviewCheckBillButtonId:
        return checkBill();
    case overviewCopyButtonId:
        return copyToClipboard();
    case overviewCloseButtonId:
        return close();
    default:
        return Window::onControl(controlId, notification);
    }
}

bool OverviewWindow::onKey(int virtualKey) {
    switch (virtualKey) {
    case toolkit::keys::keyPageUp:
        showPreviousYear();
        return true;
    case toolkit::keys::keyPageDown:
        showNextYear();
        return true;
    case toolkit::keys::keyF1:
        toolkit::showHelpTopic(*this, meterHelpFileName, "Übersicht"_cp1252);
        return true;
    default:
        break;
    }
    // Ctrl+C in an edit copies the edit's own text, as everywhere.
    if (isCopyKey(virtualKey) && !editHasFocus()) {
        copyToClipboard();
        return true;
    }
    return false;
}

void OverviewWindow::onEscape() {
    close();
}

void OverviewWindow::showPreviousYear() {
    if (const std::optional<std::uint16_t> year = overview_.yearWithCallsBefore(year_))
        showYear(*year);
}

void OverviewWindow::showNextYear() {
    if (const std::optional<std::uint16_t> year = overview_.yearWithCallsAfter(year_))
        showYear(*year);
}

// The year of the newest call and its latest month with calls.
void OverviewWindow::takeNewestYear() {
    const std::optional<YearSpan> span = overview_.span();
    year_ = span ? span->last : 0;
    yearSums_ = overview_.year(year_);
    month_ = latestMonthWithCalls(yearSums_);
}

void OverviewWindow::showYear(std::uint16_t year) {
    year_ = year;
    yearSums_ = overview_.year(year);
    showYearButtons();
    showYearContents();
}

void OverviewWindow::showYearContents() {
    yearText_->setCaption(yearTitle(overview_, year_));
    showYearFigures();
    layOutChart();
    invalidate({chartBox.x, chartBox.y, chartBox.width, chartBox.height});
    showMonth(month_);
}

// The chart leaves room for its widest axis text and writes each bar's amount in a form
// that stands free, both measured as the window draws them.
void OverviewWindow::layOutChart() {
    chart_ = layoutChart(yearSums_, chartBox, 1.0);
    drawNow([&](toolkit::Surface& surface) {
        const int axisWidth = widestAxisLabel(chartLabels(chart_), chart_.tickCount, surface);
        chart_ = layoutChart(yearSums_, chartBox, 1.0, axisWidth);
        chartLabels_ = chartLabels(chart_);
        fitChartLabels(chartLabels_, chart_, chartBox, surface);
    });
}

void OverviewWindow::showYearButtons() {
    previousYearButton_->setEnabled(overview_.yearWithCallsBefore(year_).has_value());
    nextYearButton_->setEnabled(overview_.yearWithCallsAfter(year_).has_value());
}

void OverviewWindow::showYearFigures() {
    for (int row = 0; row <= overviewTotalRow; ++row) {
        const bool total = row == overviewTotalRow;
        const MonthSums& sums =
            total ? yearSums_.total : yearSums_.months[static_cast<std::size_t>(row)];
        std::vector<std::string> cells = {total ? std::string("Summe")
                                                : std::string(monthName(row + 1))};
        for (std::string& text : screenSumTexts(sums.all))
            cells.push_back(std::move(text));
        for (const CallSums& area : sums.byArea)
            cells.push_back(screenAmountText(area.pfennig));
        yearTable_[static_cast<std::size_t>(row) + 1]->setCells(cells);
    }
    fitYearTable();
}

// Sizes the columns of a table's rows for their widest texts; where the table is too narrow
// for them all the same, its amounts go without their "DM ".
// `designed` holds the columns' left edges in the window, `end` the table's right edge.
void OverviewWindow::fitTable(std::span<FigureRow* const> rows, const std::vector<int>& designed,
                              int end, int firstColumnWidth) {
    drawNow([&](toolkit::Surface& surface) {
        for (const bool bare : {false, true}) {
            std::vector<int> widest(designed.size(), 0);
            widest[0] = firstColumnWidth;
            for (const FigureRow* row : rows) {
                const std::vector<int> widths = row->drawnCellWidths(surface, bare);
                const std::size_t offset = designed.size() - widths.size();
                for (std::size_t i = 0; i < widths.size(); ++i)
                    widest[offset + i] = std::max(widest[offset + i], widths[i]);
            }
            const std::vector<int> lefts = fitColumns(designed, widest, columnGap, end);
            if (!bare && !columnsFit(lefts, widest, columnGap, end))
                continue;
            for (FigureRow* row : rows) {
                const std::size_t offset = designed.size() - row->columns().size();
                std::vector<int> columns;
                for (std::size_t i = offset; i < lefts.size(); ++i)
                    columns.push_back(lefts[i] - row->attributes().x);
                row->setColumns(std::move(columns), bare);
            }
            return;
        }
    });
}

void OverviewWindow::fitYearTable() {
    std::vector<int> designed = {monthColumnLeft};
    designed.insert(designed.end(), yearColumnLeft.begin(), yearColumnLeft.end() - 1);
    // The months' buttons keep the first column at least as wide as they are.
    fitTable(yearTable_, designed, yearColumnLeft.back(),
             yearColumnLeft[0] - monthColumnLeft - columnGap);
}

void OverviewWindow::fitMonthTables() {
    const auto inWindow = [](const std::vector<int>& columns) {
        std::vector<int> lefts;
        for (int column : columns)
            lefts.push_back(detailLeft + column);
        return lefts;
    };
    fitTable(detailTable_, inWindow(detailColumns), detailRight, 0);
    fitTable(dearestRows_, inWindow(dearestColumns), detailRight, 0);
}

void OverviewWindow::showMonth(int month) {
    month_ = month;
    monthDetail_ = overview_.monthDetail(year_, month_);
    showMonthFigures();
}

void OverviewWindow::showMonthFigures() {
    monthTitle_->setCaption(monthTitle(overview_, year_, month_));
    for (int row = 0; row < overviewDetailRowCount; ++row) {
        const CallSums& sums =
            row < areaCount ? monthDetail_.sums.byArea[static_cast<std::size_t>(row)]
            : row < areaCount + dayTypeCount
                ? monthDetail_.byDayType[static_cast<std::size_t>(row - areaCount)]
                : monthDetail_.byBand[static_cast<std::size_t>(row - areaCount - dayTypeCount)];
        std::vector<std::string> cells = {detailRowLabel(row)};
        for (std::string& text : screenSumTexts(sums))
            cells.push_back(std::move(text));
        detailRows_[static_cast<std::size_t>(row)]->setCells(cells);
    }
    for (std::size_t rank = 0; rank < expensiveCallCount; ++rank) {
        std::vector<std::string> cells(overviewDearestCellCount);
        if (rank < monthDetail_.expensiveCount) {
            const CallRecord& call = monthDetail_.mostExpensive[rank];
            cells = {formatListDate(call.startDate), formatListClock(call.startClock),
                     durationText(call.durationSeconds), std::string(areaName(call.area)),
                     screenAmountText(call.amountPfennig)};
        }
        dearestRows_[rank]->setCells(cells);
    }
    fitMonthTables();
}

void OverviewWindow::checkBill() {
    std::variant<BillEntry, std::string> entry =
        readBillEntry(firstDayEdit_->text(), lastDayEdit_->text(), unitsEdit_->text());
    if (const std::string* problem = std::get_if<std::string>(&entry)) {
        bill_.reset();
        clearBillFigures();
        toolkit::messageBox(*this, *problem, messageCaption);
        return;
    }
    bill_ = *std::get_if<BillEntry>(&entry);
    showBillFigures();
}

void OverviewWindow::showBillFigures() {
    const BillComparison comparison = overview_.compareBill(bill_->period, bill_->billedUnits);
    showBillRows(countText(comparison.listed.calls), countText(comparison.listed.units),
                 signedCountText(comparison.differenceUnits),
                 signedScreenAmountText(comparison.differencePfennig));
    verdictText_->setCaption(billVerdict(comparison));
}

void OverviewWindow::clearBillFigures() {
    showBillRows("", "", "", "");
    verdictText_->setCaption("");
}

void OverviewWindow::showBillRows(std::string calls, std::string units, std::string difference,
                                  std::string amount) {
    listedCallsRow_->setCells({"Gespräche laut Liste:"_cp1252, std::move(calls)});
    listedUnitsRow_->setCells({"Einheiten laut Liste:", std::move(units)});
    differenceRow_->setCells({"Unterschied:", std::move(difference), std::move(amount)});
}

void OverviewWindow::copyToClipboard() {
    const MonthDetail* month = overview_.span() ? &monthDetail_ : nullptr;
    copyToClipboardOrSayBusy(*this, overviewClipboardText(overview_, yearSums_, month));
}

bool OverviewWindow::editHasFocus() const {
    return firstDayEdit_->hasFocus() || lastDayEdit_->hasFocus() || unitsEdit_->hasFocus();
}
