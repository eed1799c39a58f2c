#pragma once

#include "meter/calllist/call_record.h"

#include <cstdint>

// How long a call really lasted, in whole seconds, as its record keeps it.
std::int64_t callDurationSeconds(const CallRecord& call);

// What a number of calls add up to: exact, in whole seconds, units and Pfennig.
struct CallSums {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::int64_t units = 0;
    std::int64_t pfennig = 0;

    void add(const CallRecord& call, std::int64_t durationSeconds) {
        ++calls;
        seconds += durationSeconds;
        units += call.chargedUnits;
        pfennig += call.amountPfennig;
    }
    void add(const CallSums& other) {
        calls += other.calls;
        seconds += other.seconds;
        units += other.units;
        pfennig += other.pfennig;
    }

    friend bool operator==(const CallSums&, const CallSums&) = default;
};
