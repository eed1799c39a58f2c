// Counts the allocations of a tick (the counted_allocations library replaces the allocator).
#include "meter/session/call_session.h"
#include "meter/session/counted_allocations.h"
#include "meter/texts/texts.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// A clock that moves on by a quarter of an hour at every reading, over days.
struct AdvancingClock : ClockSource {
    long second = 10 * 3600;
    ClockReading readClock() override {
        second += 900;
        long s = second % 86400;
        return ClockReading{static_cast<std::uint16_t>(s / 3600),
                            static_cast<std::uint16_t>(s / 60 % 60),
                            static_cast<std::uint16_t>(s % 60), 0};
    }
    CalendarReading readCalendar() override {
        long day = second / 86400;
        return CalendarReading{1997, 1, static_cast<std::uint16_t>(6 + day),
                               static_cast<std::uint16_t>((1 + day) % 7)};
    }
    TickCount readTickCount() override { return static_cast<TickCount>(second) * 1000; }
};

// A view that formats every text the window would draw, as the window does.
struct FormattingView : CallSessionView {
    std::size_t characters = 0;
    void setStartEnabled(bool) override {}
    void setStopEnabled(bool) override {}
    void setBoxChecked(ChoiceBox, bool) override {}
    void showStartReading(const ClockReading& c, const CalendarReading& d) override {
        showReading(c, d);
    }
    void showStopReading(const ClockReading& c, const CalendarReading& d) override {
        showReading(c, d);
    }
    void showAmount(Pfennig amount) override {
        characters += formatAmountText(amount).size() + runningCaption(amount).size();
    }
    void showIdleCaption() override { characters += idleCaption().size(); }
    void startMeterTimer() override {}
    void stopMeterTimer() override {}
    void showNextUnit(std::optional<std::int64_t> seconds) override {
        characters += seconds ? formatNextUnitText(*seconds).size() : 0;
    }
    void warnOfNextUnit() override { ++warnings; }
    int warnings = 0;

    void showReading(const ClockReading& c, const CalendarReading& d) {
        for (const TextPiece& p : formatDateText(d))
            characters += p.text.size();
        for (const TextPiece& p : formatTimeText(c))
            characters += p.text.size();
    }
};

TEST(TickAllocation, ARunningCallAllocatesNothingPerTickNorPerChoice) {
    AdvancingClock clock;
    FormattingView view;
    CallSession session(clock, view);
    session.setUp();
    session.start();
    session.tick();
    long before = allocationCount();
    for (int n = 0; n < 500; ++n) // over five days
        session.tick();
    session.chooseArea(TariffArea::Fern, true);
    session.chooseStopDay(ChoiceBox::StopWeekend, true);
    session.tick();
    session.stop();
    long during = allocationCount() - before;
    EXPECT_EQ(during, 0);
    EXPECT_GT(view.characters, 0u);
    EXPECT_GT(session.amount(), 50000); // the long-call path was taken
    // The counter does count: a real allocation shows up.
    auto* probe = new int(7);
    EXPECT_EQ(allocationCount() - before, 1);
    delete probe;
}

} // namespace
