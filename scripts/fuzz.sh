#!/usr/bin/env bash
# Fuzzes the call list reader with libFuzzer: configures build/fuzz with clang,
# builds the fuzzer and runs it on the corpus in meter/calllist/fuzz/corpus.
#
#   scripts/fuzz.sh                 runs for FUZZ_SECONDS (default 60) seconds
#   FUZZ_RUNS=100000 scripts/fuzz.sh   runs a fixed number of inputs instead
#
# New inputs that libFuzzer finds go to build/fuzz/corpus, crashes to
# build/fuzz/artifacts; the corpus in the repository is only read.
set -euo pipefail
cd "$(dirname "$0")/.."

tree=build/fuzz
seeds=meter/calllist/fuzz/corpus
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLAUDRIX_FUZZ=ON >/dev/null
cmake --build "$tree" --target call_list_reader_fuzzer -j "$(nproc)"

mkdir -p "$tree/corpus" "$tree/artifacts"
limit=(-max_total_time="${FUZZ_SECONDS:-60}")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")

log="$tree/fuzz.log"
status=0
"$tree/meter/calllist/call_list_reader_fuzzer" "${limit[@]}" -max_len=8192 \
    -dict=meter/calllist/fuzz/call_list.dict -artifact_prefix="$tree/artifacts/" \
    -print_final_stats=1 "$tree/corpus" "$seeds" 2>&1 | tee "$log" || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
crashes=$(find "$tree/artifacts" -type f | wc -l)
echo "call list reader: ${runs:-0} executions, $crashes crash file(s) in $tree/artifacts"
exit "$status"
