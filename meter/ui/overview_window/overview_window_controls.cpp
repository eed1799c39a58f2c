// The controls of the overview window, made in its constructor in the order Tab goes round
// them: the year's buttons, the months, the bill check, Kopieren and Schließen.
#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"
#include "meter/ui/common/window_places.h"
#include "meter/ui/overview_window/overview_geometry.h"
#include "meter/ui/overview_window/overview_window.h"

#include <utility>

using namespace overviewgeometry;
using toolkit::Rect;

namespace {

std::vector<int> yearColumnsFrom(int base, bool withMonth) {
    std::vector<int> columns;
    if (withMonth)
        columns.push_back(monthColumnLeft - base);
    for (std::size_t i = 0; i + 1 < yearColumnLeft.size(); ++i)
        columns.push_back(yearColumnLeft[i] - base);
    return columns;
}

} // namespace

std::string detailRowLabel(int row) {
    if (row < areaCount)
        return std::string(areaName(areaAt(static_cast<std::size_t>(row))));
    if (row < areaCount + dayTypeCount)
        return std::string(dayTypeLabel(row - areaCount));
    return bandLabel(row - areaCount - dayTypeCount + 1);
}

template <class C, class... Args> C& OverviewWindow::add(Args&&... args) {
    return keepControl<C>(controls_, this, std::forward<Args>(args)...);
}

OverviewWindow::OverviewWindow(toolkit::Window* owner, std::string title,
                               std::vector<CallRecord> calls)
    : Window(owner, std::move(title)), overview_(std::move(calls)) {
    previousYearButton_ = &add<toolkit::PushButton>(overviewPreviousYearButtonId, "< Vorjahr",
                                                    Rect{10, yearRowTop, 95, buttonHeight});
    yearText_ = &addText(overviewYearTextId, "", Rect{115, yearRowTop + 4, 160, textHeight});
    nextYearButton_ = &add<toolkit::PushButton>(overviewNextYearButtonId, "Folgejahr >",
                                                Rect{280, yearRowTop, 95, buttonHeight});
    makeYearTable();
    makeMonthDetail();
    makeBillCheck();
    add<toolkit::PushButton>(overviewCopyButtonId, "&Kopieren",
                             Rect{10, bottomButtonTop, 100, buttonHeight});
    add<toolkit::PushButton>(overviewCloseButtonId, "Schließen"_cp1252,
                             Rect{frameWidth - 100, bottomButtonTop, 100, buttonHeight});
    toolkit::WindowAttributes& window = attributes();
    // Shown once every control is made: a window made visible would show each as it comes.
    window.style = toolkit::Style::Caption | toolkit::Style::Border | toolkit::Style::SystemMenu;
    // Right of the meter, so that its running amount stays in view; a screen without room
    // for that takes the window in as far as it must.
    window.x = meterWindowPlace.x + meterWindowPlace.width + windowGap;
    window.y = meterWindowPlace.y;
    window.width = windowWidth;
    window.height = windowHeight;
    disableAutoCreate();
}

toolkit::StaticText& OverviewWindow::addText(int id, std::string caption, Rect place) {
    // A text that no one reads by its identifier gets one of its own all the same.
    const int ownId = id != 0 ? id : nextLabelId_++;
    return add<toolkit::StaticText>(ownId, std::move(caption), place);
}

void OverviewWindow::makeYearTable() {
    add<toolkit::GroupBox>(overviewMonthFrameId, "Monate",
                           Rect{4, frameTop, frameWidth, frameHeight});
    const int tableWidth = frameWidth - monthColumnLeft;
    yearTable_[0] = &add<FigureRow>(overviewYearHeadingId, monthColumnLeft, tableHeadingTop,
                                    tableWidth, yearColumnsFrom(monthColumnLeft, true));
    yearTable_[0]->setCells(
        {"Monat", "Anzahl", "Dauer", "Einheiten", "DM", "City", "Region 50", "Region 200", "Fern"});
    for (int row = 0; row < overviewTotalRow; ++row) {
        const int top = firstRowTop + row * rowHeight;
        add<toolkit::PushButton>(overviewMonthButtonId(row + 1), std::string(monthName(row + 1)),
                                 Rect{monthColumnLeft, top - 1, monthButtonWidth, rowHeight});
        yearTable_[static_cast<std::size_t>(row) + 1] = &add<FigureRow>(
            overviewYearRowId(row), yearColumnLeft[0], top, frameWidth - yearColumnLeft[0],
            yearColumnsFrom(yearColumnLeft[0], false), 1);
    }
    yearTable_.back() =
        &add<FigureRow>(overviewYearRowId(overviewTotalRow), monthColumnLeft, totalRowTop,
                        tableWidth, yearColumnsFrom(monthColumnLeft, true));
}

