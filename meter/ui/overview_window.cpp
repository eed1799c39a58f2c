#include "meter/ui/overview_window.h"

#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"
#include "meter/ui/meter_help.h"
#include "meter/ui/meter_window_class.h"
#include "text/cp1252_literal.h"
#include "toolkit/help.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view messageCaption = "Plaudrix 1997";

// The year table, left: the year's buttons, then the months in a frame, the chart below.
constexpr int yearRowTop = 8;
constexpr int frameTop = 36;
constexpr int tableHeadingTop = 52;
constexpr int firstRowTop = 72;
constexpr int rowHeight = 19;
constexpr int totalRowTop = firstRowTop + overviewTotalRow * rowHeight + 4;
constexpr int frameHeight = totalRowTop + rowHeight + 6 - frameTop;
constexpr int monthColumnLeft = 12;
constexpr int monthButtonWidth = 82;
constexpr std::array<int, overviewYearColumnCount + 1> yearColumnLeft = {97,  145, 220, 292, 362,
                                                                         432, 508, 588, 660};
constexpr int frameWidth = yearColumnLeft.back() + 4;
constexpr ChartBox chartBox{10, frameTop + frameHeight + 8, frameWidth - 10, 292};
constexpr int bottomButtonTop = chartBox.y + chartBox.height + 10;

// The month detail and the bill check, right.
constexpr int detailLeft = frameWidth + 12;
constexpr int detailRight = 1014;
constexpr int detailWidth = detailRight - detailLeft;
constexpr int detailLabelWidth = 92;
constexpr std::array<int, overviewDetailColumnCount + 1> detailColumnLeft = {
    detailLeft + detailLabelWidth, detailLeft + 132, detailLeft + 204, detailLeft + 264,
    detailRight};
constexpr int detailHeadingTop = 34;
constexpr int detailRowHeight = 18;
// The top of each part of the detail: its heading row, then its rows.
constexpr std::array<int, 3> detailPartTop = {detailHeadingTop, detailHeadingTop + 96,
                                              detailHeadingTop + 154};
constexpr std::array<int, 3> detailPartFirstRow = {0, 4, 6};
constexpr int dearestTop = detailPartTop[2] + 8 * detailRowHeight + 6;
constexpr std::array<int, overviewDearestColumnCount + 1> dearestColumnLeft = {
    detailLeft,       detailLeft + 82,  detailLeft + 150,
    detailLeft + 210, detailLeft + 288, detailRight + 4};
constexpr int billFrameTop = dearestTop + 6 * detailRowHeight + 10;
constexpr int billEditLeft = detailLeft + 120;
constexpr int billEditWidth = 92;
constexpr int billValueLeft = detailLeft + 180;

constexpr int windowWidth = detailRight + 10;
constexpr int windowHeight = bottomButtonTop + 25 + 40;

std::vector<OverviewWindow*>& overviewWindows() {
    static std::vector<OverviewWindow*> windows;
    return windows;
}

// The width of a column: up to the next column's left edge, less a gap.
template <std::size_t N> int widthOf(const std::array<int, N>& lefts, std::size_t column) {
    return lefts.at(column + 1) - lefts.at(column) - 4;
}

// The latest month of the year that holds a call; December for a year without calls.
int latestMonthWithCalls(const YearSums& year) {
    // Counting down makes the first hit the latest month: with calls in January and March the
    // result is 3. The array starts at 0, hence month - 1.
    for (int month = monthsPerYear; month >= 1; --month)
        if (year.months[month - 1u].all.calls > 0)
            return month;
    return monthsPerYear;
}

} // namespace

OverviewWindow* overviewOwnedBy(const toolkit::Window& owner) {
    for (OverviewWindow* window : overviewWindows())
        if (window->parent() == &owner && window->exists())
            return window;
    return nullptr;
}

