#!/usr/bin/env bash
# Builds Plaudrix 1997 (the meter and its help file, not the tests) and starts it under Wine on
# your display. Without a display it says so, runs the meter on a virtual display (Xvfb) and
# saves a screenshot, whose path it prints.
#
#   scripts/run.sh
# PLAUDRIX_WIN32_TREE names another win32 build tree (default build/win32).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

tree=${PLAUDRIX_WIN32_TREE:-build/win32}
cmake -S . -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
# Only what is started here: the programs as shipped (the meter with its help file), the
# screenshot tool and the Wine rig's keep-alive, not the tests.
cmake --build "$tree" -j 4 --target shipped_programs meter_screenshot wine_rig_keepalive
meter="$tree/programs/meter/ui/Plaudrix.exe"
[ -f "$meter" ] || {
    echo "run: $meter was not built" >&2
    exit 1
}

if [ -n "${DISPLAY:-}" ]; then
    echo "Starting Plaudrix 1997 under Wine on display $DISPLAY."
    exec scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" "$meter"
fi

echo "There is no display (DISPLAY is not set): running Plaudrix 1997 on a virtual display"
echo "(Xvfb) instead and saving a screenshot of it."
shots="$tree/screenshots"
mkdir -p "$shots"
bmp="$shots/plaudrix-$(date +%Y%m%d-%H%M%S).bmp"
# The Windows programs see the Linux root as drive Z:.
scripts/wine-rig.sh exec "$tree" scripts/wine-run.sh --tree "$tree" \
    "$tree/e2e/meter/meter_screenshot.exe" "Z:$(realpath "$meter")" "Z:$(realpath "$shots")/$(basename "$bmp")"
png="${bmp%.bmp}.png"
if ! convert "$bmp" "$png" 2>"$shots/convert.log" || [ ! -s "$png" ]; then
    rm -f "$png"
    echo "run: the screenshot $bmp could not be converted to PNG, see $shots/convert.log" >&2
    exit 1
fi
rm -f "$bmp" "$shots/convert.log"
echo "Screenshot: $(realpath "$png")"
