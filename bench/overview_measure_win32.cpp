// The overview of the largest call list in the real Win32 backend, under Wine or on Windows:
// how long the window takes to be ready (made, every figure set as a control text, painted
// once), how long going to another year takes (figures set, chart painted again) and how long
// the whole window takes to paint again, as when it is uncovered; beside it the floor, a bare
// Win32 window with as many static controls. Prints medians and the ratios to the floor.
#include "bench/largest_call_list.h"
#include "bench/win32_timing.h"
#include "meter/ui/overview_window/overview_window.h"
#include "toolkit/win32/handle.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

using win32timing::handleWaitingMessages;
using win32timing::milliseconds;
using win32timing::now;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

BOOL CALLBACK countChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int childCount(HWND window) {
    int count = 0;
    EnumChildWindows(window, countChild, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The floor: a bare Win32 window with as many static controls as the overview has controls,
// made hidden, shown and painted, then painted again whole, measured the same way.
struct Floor {
    std::vector<double> ready;
    std::vector<double> repaint;
};

void measureFloor(int controls, int repaints, Floor& floor) {
    static const wchar_t* className = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        description.lpszClassName = L"OverviewMeasureFloor";
        RegisterClassW(&description);
        return description.lpszClassName;
    }();
    const LARGE_INTEGER start = now();
    HWND window = CreateWindowExW(0, className, L"Boden", WS_CAPTION | WS_BORDER, 0, 0, 1024, 700,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < controls; ++i)
        CreateWindowExW(0, L"Static", L"1234,56", WS_CHILD | WS_VISIBLE | SS_LEFT, i % 12 * 84,
                        i / 12 * 19, 80, 18, window, reinterpret_cast<HMENU>(INT_PTR{100 + i}),
                        GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    floor.ready.push_back(milliseconds(start, now()));
    handleWaitingMessages();
    for (int i = 0; i < repaints; ++i) {
        const LARGE_INTEGER before = now();
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        GdiFlush();
        floor.repaint.push_back(milliseconds(before, now()));
    }
    DestroyWindow(window);
    handleWaitingMessages();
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
    int controls = 0;
    Floor floor;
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
        controls = childCount(handle);
        window->close();
        handleWaitingMessages();
        measureFloor(controls, repaints, floor);
    }
    std::printf("calls in the list: %zu\n", calls.size());
    std::printf("controls of the overview: %d\n", controls);
    std::printf("overview ready (made, figures set, painted once): median %.1f ms of %d runs\n",
                median(ready), runs);
    std::printf("  of which made and shown, before the first paint: median %.1f ms\n",
                median(making));
    std::printf("another year (its figures set, the chart painted again): median %.2f ms of %zu\n",
                median(yearChange), yearChange.size());
    std::printf("the whole window painted again, every control too: median %.2f ms of %zu\n",
                median(repaint), repaint.size());
    std::printf("floor, a bare window with %d static controls: ready %.1f ms (ratio %.2f), "
                "painted again whole %.2f ms (ratio %.2f)\n",
                controls, median(floor.ready), median(ready) / median(floor.ready),
                median(floor.repaint), median(repaint) / median(floor.repaint));
    owner->close();
    return 0;
}
