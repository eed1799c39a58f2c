#include "meter/ui/calculator_window/calculator_window.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calculator/calculator_texts.h"
#include "meter/calllist/call_list_format.h"
#include "meter/ui/calculator_window/calculator_controls.h"
#include "meter/ui/calculator_window/calculator_geometry.h"
#include "meter/ui/common/clipboard_copy.h"
#include "meter/ui/common/meter_help.h"
#include "meter/ui/common/meter_window_class.h"
#include "meter/ui/common/window_places.h"
#include "toolkit/help.h"

#include <utility>

using namespace calculatorgeometry;
using toolkit::Rect;

namespace {

constexpr const char* areaCaptions[areaCount] = {"City", "Region 50", "Region 200", "Fern"};

std::string headingName() {
    std::string name = "Beginn";
    for (int hour = 0; hour < startHourCount; ++hour)
        name += joinText({"\t", formatListNumber(static_cast<unsigned>(hour)), " Uhr"});
    return name;
}

} // namespace

CalculatorWindow::CalculatorWindow(toolkit::Window* owner, TariffArea area)
    : Window(owner, "Tarifrechner"), prices_(weekPrices(area, firstCallMinutes)),
      grid_(gridTexts(prices_)) {
    makeChoices();
    makeGrid();
    makeWords();
    add<toolkit::PushButton>(calculatorCopyButtonId, "&Kopieren",
                             Rect{margin, buttonTop, buttonWidth, buttonHeight});
    add<toolkit::PushButton>(calculatorCloseButtonId, "Schließen"_cp1252,
                             Rect{gridRight - buttonWidth, buttonTop, buttonWidth, buttonHeight});
    areaBoxes_[areaIndex(area)]->setChecked(true);
    toolkit::WindowAttributes& window = attributes();
    window.style = toolkit::Style::Caption | toolkit::Style::Border | toolkit::Style::SystemMenu;
    // Below the meter, so that its amount stays in view.
    window.x = meterWindowPlace.x;
    window.y = meterWindowPlace.y + meterWindowPlace.height + 8;
    window.width = windowWidth;
    window.height = windowHeight;
    disableAutoCreate();
}

template <class C, class... Args> C& CalculatorWindow::add(Args&&... args) {
    return keepControl<C>(controls_, this, std::forward<Args>(args)...);
}

void CalculatorWindow::makeChoices() {
    add<toolkit::StaticText>(calculatorAreaLabelId,
                             "Tarifbereich:", Rect{margin, choiceTop + 2, labelWidth, textHeight});
    for (int i = 0; i < areaCount; ++i)
        areaBoxes_[static_cast<std::size_t>(i)] =
            &add<toolkit::CheckBox>(calculatorAreaBoxId(i), areaCaptions[i],
                                    Rect{areaBoxLeft[i], choiceTop, areaBoxWidth[i], boxHeight});
    add<toolkit::StaticText>(calculatorMinutesLabelId, "Dauer (Minuten):",
                             Rect{margin, minutesTop + 3, labelWidth, textHeight});
    minutesEdit_ = &add<toolkit::Edit>(calculatorMinutesEditId, "10",
                                       Rect{areaBoxLeft[0], minutesTop, 50, editHeight}, 3);
    minutesHint_ = &add<toolkit::StaticText>(
        calculatorMinutesHintId, "", Rect{areaBoxLeft[0] + 60, minutesTop + 3, 400, textHeight});
}

// The objects a screen reader finds on the grid, each where its part is drawn.
void CalculatorWindow::makeGrid() {
    add<toolkit::AccessibleText>(calculatorHeadingId, headingName(),
                                 Rect{gridLeft, headingTop, gridWidth, textHeight});
    for (int row = 0; row < weekDayCount; ++row)
        rows_[static_cast<std::size_t>(row)] = &add<toolkit::AccessibleText>(
            calculatorRowId(row), gridRowName(prices_, row),
            Rect{gridLeft, firstRowTop + row * cellHeight, gridWidth, cellHeight});
    for (int shade = 0; shade < shadeCount; ++shade)
        legend_[static_cast<std::size_t>(shade)] = &add<toolkit::AccessibleText>(
            calculatorLegendId(shade), grid_.legend[static_cast<std::size_t>(shade)],
            Rect{gridLeft + shade * legendEntryWidth, legendTop, legendEntryWidth - 4, cellHeight});
}

