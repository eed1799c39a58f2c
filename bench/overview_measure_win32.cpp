// The overview of the largest call list in the real Win32 backend, under Wine or on Windows:
// how long the window takes to be ready (made, every figure set as a control text, painted
// once), how long going to another year takes (figures set, chart painted again) and how long
// the whole window takes to paint again, as when it is uncovered. Prints medians.
#include "bench/largest_call_list.h"
#include "meter/ui/overview_window.h"
#include "toolkit/win32/handle.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter;
}

void handleWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    constexpr int runs = 9;
    constexpr int repaints = 30;
    const std::vector<CallRecord> calls = largestlist::calls();
    toolkit::Window* owner =
        toolkit::makeAppear(std::make_unique<toolkit::Window>(nullptr, "Liste"));
    if (!owner)
        return 1;
    std::vector<double> ready;
    std::vector<double> repaint;
    std::vector<double> making;
    std::vector<double> yearChange;
    for (int run = 0; run < runs; ++run) {
        const LARGE_INTEGER start = now();
        OverviewWindow* window = toolkit::makeAppear(
            std::make_unique<OverviewWindow>(owner, "Übersicht - liste.csv", calls));
        if (!window)
            return 1;
        const LARGE_INTEGER made = now();
        HWND handle = toolkit::win32::handleOf(*window);
        UpdateWindow(handle);
        ready.push_back(milliseconds(start, now()));
        making.push_back(milliseconds(start, made));
        handleWaitingMessages();
        HWND previous = GetDlgItem(handle, overviewPreviousYearButtonId);
        HWND next = GetDlgItem(handle, overviewNextYearButtonId);
        for (int i = 0; i < repaints; ++i) {
            const LARGE_INTEGER before = now();
            SendMessageW(i % 2 == 0 ? previous : next, BM_CLICK, 0, 0);
            UpdateWindow(handle);
            GdiFlush();
            yearChange.push_back(milliseconds(before, now()));
        }
        for (int i = 0; i < repaints; ++i) {
            const LARGE_INTEGER before = now();
            RedrawWindow(handle, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            GdiFlush();
            repaint.push_back(milliseconds(before, now()));
        }
        window->close();
        handleWaitingMessages();
    }
    std::printf("calls in the list: %zu\n", calls.size());
    std::printf("overview ready (made, figures set, painted once): median %.1f ms of %d runs\n",
                median(ready), runs);
    std::printf("  of which made and shown, before the first paint: median %.1f ms\n",
                median(making));
    std::printf("another year (its figures set, the chart painted again): median %.2f ms of %zu\n",
                median(yearChange), yearChange.size());
    std::printf("the whole window painted again, every control too: median %.2f ms of %zu\n",
                median(repaint), repaint.size());
    owner->close();
    return 0;
}
