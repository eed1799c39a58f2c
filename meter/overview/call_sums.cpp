#include "meter/overview/call_sums.h"

std::int64_t callDurationSeconds(const CallRecord& call) {
    return call.durationSeconds;
}