OverviewWindow::OverviewWindow(toolkit::Window* owner, std::string title,
                               std::vector<CallRecord> calls)
    : Window(owner, std::move(title)), overview_(std::move(calls)) {
    previousYearButton_ = &addButton(overviewPreviousYearButtonId, "< Vorjahr", 10, yearRowTop, 95);
    addText(overviewYearTextId, "", 115, yearRowTop + 4, 160);
    nextYearButton_ = &addButton(overviewNextYearButtonId, "Folgejahr >", 280, yearRowTop, 95);
    makeYearTable();
    makeMonthDetail();
    makeBillCheck();
    addButton(overviewCopyButtonId, "&Kopieren", 10, bottomButtonTop, 100);
    addButton(overviewCloseButtonId, "Schließen"_cp1252, frameWidth - 100, bottomButtonTop, 100);
    toolkit::WindowAttributes& window = attributes();
    // Shown once every control is made: a window made visible would show each as it comes.
    window.style = toolkit::Style::Caption | toolkit::Style::Border;
    window.x = 0;
    window.y = 0;
    window.width = windowWidth;
    window.height = windowHeight;
    disableAutoCreate();
    overviewWindows().push_back(this);
}

OverviewWindow::~OverviewWindow() {
    std::erase(overviewWindows(), this);
}

toolkit::StaticText& OverviewWindow::addText(int id, std::string caption, int x, int y, int width) {
    // A text that no one reads by its identifier gets one of its own all the same.
    const int ownId = id != 0 ? id : nextLabelId_++;
    auto text =
        std::make_unique<toolkit::StaticText>(this, ownId, std::move(caption), x, y, width, 18);
    toolkit::StaticText& made = *text;
    controls_.push_back(std::move(text));
    return made;
}

toolkit::PushButton& OverviewWindow::addButton(int id, std::string caption, int x, int y, int width,
                                               toolkit::ButtonKind kind) {
    auto button =
        std::make_unique<toolkit::PushButton>(this, id, std::move(caption), x, y, width, 24, kind);
    toolkit::PushButton& made = *button;
    controls_.push_back(std::move(button));
    return made;
}

toolkit::Edit& OverviewWindow::addEdit(int id, int x, int y, int width) {
    auto edit = std::make_unique<toolkit::Edit>(this, id, "", x, y, width, 22, 10);
    toolkit::Edit& made = *edit;
    controls_.push_back(std::move(edit));
    return made;
}

void OverviewWindow::makeYearTable() {
    const char* headings[] = {"Anzahl", "Dauer",     "Einheiten",  "DM",
                              "City",   "Region 50", "Region 200", "Fern"};
    auto frame = std::make_unique<toolkit::GroupBox>(this, overviewMonthFrameId, "Monate", 4,
                                                     frameTop, frameWidth, frameHeight);
    controls_.push_back(std::move(frame));
    addText(0, "Monat", monthColumnLeft, tableHeadingTop, 80);
    for (std::size_t column = 0; column < overviewYearColumnCount; ++column)
        addText(0, headings[column], yearColumnLeft[column], tableHeadingTop,
                widthOf(yearColumnLeft, column));
    for (int row = 0; row <= overviewTotalRow; ++row) {
        const int top = row == overviewTotalRow ? totalRowTop : firstRowTop + row * rowHeight;
        if (row == overviewTotalRow)
            addText(0, "Summe", monthColumnLeft, top, 80);
        else
            controls_.push_back(std::make_unique<toolkit::PushButton>(
                this, overviewMonthButtonId(row + 1), std::string(monthName(row + 1)),
                monthColumnLeft, top - 1, monthButtonWidth, rowHeight));
        for (std::size_t column = 0; column < overviewYearColumnCount; ++column)
            addText(overviewYearCellId(row, static_cast<int>(column)), "", yearColumnLeft[column],
                    top, widthOf(yearColumnLeft, column));
    }
}

