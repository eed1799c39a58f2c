#!/usr/bin/env bash
# Measures an installation from dist/ against the platform's copy under the same Wine:
#   e2e/install/measure-install.sh [BUILD_TREE] [RUNS]     (default build/win32, 15 runs)
# Builds what it needs, sets up the tree's Wine rig and prints the medians side by side, then
# the size of INSTALL.EXE (and of the meter) against the bare window program's.
set -euo pipefail
cd "$(dirname "$0")/../.."
tree=${1:-build/win32}
runs=${2:-15}
[ -f "$tree/CMakeCache.txt" ] ||
    cmake -S . -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build "$tree" -j 4 --target shipped_programs install_measure >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" \
    "$tree/e2e/install/install_measure.exe" "Z:$(pwd)/dist" "Z:$work/targets" "$runs"
scripts/measure-size.sh "$tree"
