// Reading the largest call list the meter takes (4 MB), as the meter writes it and as
// LibreOffice Calc saves it back (every text in quotes, two-digit years, LF).
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The n-th call of a list: one a minute from 6 January 1997, as many units as minutes.
CallRecord nthCall(int n) {
    auto day = static_cast<std::uint16_t>(6 + n / 1440 % 20);
    auto hour = static_cast<std::uint16_t>(n / 60 % 24);
    auto minute = static_cast<std::uint16_t>(n % 60);
    CalendarReading date{1997, 1, day, 1};
    std::int32_t units = 1 + n % 500;
    return {date,
            {hour, minute, 0, 0},
            date,
            {hour, minute, 59, 0},
            DayType::Workday,
            DayType::Weekend,
            TariffArea::Region200,
            units,
            tariff1997.pfennigOfUnits(units)};
}

// "06.01.1997" as "06.01.97", and every text of the row in quotes, with LF.
std::string calcRow(const CallRecord& call) {
    std::string row = formatCallRow(call, "\n");
    std::string out;
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= row.size() - 1; ++i) {
        if (row[i] != ';' && row[i] != '\n')
            continue;
        std::string text = row.substr(start, i - start);
        if (field == 0 || field == 2)
            text.erase(6, 2);
        if (field >= 4 && field <= 6)
            text = "\"" + text + "\"";
        out += text + row[i];
        start = i + 1;
        ++field;
    }
    return out;
}

// The largest list: rows until the next would pass the size limit.
std::string largestList(bool asCalcSaves, std::size_t& calls) {
    std::string list = formatHeaderRow();
    calls = 0;
    for (int n = 0;; ++n) {
        CallRecord call = nthCall(n);
        std::string row = asCalcSaves ? calcRow(call) : formatCallRow(call);
        if (list.size() + row.size() > maxCallListBytes)
            return list;
        list += row;
        ++calls;
    }
}

void readLargestList(benchmark::State& state, bool asCalcSaves) {
    std::size_t calls = 0;
    const std::string list = largestList(asCalcSaves, calls);
    for (auto _ : state) {
        CallListReading reading = readCallList(list);
        if (!reading.ok() || reading.records.size() != calls)
            state.SkipWithError(describeFault(reading).c_str());
        benchmark::DoNotOptimize(reading.records.data());
    }
    state.counters["calls"] = static_cast<double>(calls);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
}

void BM_ReadLargestListAsTheMeterWritesIt(benchmark::State& state) {
    readLargestList(state, false);
}
void BM_ReadLargestListAsCalcSavesIt(benchmark::State& state) {
    readLargestList(state, true);
}

} // namespace

BENCHMARK(BM_ReadLargestListAsTheMeterWritesIt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestListAsCalcSavesIt)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