void OverviewWindow::makeMonthDetail() {
    const char* partHeadings[] = {"Bereich", "Tagesart", "Beginn"};
    const char* columnHeadings[] = {"Anz.", "Dauer", "Einh.", "DM"};
    addText(overviewMonthTitleId, "", detailLeft, yearRowTop + 4, detailWidth);
    for (std::size_t part = 0; part < detailPartTop.size(); ++part) {
        addText(0, partHeadings[part], detailLeft, detailPartTop[part], detailLabelWidth - 4);
        for (std::size_t column = 0; column < overviewDetailColumnCount; ++column)
            addText(0, columnHeadings[column], detailColumnLeft[column], detailPartTop[part],
                    widthOf(detailColumnLeft, column));
        const int firstRow = detailPartFirstRow[part];
        const int lastRow =
            part + 1 < detailPartTop.size() ? detailPartFirstRow[part + 1] : overviewDetailRowCount;
        for (int row = firstRow; row < lastRow; ++row) {
            const int top = detailPartTop[part] + (row - firstRow + 1) * detailRowHeight;
            std::string label = row < 4   ? std::string(areaName(static_cast<TariffArea>(row + 1)))
                                : row < 6 ? std::string(dayTypeLabel(row - 4))
                                          : bandLabel(row - 5);
            addText(0, std::move(label), detailLeft, top, detailLabelWidth - 4);
            for (std::size_t column = 0; column < overviewDetailColumnCount; ++column)
                addText(overviewDetailCellId(row, static_cast<int>(column)), "",
                        detailColumnLeft[column], top, widthOf(detailColumnLeft, column));
        }
    }
    addText(0, "Die teuersten Gespräche"_cp1252, detailLeft, dearestTop, detailWidth);
    for (int rank = 0; rank < static_cast<int>(expensiveCallCount); ++rank)
        for (std::size_t column = 0; column < overviewDearestColumnCount; ++column)
            addText(overviewDearestCellId(rank, static_cast<int>(column)), "",
                    dearestColumnLeft[column], dearestTop + (rank + 1) * detailRowHeight,
                    widthOf(dearestColumnLeft, column));
}

void OverviewWindow::makeBillCheck() {
    controls_.push_back(std::make_unique<toolkit::GroupBox>(
        this, overviewBillFrameId, "Rechnung prüfen"_cp1252, detailLeft - 4, billFrameTop,
        detailWidth + 4, bottomButtonTop + 25 - billFrameTop));
    const int top = billFrameTop + 20;
    addText(0, "Erster Tag:", detailLeft + 6, top + 3, 110);
    firstDayEdit_ = &addEdit(overviewBillFirstDayEditId, billEditLeft, top, billEditWidth);
    addText(0, "Letzter Tag:", detailLeft + 6, top + 29, 110);
    lastDayEdit_ = &addEdit(overviewBillLastDayEditId, billEditLeft, top + 26, billEditWidth);
    addText(0, "Einheiten:", detailLeft + 6, top + 55, 110);
    unitsEdit_ = &addEdit(overviewBillUnitsEditId, billEditLeft, top + 52, billEditWidth);
    addButton(overviewCheckBillButtonId, "&Prüfen"_cp1252, billEditLeft + billEditWidth + 8,
              top + 51, 82, toolkit::ButtonKind::Default);
    const int results = top + 84;
    addText(0, "Gespräche laut Liste:"_cp1252, detailLeft + 6, results, 170);
    addText(overviewListedCallsId, "", billValueLeft, results, 120);
    addText(0, "Einheiten laut Liste:", detailLeft + 6, results + 18, 170);
    addText(overviewListedUnitsId, "", billValueLeft, results + 18, 120);
    addText(0, "Unterschied:", detailLeft + 6, results + 36, 170);
    addText(overviewDifferenceUnitsId, "", billValueLeft, results + 36, 60);
    addText(overviewDifferenceAmountId, "", billValueLeft + 60, results + 36, 90);
    auto verdict = std::make_unique<toolkit::StaticText>(
        this, overviewVerdictId, "", detailLeft + 6, results + 56, detailWidth - 12, 36);
    controls_.push_back(std::move(verdict));
}

void OverviewWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

// The figures are set before the controls are made, so that each is made with its text.
void OverviewWindow::setUpHook() {
    const std::optional<YearSpan> span = overview_.span();
    // Without calls there is no span, and year 0 stands in for the newest year.
    const std::uint16_t newest = span ? span->last : 0;
    // Set before showYear, which ends by showing the detail of month_.
    month_ = latestMonthWithCalls(overview_.year(newest));
    showYear(newest);
    Window::setUpHook();
    // showYear has already run once, but before the controls were made, so the buttons get their
    // enabled state again here.
    showYearButtons();
}

