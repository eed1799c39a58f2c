#include "meter/session/session_test_support.h"
#include "meter/ui/clock/tick_count_extension.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t beforeWrap = 0xFFFFFFFFu - 1000; // one second before the wrap

TEST(TickCountExtension, RunsOnAcrossTheWrap) {
    TickCountExtension extension;
    const std::uint32_t readings[] = {beforeWrap, 0xFFFFFFFFu, 0, 199, 0xFFFFFF00u, 5};
    const TickCount expected[] = {beforeWrap,         0xFFFFFFFFu,  0x100000000u,
                                  0x100000000u + 199, 0x1FFFFFF00u, 0x200000005u};
    for (std::size_t i = 0; i < std::size(readings); ++i)
        EXPECT_EQ(extension.extend(readings[i]), expected[i]) << "reading " << i;
}

// A clock whose tick count is the platform's 32-bit one, read through the extension as the
// program reads it: it shows `startTicks` at the first reading and runs on with the clock.
struct WrappingClock : ScriptedClock {
    std::uint32_t startTicks = 0;
    std::optional<TickCount> firstReal;
    TickCountExtension extension;
    TickCount readTickCount() override {
        const TickCount real = ScriptedClock::readTickCount();
        if (!firstReal)
            firstReal = real;
        return extension.extend(static_cast<std::uint32_t>(startTicks + (real - *firstReal)));
    }
};

ClockReading afterTen(int hundredths) {
    return {static_cast<std::uint16_t>(10 + hundredths / 360000),
            static_cast<std::uint16_t>(hundredths / 6000 % 60),
            static_cast<std::uint16_t>(hundredths / 100 % 60),
            static_cast<std::uint16_t>(hundredths % 100)};
}

// The amount of a ten-minute call from 10:00 with a tick every 200 ms, but for one pause of
// five minutes (a busy machine) two minutes in; the tick count starts at `startTicks`.
long amountOfACall(std::uint32_t startTicks) {
    WrappingClock clock;
    clock.startTicks = startTicks;
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    const CalendarReading monday{1997, 1, 6, 1};
    clock.set(afterTen(0), monday);
    session.start();
    for (int hundredths = 20; hundredths <= 60000; hundredths += 20) {
        if (hundredths > 12000 && hundredths < 42000)
            continue;
        clock.set(afterTen(hundredths), monday);
        session.tick();
    }
    return session.amount();
}

TEST(TickCountExtension, ACallAcrossTheWrapCostsWhatTheSameCallCostsWithout) {
    const long withoutWrap = amountOfACall(1000);
    EXPECT_EQ(withoutWrap, amountOfACall(0x80000000u));
    // The tick count wraps one minute into the call, before the pause.
    EXPECT_EQ(amountOfACall(0xFFFFFFFFu - 60 * 1000 + 1), withoutWrap);
}

} // namespace
