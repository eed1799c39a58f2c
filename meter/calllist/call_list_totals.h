/*
 * Holds the call count and the 64-bit sums of a call list; two totals are equal when every sum
 * matches.
 */
#pragma once

#include "meter/calllist/call_record.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a call list adds up to.
struct CallListTotals {
    std::size_t calls = 0;
    std::int64_t units = 0;
    std::int64_t amountPfennig = 0;

    friend bool operator==(const CallListTotals&, const CallListTotals&) = default;
};

CallListTotals totalsOf(const std::vector<CallRecord>& records);