void OverviewWindow::makeMonthDetail() {
    const char* partHeadings[] = {"Bereich", "Tagesart", "Beginn"};
    monthTitle_ = &addText(overviewMonthTitleId, "",
                           Rect{detailLeft, yearRowTop + 4, detailWidth, textHeight});
    std::size_t made = 0;
    for (std::size_t part = 0; part < detailPartTop.size(); ++part) {
        FigureRow& heading =
            add<FigureRow>(overviewDetailHeadingId(static_cast<int>(part)), detailLeft,
                           detailPartTop[part], detailWidth, detailColumns);
        heading.setCells({partHeadings[part], "Anz.", "Dauer", "Einh.", "DM"});
        detailTable_[made++] = &heading;
        const int firstRow = detailPartFirstRow[part];
        const int lastRow =
            part + 1 < detailPartTop.size() ? detailPartFirstRow[part + 1] : overviewDetailRowCount;
        for (int row = firstRow; row < lastRow; ++row) {
            FigureRow& detailRow =
                add<FigureRow>(overviewDetailRowId(row), detailLeft,
                               detailPartTop[part] + (row - firstRow + 1) * detailRowHeight,
                               detailWidth, detailColumns);
            detailRows_[static_cast<std::size_t>(row)] = &detailRow;
            detailTable_[made++] = &detailRow;
        }
    }
    add<FigureRow>(overviewDearestHeadingId, detailLeft, dearestTop, detailWidth,
                   std::vector<int>{0})
        .setCells({"Die teuersten Gespräche"_cp1252});
    for (int rank = 0; rank < static_cast<int>(expensiveCallCount); ++rank)
        dearestRows_[static_cast<std::size_t>(rank)] =
            &add<FigureRow>(overviewDearestRowId(rank), detailLeft,
                            dearestTop + (rank + 1) * detailRowHeight, detailWidth, dearestColumns);
}

void OverviewWindow::makeBillCheck() {
    add<toolkit::GroupBox>(
        overviewBillFrameId, "Rechnung prüfen"_cp1252,
        Rect{detailLeft - 4, billFrameTop, detailWidth + 4, bottomButtonTop + 25 - billFrameTop});
    const int top = billFrameTop + 20;
    addText(0, "Erster Tag:", Rect{billLabelLeft, top + 3, billLabelWidth, textHeight});
    firstDayEdit_ =
        &add<toolkit::Edit>(overviewBillFirstDayEditId, "",
                            Rect{billEditLeft, top, billEditWidth, editHeight}, dateTextLimit);
    addText(0, "Letzter Tag:", Rect{billLabelLeft, top + 29, billLabelWidth, textHeight});
    lastDayEdit_ =
        &add<toolkit::Edit>(overviewBillLastDayEditId, "",
                            Rect{billEditLeft, top + 26, billEditWidth, editHeight}, dateTextLimit);
    addText(0, "Einheiten:", Rect{billLabelLeft, top + 55, billLabelWidth, textHeight});
    // Room for the largest number of units with its thousands separators, and for one more
    // digit, so that a number too large can be typed and is answered.
    unitsEdit_ = &add<toolkit::Edit>(overviewBillUnitsEditId, "",
                                     Rect{billEditLeft, top + 52, billEditWidth, editHeight}, 14);
    add<toolkit::PushButton>(overviewCheckBillButtonId, "&Prüfen"_cp1252,
                             Rect{billEditLeft + billEditWidth + 8, top + 51, 82, buttonHeight},
                             toolkit::ButtonKind::Default);
    const int results = top + 84;
    const int width = detailWidth - 12;
    listedCallsRow_ = &add<FigureRow>(overviewListedCallsId, billLabelLeft, results, width,
                                      std::vector<int>{0, billValueColumn});
    listedUnitsRow_ = &add<FigureRow>(overviewListedUnitsId, billLabelLeft, results + 18, width,
                                      std::vector<int>{0, billValueColumn});
    differenceRow_ = &add<FigureRow>(overviewDifferenceId, billLabelLeft, results + 36, width,
                                     std::vector<int>{0, billValueColumn, billValueColumn + 60});
    verdictText_ =
        &addText(overviewVerdictId, "", Rect{billLabelLeft, results + 56, width, 2 * textHeight});
    clearBillFigures();
}
