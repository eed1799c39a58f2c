#!/usr/bin/env bash
# Builds the benchmarks optimised and without sanitizers, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

benchmark_source=$(scripts/benchmark-source.sh)
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAUDRIX_SANITIZE=OFF \
    -DPLAUDRIX_BENCHMARK_SOURCE="$benchmark_source"
cmake --build build/bench -j 4 --target call_cost_bench call_list_bench overview_bench \
    calculator_bench
for bench in call_cost_bench call_list_bench overview_bench calculator_bench; do
    build/bench/bench/$bench --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true "$@"
done
