#include "meter/session/call_timeline.h"
#include "meter/session/session_test_support.h"

#include <gtest/gtest.h>

namespace {

// The whole seconds that the time line bills are the ones its stretches give the price, they
// never go down, and they are the tick count's time in seconds rounded down or up, whatever
// the clock does beside it and wherever in its second the call began.
TEST(CallTimelineBilledSeconds, AreTheStretchesSecondsAndTheTickCountsRounded) {
    struct Case {
        const char* what;
        CallMoment start;
        std::int32_t startOffset;
        std::int64_t stepPerTick; // ms the clock moves beside each 200 ms tick
        int settingAtTick;        // where the clock is set 2 s on, or 0; 90 and 32 are the
                                  // ticks that reach the change of the zone's offset
    };
    constexpr CalendarReading lastSundayInMarch{1997, 3, 30, 0};
    constexpr CalendarReading lastSundayInOctober{1997, 10, 26, 0};
    const Case cases[] = {
        {"fast from .99 into summer time", {{1, 59, 50, 99}, lastSundayInMarch}, 60, 100, 0},
        {"slow from .00 into summer time, set on as it begins",
         {{1, 59, 50, 0}, lastSundayInMarch},
         60,
         -100,
         90},
        {"fast from .50 out of summer time, set on as it ends",
         {{2, 59, 50, 50}, lastSundayInOctober},
         120,
         100,
         32},
        {"slow from .99 out of summer time", {{2, 59, 50, 99}, lastSundayInOctober}, 120, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedClock clock;
        clock.showLocal(c.start, c.startOffset);
        clock.zoneAt = berlin1997;
        const TickCount startTicks = clock.ticks;
        CallTimeline timeline;
        timeline.begin({clock.readClock(), clock.readCalendar()}, clock.ticks, clock.zoneOffset);
        std::int64_t billedBefore = 0;
        for (int tick = 1; tick <= 150; ++tick) {
            clock.pass(200, c.stepPerTick + (tick == c.settingAtTick ? 2000 : 0));
            timeline.advance({clock.readClock(), clock.readCalendar()}, clock.ticks,
                             clock.zoneOffset);
            std::int64_t walked = 0;
            for (const LocalStretch& stretch : timeline.stretches())
                walked += billedSecondsOf(stretch);
            std::int64_t tickTime = static_cast<std::int64_t>(clock.ticks - startTicks);
            std::int64_t billed = timeline.billedSeconds();
            ASSERT_EQ(billed, walked) << "tick " << tick;
            ASSERT_GE(billed, tickTime / 1000) << "tick " << tick;
            ASSERT_LE(billed, (tickTime + 999) / 1000) << "tick " << tick;
            ASSERT_GE(billed, billedBefore) << "tick " << tick;
            billedBefore = billed;
        }
        EXPECT_EQ(timeline.stretches().size(), 2u) << "the change of the zone's offset";
    }
}

} // namespace
