#!/usr/bin/env bash
# Measures the overview of the largest call list (4 MB) in the real Win32 backend under Wine,
# on a virtual display unless DISPLAY is set: the time until the window is ready (made, every
# figure set as a control text, painted once) and the time of one repaint. Prints medians.
#
#   scripts/measure-overview.sh
# PLAUDRIX_WIN32_TREE names another win32 build tree (default build/win32).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
tree=${PLAUDRIX_WIN32_TREE:-build/win32}
cmake -S . -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build "$tree" -j 4 --target overview_measure
scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" \
    "$tree/bench/overview_measure.exe"