void OverviewWindow::showCalls(std::vector<CallRecord> calls) {
    overview_ = CallOverview(std::move(calls));
    const std::optional<YearSpan> span = overview_.span();
    // A year inside the span is kept even if it has no calls itself: with calls from 1996 to 1999,
    // 1998 stays. Otherwise the newest year is shown, or 0 for an empty list.
    const bool keepYear = span && year_ >= span->first && year_ <= span->last;
    showYear(keepYear ? year_ : span ? span->last : 0);
    // Without an accepted bill there is nothing to compare, and the result rows stay blank.
    if (bill_)
        showBillFigures();
}

void OverviewWindow::paintHook(toolkit::Surface& surface) {
    drawChart(surface, chart_, chartLabels_);
}

void OverviewWindow::onControl(int controlId, toolkit::Notification notification) {
    if (notification != toolkit::Notification::Clicked)
        return Window::onControl(controlId, notification);
    // Month 0 would have the identifier 1100, one below January's, so the test admits 1101 to 1112
    // and the subtraction gives 1 to 12.
    if (controlId > overviewMonthButtonId(0) && controlId <= overviewMonthButtonId(monthsPerYear))
        return showMonth(controlId - overviewMonthButtonId(0));
    switch (controlId) {
    // The two year steps test no bounds themselves; showYearButtons disables the button at either
    // end of the span.
    case overviewPreviousYearButtonId:
        return showYear(static_cast<std::uint16_t>(year_ - 1));
    case overviewNextYearButtonId:
        return showYear(static_cast<std::uint16_t>(year_ + 1));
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
        // A key arrives whether or not the button is enabled, so the button's state serves as the
        // bounds test. The key counts as handled even when the year cannot change.
        if (previousYearButton_->enabled())
            showYear(static_cast<std::uint16_t>(year_ - 1));
        return true;
    case toolkit::keys::keyPageDown:
        if (nextYearButton_->enabled())
            showYear(static_cast<std::uint16_t>(year_ + 1));
        return true;
    case toolkit::keys::keyF1:
        toolkit::showHelpTopic(*this, meterHelpFileName, "Übersicht"_cp1252);
        return true;
    default:
        break;
    }
    // Ctrl+C in an edit copies the edit's own text, as everywhere.
    if (virtualKey == toolkit::keys::letterKey('C') &&
        toolkit::keys::modifierHeld(toolkit::keys::KeyModifier::Control) && !editHasFocus()) {
        copyToClipboard();
        return true;
    }
    return false;
}

void OverviewWindow::onEscape() {
    close();
}

void OverviewWindow::showYear(std::uint16_t year) {
    const std::optional<YearSpan> span = overview_.span();
    year_ = year;
    yearSums_ = overview_.year(year);
    showYearButtons();
    // The span decides here, not the year, because year 0 would otherwise appear as a figure.
    setText(overviewYearTextId, span ? countText(year_) : "Keine Gespräche"_cp1252);
    showYearFigures();
    // The layout needs the new yearSums_, and the labels need the new layout, so this order
    // matters.
    chart_ = layoutChart(yearSums_, chartBox, 1.0);
    chartLabels_ = chartLabels(chart_);
    invalidate({chartBox.x, chartBox.y, chartBox.width, chartBox.height});
    // The month keeps its number but belongs to another year now, so its detail has to be fetched
    // again.
    showMonth(month_);
}

void OverviewWindow::showYearButtons() {
    const std::optional<YearSpan> span = overview_.span();
    // An empty list disables both buttons. The comparisons are strict: in the first year only the
    // way forward can be open.
    previousYearButton_->setEnabled(span && year_ > span->first);
    nextYearButton_->setEnabled(span && year_ < span->last);
}

