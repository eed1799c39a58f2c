// The meter's clock under libfaketime in Berlin (see meter/ui/CMakeLists.txt), from Sunday,
// 30 March 1997, 1:59:58 winter time: two seconds later summer time begins and 2:00 becomes
// 3:00. The zone's offset read beside the clock fits the time of day of every reading.
#include "meter/ui/clock/platform_clock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

TEST(PlatformClockZone, TheOffsetChangesWithTheLocalTimeWhenSummerTimeBegins) {
    PlatformClock clock;
    ClockReading now = clock.readClock();
    ASSERT_EQ(clock.readCalendar(), (CalendarReading{1997, 3, 30, 0}))
        << "not run under the faked clock";
    ASSERT_EQ(now.hour, 1) << "winter time, before 2:00";
    EXPECT_EQ(clock.readZoneOffset(), 60);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int readings = 0;
    while (now.hour == 1 && std::chrono::steady_clock::now() < deadline) {
        now = clock.readClock();
        clock.readCalendar();
        ++readings;
        // Winter time is an hour ahead of universal time, summer time two.
        ASSERT_EQ(clock.readZoneOffset(), now.hour == 1 ? 60 : 120)
            << "at " << now.hour << ":" << now.minute << ":" << now.second << "." << now.hundredths
            << ", reading " << readings;
        Sleep(1);
    }
    EXPECT_EQ(now.hour, 3) << "summer time begins: 2:00 becomes 3:00";
    EXPECT_EQ(now.minute, 0);
}

} // namespace
