/*
 * Sums a list of records in one pass; an empty list yields the zeros the totals start with.
 */
#include "meter/calllist/call_list_totals.h"

CallListTotals totalsOf(const std::vector<CallRecord>& records) {
    CallListTotals totals;
    for (const CallRecord& record : records) {
        ++totals.calls;
        totals.units += record.chargedUnits;
        totals.amountPfennig += record.amountPfennig;
    }
    return totals;
}
