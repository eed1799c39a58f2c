#!/usr/bin/env bash
# Measures Plaudrix.exe as shipped (the medium's stripped copy) under Wine, on a virtual display
# unless DISPLAY is set, against a bare Win32 window program, the floor
# (e2e/meter/bare_window.cpp), side by side in one run: start to first paint and peak working
# set against the bare window, CPU time during a call against the bare window with a 200 ms
# timer drawing three texts each tick, and the stripped sizes of Plaudrix.exe and INSTALL.EXE
# against the bare window's size. Prints medians over ROUNDS rounds of SECONDS seconds each
# (start-up: twice as many starts) and the ratios to the floor.
#
#   scripts/measure-meter.sh [ROUNDS] [SECONDS]      (defaults: 3 rounds of 30 s)
# PLAUDRIX_WIN32_TREE names another win32 build tree (default build/win32).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
seconds=${2:-30}

scripts/install-deps.sh
tree=${PLAUDRIX_WIN32_TREE:-build/win32}
cmake -S . -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build "$tree" -j 4 --target shipped_programs meter_measure

# The meter as it is shipped: the medium's stripped copy, under its installed name.
shipped=$(mktemp -d)
trap 'rm -rf "$shipped"' EXIT
cp dist/Plaudrix.ex_ "$shipped/Plaudrix.exe"

z() { echo "Z:$(realpath "$1")"; }
scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" \
    "$tree/e2e/meter/meter_measure.exe" "$(z "$shipped/Plaudrix.exe")" \
    "$(z "$tree/programs/e2e/meter/bare_window.exe")" "$rounds" "$seconds"
scripts/measure-size.sh "$tree"
