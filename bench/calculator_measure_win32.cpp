// The Tarifrechner in the real Win32 backend, under Wine or on Windows: how long a new grid
// takes to be on the screen once another area is chosen (the 168 prices worked out, the row
// objects named, the words set and the window painted again), for the longest call in every
// area in turn. Prints the median and the slowest.
#include "bench/win32_timing.h"
#include "meter/ui/calculator_window/calculator_controls.h"
#include "meter/ui/calculator_window/calculator_window.h"
#include "toolkit/win32/handle.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <windows.h>

using win32timing::handleWaitingMessages;
using win32timing::milliseconds;
using win32timing::now;

int main() {
    constexpr int changes = 200;
    toolkit::Window* owner =
        toolkit::makeAppear(std::make_unique<toolkit::Window>(nullptr, "Plaudrix 1997"));
    if (!owner)
        return 1;
    CalculatorWindow* window =
        toolkit::makeAppear(std::make_unique<CalculatorWindow>(owner, TariffArea::City));
    if (!window)
        return 1;
    HWND handle = toolkit::win32::handleOf(*window);
    SetWindowTextW(GetDlgItem(handle, calculatorMinutesEditId), L"600");
    UpdateWindow(handle);
    handleWaitingMessages();
    std::vector<double> shown;
    for (int i = 0; i < changes; ++i) {
        HWND box = GetDlgItem(handle, calculatorAreaBoxId((i + 1) % areaCount));
        const LARGE_INTEGER before = now();
        SendMessageW(box, BM_CLICK, 0, 0);
        UpdateWindow(handle);
        GdiFlush();
        shown.push_back(milliseconds(before, now()));
        handleWaitingMessages();
    }
    std::sort(shown.begin(), shown.end());
    std::printf("a new grid shown (another area, 600 minutes): median %.2f ms, slowest %.2f ms "
                "of %d\n",
                shown[shown.size() / 2], shown.back(), changes);
    owner->close();
    return 0;
}
