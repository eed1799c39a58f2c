#!/usr/bin/env bash
# How long the Tarifrechner takes to show a new grid in the real Win32 backend under Wine
# (median and slowest of 200 changes of the area, for the longest call).
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${PLAUDRIX_WIN32_TREE:-build/win32}
scripts/configure-win32.sh "$tree" >/dev/null
cmake --build "$tree" -j 4 --target calculator_measure
scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" \
    "$tree/bench/calculator_measure.exe"
