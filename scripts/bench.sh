#!/usr/bin/env bash
# Builds the benchmarks optimised and without sanitizers, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAUDRIX_SANITIZE=OFF
cmake --build build/bench --target call_cost_bench call_list_bench overview_bench
for bench in call_cost_bench call_list_bench overview_bench; do
    build/bench/bench/$bench --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true "$@"
done
