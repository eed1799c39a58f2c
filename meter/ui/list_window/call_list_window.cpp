#include "meter/ui/list_window/call_list_window.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/ui/common/meter_window_class.h"
#include "meter/ui/list_window/call_list_lines.h"
#include "meter/ui/overview_window/overview_window.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<int, callListColumnCount> columnLeft = {10, 190, 370, 440, 510, 590, 665};
constexpr int headingTop = 10;
constexpr int firstLineTop = 35;
constexpr int lineHeight = 18;
constexpr int totalsTop = firstLineTop + CallListWindow::linesPerPage * lineHeight + 12;
constexpr int pageTop = totalsTop + 22;
constexpr int buttonTop = pageTop + 30;

// A drawn line's object spans the client area, one line of the system font high.
constexpr int lineObjectWidth = 750;
constexpr int lineObjectHeight = 16;
constexpr int firstLineObjectId = 910;

// The name of a line of columns: its texts, a blank between two of them.
std::string lineName(const CallListLine& line) {
    std::string name;
    for (const std::string& text : line) {
        if (!name.empty() && !text.empty())
            name += ' ';
        name += text;
    }
    return name;
}

void drawLine(toolkit::Surface& surface, int y, const CallListLine& line) {
    for (std::size_t column = 0; column < line.size(); ++column)
        surface.textOut(columnLeft[column], y, line[column]);
}

} // namespace

std::vector<CallListWindow*> callListWindowsShowing(const toolkit::Window& owner,
                                                    const CallListPath& path) {
    std::vector<CallListWindow*> showing;
    for (toolkit::Window* owned : owner.ownedWindows())
        if (auto* window = dynamic_cast<CallListWindow*>(owned);
            window && sameListPath(window->path(), path))
            showing.push_back(window);
    return showing;
}

CallListWindow::CallListWindow(toolkit::Window* parent, std::string title, CallListPath path,
                               std::vector<CallRecord> calls)
    : Window(parent, std::move(title)),
      previousButton_(this, callListPreviousButtonId, "< Zurück"_cp1252,
                      toolkit::Rect{10, buttonTop, 100, 25}),
      nextButton_(this, callListNextButtonId, "Weiter >", toolkit::Rect{120, buttonTop, 100, 25}),
      overviewButton_(this, callListOverviewButtonId, "Ü&bersicht"_cp1252,
                      toolkit::Rect{230, buttonTop, 100, 25}),
      closeButton_(this, callListCloseButtonId, "Schließen"_cp1252,
                   toolkit::Rect{640, buttonTop, 100, 25}, toolkit::ButtonKind::Default),
      path_(std::move(path)), calls_(std::move(calls)), totals_(totalsOf(calls_)),
      pages_(linesPerPage, calls_.size()) {
    toolkit::WindowAttributes& window = attributes();
    // The close box and the system menu, as on every window that people close.
    window.style = toolkit::ownedWindowStyle | toolkit::Style::SystemMenu;
    window.x = 120;
    window.y = 60;
    window.width = 770;
    window.height = buttonTop + 25 + 45;
    disableAutoCreate();
    std::vector<int> tops = {headingTop};
    for (std::size_t row = 0; row < linesPerPage; ++row)
        tops.push_back(firstLineTop + static_cast<int>(row) * lineHeight);
    tops.push_back(totalsTop);
    tops.push_back(pageTop);
    int id = firstLineObjectId;
    for (int top : tops)
        lineObjects_.push_back(std::make_unique<toolkit::AccessibleText>(
            this, id++, "", toolkit::Rect{columnLeft[0], top, lineObjectWidth, lineObjectHeight}));
}

void CallListWindow::showCalls(std::vector<CallRecord> calls) {
    calls_ = std::move(calls);
    totals_ = totalsOf(calls_);
    pages_.setLineCount(calls_.size());
    showPage(pages_.lastPage());
    if (OverviewWindow* overview = ownedWindowOf<OverviewWindow>(*this))
        overview->showCalls(calls_);
}

void CallListWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

void CallListWindow::setUpHook() {
    Window::setUpHook();
    showPage(pages_.lastPage());
}

void CallListWindow::paintHook(toolkit::Surface& surface) {
    drawLine(surface, headingTop, callListHeadings());
    if (calls_.empty())
        surface.textOut(columnLeft[0], firstLineTop, callListEmptyLine());
    const toolkit::PageRange shown = pages_.lines();
    for (std::size_t row = 0; row < shown.count; ++row)
        drawLine(surface, firstLineTop + static_cast<int>(row) * lineHeight,
                 callListLine(calls_[shown.first + row]));
    surface.textOut(columnLeft[0], totalsTop, callListTotalsLine(totals_));
    surface.textOut(columnLeft[0], pageTop, callListPageLine(page() + 1, pageCount()));
}

void CallListWindow::onControl(int controlId, toolkit::Notification notification) {
    if (notification != toolkit::Notification::Clicked)
        return Window::onControl(controlId, notification);
    switch (controlId) {
    case callListPreviousButtonId:
        return showPage(pages_.previousPage());
    case callListNextButtonId:
        return showPage(pages_.nextPage());
    case callListOverviewButtonId:
        return openOverview();
    case callListCloseButtonId:
        return close();
    default:
        return Window::onControl(controlId, notification);
    }
}

bool CallListWindow::onKey(int virtualKey) {
    switch (virtualKey) {
    case toolkit::keys::keyHome:
        showPage(0);
        return true;
    case toolkit::keys::keyEnd:
        showPage(pages_.lastPage());
        return true;
    case toolkit::keys::keyPageUp:
        showPage(pages_.previousPage());
        return true;
    case toolkit::keys::keyPageDown:
        showPage(pages_.nextPage());
        return true;
    default:
        return false;
    }
}

void CallListWindow::onEscape() {
    close();
}

// One overview per list window: a second "Übersicht" brings the open one to the front.
void CallListWindow::openOverview() {
    if (OverviewWindow* open = ownedWindowOf<OverviewWindow>(*this))
        return open->show(toolkit::ShowMode::Normal);
    std::string title = joinText({"Übersicht - "_cp1252, displayFileName(path_)});
    toolkit::makeAppear(std::make_unique<OverviewWindow>(this, std::move(title), calls_));
}

void CallListWindow::showPage(std::size_t page) {
    pages_.turnTo(page);
    previousButton_.setEnabled(pages_.hasPreviousPage());
    nextButton_.setEnabled(pages_.hasNextPage());
    invalidate();
    nameLines();
}

void CallListWindow::nameLines() {
    std::size_t object = 0;
    lineObjects_[object++]->setName(lineName(callListHeadings()));
    const toolkit::PageRange shown = pages_.lines();
    for (std::size_t row = 0; row < linesPerPage; ++row) {
        std::string name;
        if (row < shown.count)
            name = lineName(callListLine(calls_[shown.first + row]));
        else if (row == 0 && calls_.empty())
            name = callListEmptyLine();
        lineObjects_[object++]->setName(name);
    }
    lineObjects_[object++]->setName(callListTotalsLine(totals_));
    lineObjects_[object]->setName(callListPageLine(page() + 1, pageCount()));
}