void CalculatorWindow::makeWords() {
    cheapestText_ = &add<toolkit::StaticText>(calculatorCheapestTextId, cheapestSentence(prices_),
                                              Rect{margin, cheapestTop, gridWidth, sentenceHeight});
    dearestText_ = &add<toolkit::StaticText>(calculatorDearestTextId, dearestSentence(prices_),
                                             Rect{margin, dearestTop, gridWidth, sentenceHeight});
    add<toolkit::StaticText>(calculatorHolidayNoteId, std::string(holidayNote),
                             Rect{margin, noteTop, gridWidth, textHeight});
}

void CalculatorWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

// The amounts are measured as the window draws them once it exists.
void CalculatorWindow::setUpHook() {
    Window::setUpHook();
    fitAmounts();
}

void CalculatorWindow::fitAmounts() {
    drawNow([&](toolkit::Surface& surface) { fitGridAmounts(grid_, surface); });
}

void CalculatorWindow::paintHook(toolkit::Surface& surface) {
    drawGrid(surface, grid_);
}

void CalculatorWindow::onControl(int controlId, toolkit::Notification notification) {
    if (controlId == calculatorMinutesEditId && notification == toolkit::Notification::Changed)
        return readMinutes();
    if (notification != toolkit::Notification::Clicked)
        return Window::onControl(controlId, notification);
    for (int i = 0; i < areaCount; ++i)
        if (controlId == calculatorAreaBoxId(i))
            return chooseArea(i);
    switch (controlId) {
    case calculatorCopyButtonId:
        return copyToClipboard();
    case calculatorCloseButtonId:
        return close();
    default:
        return Window::onControl(controlId, notification);
    }
}

bool CalculatorWindow::onKey(int virtualKey) {
    if (virtualKey == toolkit::keys::keyF1) {
        toolkit::showHelpTopic(*this, meterHelpFileName, "Tarifrechner");
        return true;
    }
    // Ctrl+C in the edit copies the edit's own text, as everywhere.
    if (isCopyKey(virtualKey) && !minutesEdit_->hasFocus()) {
        copyToClipboard();
        return true;
    }
    return false;
}

void CalculatorWindow::onEscape() {
    close();
}

// The boxes choose one area: the clicked one is checked (again, if it was), the others not.
void CalculatorWindow::chooseArea(int areaIndex) {
    for (int i = 0; i < areaCount; ++i)
        areaBoxes_[static_cast<std::size_t>(i)]->setChecked(i == areaIndex);
    showPrices(areaAt(static_cast<std::size_t>(areaIndex)), prices_.minutes);
}

// A length out of range keeps the grid of the last good one and says what is wanted.
void CalculatorWindow::readMinutes() {
    const std::optional<int> minutes = readCallMinutes(minutesEdit_->text());
    minutesHint_->setCaption(minutes ? "" : "Bitte eine Dauer von 1 bis 600 Minuten eingeben.");
    if (minutes && *minutes != prices_.minutes)
        showPrices(prices_.area, *minutes);
}

void CalculatorWindow::showPrices(TariffArea area, int minutes) {
    prices_ = weekPrices(area, minutes);
    grid_ = gridTexts(prices_);
    fitAmounts();
    for (int row = 0; row < weekDayCount; ++row)
        rows_[static_cast<std::size_t>(row)]->setName(gridRowName(prices_, row));
    for (int shade = 0; shade < shadeCount; ++shade)
        legend_[static_cast<std::size_t>(shade)]->setName(
            grid_.legend[static_cast<std::size_t>(shade)]);
    cheapestText_->setCaption(cheapestSentence(prices_));
    dearestText_->setCaption(dearestSentence(prices_));
    invalidate({gridLeft, headingTop, gridWidth, legendTop + cellHeight - headingTop});
}

void CalculatorWindow::copyToClipboard() {
    copyToClipboardOrSayBusy(*this, calculatorClipboardText(prices_));
}
