#pragma once

#include "meter/calllist/call_record.h"

#include <cstdint>
#include <vector>

// What a number of calls add up to: exact, in whole seconds, units and Pfennig. The totals of
// a list and the sums of the overview are both of this kind.
struct CallSums {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::int64_t units = 0;
    Pfennig pfennig = 0;

    void add(const CallRecord& call) {
        ++calls;
        seconds += call.durationSeconds;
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

// What a call list adds up to.
CallSums totalsOf(const std::vector<CallRecord>& records);
