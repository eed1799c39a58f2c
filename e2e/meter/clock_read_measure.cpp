// Measures what reading the zone's offset beside the clock costs the meter at every tick:
// GetLocalTime alone against GetLocalTime and GetSystemTime, as the meter's clock reads them.
// Prints the median of nine rounds of each, in nanoseconds per reading, and their ratio.
#include "meter/ui/clock/platform_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

constexpr int readingsPerRound = 200000;

template <class Read> double medianNanoseconds(Read read) {
    std::vector<double> rounds;
    for (int round = 0; round < 9; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < readingsPerRound; ++i)
            read();
        std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / readingsPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main() {
    volatile WORD sink = 0;
    double localOnly = medianNanoseconds([&] {
        SYSTEMTIME now;
        GetLocalTime(&now);
        sink = now.wMilliseconds;
    });
    PlatformClock clock;
    double withOffset = medianNanoseconds([&] {
        sink = clock.readClock().hundredths;
        sink = static_cast<WORD>(clock.readZoneOffset());
    });
    std::printf("GetLocalTime alone: %.0f ns; the meter's clock with the zone's offset: %.0f ns; "
                "ratio %.2f\n",
                localOnly, withOffset, withOffset / localOnly);
    return 0;
}
