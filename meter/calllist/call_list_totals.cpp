#include "meter/calllist/call_list_totals.h"

CallSums totalsOf(const std::vector<CallRecord>& records) {
    CallSums totals;
    for (const CallRecord& record : records)
        totals.add(record);
    return totals;
}
