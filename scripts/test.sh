#!/usr/bin/env bash
# Builds both trees and runs every test: the host tests natively (under the
# sanitizers), then the win32 tests under Wine, one at a time, on the tree's
# own Wine prefix and (without a display) an Xvfb of its own, against the
# programs as shipped (i686, built in the win32 tree's programs tree). Exits
# non-zero if any test failed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/host -j "$jobs"
host_result=0
ctest --test-dir build/host --output-on-failure -j "$jobs" || host_result=$?

scripts/configure-win32.sh build/win32 -DCMAKE_BUILD_TYPE=Debug
cmake --build build/win32 -j "$jobs"
wine_result=0
scripts/wine-rig.sh exec build/win32 \
    ctest --test-dir build/win32 --output-on-failure -j1 || wine_result=$?

# Every window at every screen scale, each scale on a prefix of its own.
scripts/wine-scale-runs.sh build/win32 || wine_result=$?

[ "$host_result" -eq 0 ] || echo "test.sh: host tests failed" >&2
[ "$wine_result" -eq 0 ] || echo "test.sh: Wine tests failed" >&2
[ "$host_result" -eq 0 ] && [ "$wine_result" -eq 0 ]
