#pragma once

#include "meter/session/call_timeline.h"

#include <cstdint>

// The platform's 32-bit tick count (GetTickCount, milliseconds since the system started) runs
// over to 0 after 2^32 ms, 49.7 days. Read at least once in that time, as the meter does five
// times a second during a call, it extends to 64 bits: a reading below the one before is one
// that came after a wrap.
class TickCountExtension {
public:
    TickCount extend(std::uint32_t ticks) {
        if (ticks < last_)
            wraps_ += 1;
        last_ = ticks;
        return (static_cast<TickCount>(wraps_) << 32) | ticks;
    }

private:
    std::uint32_t last_ = 0;
    std::uint32_t wraps_ = 0;
};