void OverviewWindow::showYearFigures() {
    for (int row = 0; row <= overviewTotalRow; ++row) {
        const MonthSums& sums = row == overviewTotalRow
                                    ? yearSums_.total
                                    : yearSums_.months[static_cast<std::size_t>(row)];
        const auto texts = sumTexts(sums.all);
        for (std::size_t column = 0; column < texts.size(); ++column)
            setText(overviewYearCellId(row, static_cast<int>(column)), texts[column]);
        for (std::size_t area = 0; area < sums.byArea.size(); ++area)
            setText(overviewYearCellId(row, static_cast<int>(sumColumnCount + area)),
                    amountText(sums.byArea[area].pfennig));
    }
}

void OverviewWindow::showMonth(int month) {
    month_ = month;
    monthDetail_ = overview_.monthDetail(year_, month_);
    showMonthFigures();
}

void OverviewWindow::showMonthFigures() {
    setText(overviewMonthTitleId, overview_.span()
                                      ? joinText({monthName(month_), " ", countText(year_)})
                                      : "Die Liste enthält noch keine Gespräche."_cp1252);
    const auto showRow = [&](int row, const CallSums& sums) {
        const auto texts = sumTexts(sums);
        for (std::size_t column = 0; column < texts.size(); ++column)
            setText(overviewDetailCellId(row, static_cast<int>(column)), texts[column]);
    };
    for (int area = 0; area < areaCount; ++area)
        showRow(area, monthDetail_.sums.byArea[static_cast<std::size_t>(area)]);
    for (int type = 0; type < dayTypeCount; ++type)
        showRow(4 + type, monthDetail_.byDayType[static_cast<std::size_t>(type)]);
    for (int band = 0; band < bandCount; ++band)
        showRow(6 + band, monthDetail_.byBand[static_cast<std::size_t>(band)]);
    for (std::size_t rank = 0; rank < expensiveCallCount; ++rank) {
        std::array<std::string, overviewDearestColumnCount> texts;
        if (rank < monthDetail_.expensiveCount) {
            const CallRecord& call = monthDetail_.mostExpensive[rank];
            texts = {formatListDate(call.startDate), formatListClock(call.startClock),
                     durationText(callDurationSeconds(call)), std::string(areaName(call.area)),
                     amountText(call.amountPfennig)};
        }
        for (std::size_t column = 0; column < texts.size(); ++column)
            setText(overviewDearestCellId(static_cast<int>(rank), static_cast<int>(column)),
                    texts[column]);
    }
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
    bill_ = std::get<BillEntry>(entry);
    showBillFigures();
}

void OverviewWindow::showBillFigures() {
    const BillComparison comparison = overview_.compareBill(bill_->period, bill_->billedUnits);
    setText(overviewListedCallsId, countText(comparison.listed.calls));
    setText(overviewListedUnitsId, countText(comparison.listed.units));
    setText(overviewDifferenceUnitsId, signedCountText(comparison.differenceUnits));
    setText(overviewDifferenceAmountId, "DM " + signedAmountText(comparison.differencePfennig));
    setText(overviewVerdictId, billVerdict(comparison));
}

void OverviewWindow::clearBillFigures() {
    for (int id : {overviewListedCallsId, overviewListedUnitsId, overviewDifferenceUnitsId,
                   overviewDifferenceAmountId, overviewVerdictId})
        setText(id, "");
}

void OverviewWindow::copyToClipboard() {
    // A null month tells the text builder that there is no detail; the year's sums are passed even
    // for an empty list.
    const MonthDetail* month = overview_.span() ? &monthDetail_ : nullptr;
    if (!toolkit::copyTextToClipboard(*this, overviewClipboardText(yearSums_, month)))
        toolkit::messageBox(*this,
                            "Die Zwischenablage ist gerade von einem anderen Programm belegt. "
                            "Bitte versuchen Sie es gleich noch einmal.",
                            messageCaption);
}

void OverviewWindow::setText(int id, const std::string& text) {
    for (const auto& control : controls_)
        if (control->id() == id) {
            control->setCaption(text);
            return;
        }
}

bool OverviewWindow::editHasFocus() const {
    return firstDayEdit_->hasFocus() || lastDayEdit_->hasFocus() || unitsEdit_->hasFocus();
}
