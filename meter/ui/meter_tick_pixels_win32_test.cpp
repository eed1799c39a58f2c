// Under the real platform: during a call the meter draws at each tick only the texts that
// changed. What the window shows after each tick is, pixel for pixel, what a whole repaint of
// it shows: within a second, at a new second, at a new unit and across midnight into a weekend.
#include "meter/calllist/call_list_files.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/main_window/call_meter_window.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/testing/pixels.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A clock the test moves on; its tick count follows it.
class SteppedClock : public ClockSource {
public:
    ClockReading clock{23, 50, 0, 0};
    CalendarReading date{1997, 1, 10, 5}; // a Friday
    TickCount ticks = 0;

    ClockReading readClock() override { return clock; }
    CalendarReading readCalendar() override { return date; }
    TickCount readTickCount() override { return ticks; }
};

struct Step {
    const char* what;
    ClockReading clock;
    CalendarReading date;
    TickCount ticks;
};

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<std::uint32_t> clientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    auto pixels = toolkit::win32::testing::pixelsOf(dc, 0, 0, client.right, client.bottom);
    ReleaseDC(window, dc);
    return pixels;
}

std::vector<std::uint32_t> repaintedPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpMessages();
    return clientPixels(window);
}

TEST(MeterTickPixels, EachTickShowsWhatAWholeRepaintShows) {
    auto clock = std::make_unique<SteppedClock>();
    SteppedClock& now = *clock;
    auto* meter = toolkit::makeAppear(std::make_unique<CallMeterWindow>(
        nullptr, "Plaudrix 1997", std::move(clock), platformCallListFiles()));
    ASSERT_NE(meter, nullptr);
    const HWND window = toolkit::win32::handleOf(*meter);
    pumpMessages();
    SendMessageW(GetDlgItem(window, ID_START_BUTTON), BM_CLICK, 0, 0);
    pumpMessages();

    const Step steps[] = {
        {"the first tick", {23, 50, 0, 20}, {1997, 1, 10, 5}, 200},
        {"the same second", {23, 50, 0, 40}, {1997, 1, 10, 5}, 400},
        {"a new second", {23, 50, 1, 0}, {1997, 1, 10, 5}, 1000},
        {"a new unit", {23, 54, 1, 0}, {1997, 1, 10, 5}, 241000},
        {"midnight into Saturday", {0, 0, 0, 20}, {1997, 1, 11, 6}, 600200},
        {"the same second on Saturday", {0, 0, 0, 40}, {1997, 1, 11, 6}, 600400},
    };
    for (const Step& step : steps) {
        now.clock = step.clock;
        now.date = step.date;
        now.ticks = step.ticks;
        SendMessageW(window, WM_TIMER, ID_METER_TIMER, 0);
        pumpMessages();
        const auto afterTick = clientPixels(window);
        EXPECT_TRUE(afterTick == repaintedPixels(window)) << step.what;
    }
    SendMessageW(GetDlgItem(window, ID_STOP_BUTTON), BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_TRUE(clientPixels(window) == repaintedPixels(window)) << "after Stop";
}

} // namespace
