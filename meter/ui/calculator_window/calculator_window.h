#pragma once

#include "meter/calculator/week_prices.h"
#include "meter/ui/calculator_window/calculator_grid.h"
#include "meter/ui/common/kept_controls.h"
#include "meter/ui/common/owned_window.h"
#include "toolkit/toolkit.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The window "Tarifrechner" of the menu Extras: what a call of the chosen area and length
// costs when it starts at each full hour of the week, as a grid of seven days by 24 hours,
// shaded from the cheapest to the dearest, with the cheapest and the dearest time in words
// below. Every change of the area or the length shows the new grid at once. "Kopieren" and
// Ctrl+C put the grid on the clipboard, F1 opens the help topic "Tarifrechner", Esc and the
// close box close it. Owned by the meter's window, one per meter.
class CalculatorWindow : public toolkit::Window {
public:
    CalculatorWindow(toolkit::Window* owner, TariffArea area);

    const WeekPrices& prices() const { return prices_; }

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    bool onKey(int virtualKey) override;
    void onEscape() override;

private:
    template <class C, class... Args> C& add(Args&&... args);
    void makeChoices();
    void makeGrid();
    void makeWords();
    void chooseArea(int areaIndex);
    void readMinutes();
    void showPrices(TariffArea area, int minutes);
    void fitAmounts();
    void copyToClipboard();

    WeekPrices prices_;
    GridTexts grid_;
    KeptControls controls_;
    std::array<toolkit::CheckBox*, areaCount> areaBoxes_{};
    toolkit::Edit* minutesEdit_ = nullptr;
    toolkit::StaticText* minutesHint_ = nullptr;
    std::array<toolkit::AccessibleText*, weekDayCount> rows_{};
    std::array<toolkit::AccessibleText*, shadeCount> legend_{};
    toolkit::StaticText* cheapestText_ = nullptr;
    toolkit::StaticText* dearestText_ = nullptr;
};
