#pragma once

#include "meter/calllist/call_list_totals.h"
#include "meter/calllist/call_record.h"

#include <cstdint>

// How long a call really lasted, in whole seconds, as its record keeps it.
std::int64_t callDurationSeconds(const CallRecord& call);
