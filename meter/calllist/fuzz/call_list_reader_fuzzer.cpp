// libFuzzer target for the call list reader. Beyond not crashing, every list the
// reader accepts must hold only writable records and read back the same after
// being written again; every refusal must carry a reason and no records.
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_totals.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkAccepted(const CallListReading& reading) {
    std::string written = formatHeaderRow();
    for (const CallRecord& record : reading.records) {
        require(!recordProblem(record));
        written += formatCallRow(record);
    }
    CallListReading again = readCallList(written);
    require(again.ok() && again.records == reading.records);
    CallSums totals = totalsOf(reading.records);
    require(totals.calls == static_cast<std::int64_t>(reading.records.size()));
    require(totals.pfennig == tariff1997.pfennigOfUnits(totals.units));
}

void checkRefused(const CallListReading& reading) {
    require(reading.records.empty());
    require(!reading.reason.empty());
    require(reading.fault != CallListFault::BadLine || reading.badLine >= 2);
    require(!describeFault(reading).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CallListReading reading = readCallList(bytes);
    if (reading.ok())
        checkAccepted(reading);
    else
        checkRefused(reading);
    return 0;
}
