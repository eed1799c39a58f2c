#!/usr/bin/env bash
# Runs the geometry checks of every window of both programs (meter_captions_win32_test,
# install_captions_win32_test) at the screen scales people use and on the VGA screen of 1997:
# LogPixels 96, 120, 144 and 192 (each on a desktop large enough for the windows at that
# scale) and a 640x480 desktop at 96 DPI. Each run has a Wine prefix of its own under
# BUILD_TREE/scale-runs/ and saves its screenshots in BUILD_TREE/screenshots/scale-*/.
# At 120 DPI the overview's end-to-end test also runs as on Windows 98 (scripts/wine-9x.sh): the
# fonts of a scaled window are set only away from 96 DPI, so only there does the relay check see
# those calls of the list window, the overview and the help viewer.
# Exits non-zero if a check failed at any scale.
#
#   scripts/wine-scale-runs.sh [BUILD_TREE]     (default build/win32, built already)
set -uo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/win32}
tree=$(cd "$tree" && pwd)
keepalive="$tree/rig/wine-rig-keepalive.exe"
cmake --build "$tree" --target wine_rig_keepalive meter_captions_win32_test \
    install_captions_win32_test overview_e2e_test shipped_programs >/dev/null || exit 1
meter="$tree/programs/meter/ui/Plaudrix.exe"
installer="$tree/programs/install/ui/INSTALL.EXE"

runs=("96 1024x768" "120 1280x960" "144 1600x1200" "192 2048x1536" "96 640x480")
failed=()
for run in "${runs[@]}"; do
    read -r dpi screen <<<"$run"
    name="scale-$dpi-$screen"
    shots="$tree/screenshots/$name"
    mkdir -p "$tree/scale-runs/$name" "$shots"
    echo "== $dpi DPI on $screen"
    PLAUDRIX_WINE_KEEPALIVE=$keepalive PLAUDRIX_WINE_DPI=$dpi PLAUDRIX_WINE_SCREEN=$screen \
        PLAUDRIX_SCREENSHOT_DIR="Z:$shots" \
        scripts/wine-rig.sh exec "$tree/scale-runs/$name" bash -c '
            rc=0
            run_tree=$1
            shift
            for test in "$@"; do
                scripts/wine-run.sh --tree "$run_tree" "$test" || rc=1
            done
            exit $rc' scale-run "$tree/scale-runs/$name" "$tree/meter/ui/meter_captions_win32_test.exe" \
        "$tree/install/ui/install_captions_win32_test.exe" || failed+=("$name")
    [ "$dpi" = 120 ] || continue
    echo "== $dpi DPI on $screen as on Windows 98"
    PLAUDRIX_WINE_KEEPALIVE=$keepalive PLAUDRIX_WINE_DPI=$dpi PLAUDRIX_WINE_SCREEN=$screen \
        scripts/wine-rig.sh exec "$tree/scale-runs/$name" scripts/wine-9x.sh \
        "$tree/scale-runs/$name" "$tree/scale-runs/$name/overview-9x.trace" "$meter" "$installer" \
        -- "$tree/e2e/overview/overview_e2e_test.exe" "Z:$meter" "Z:$shots/overview-9x" \
        "Z:$tree/meter/help/qzhelp.hlp" || failed+=("$name-9x")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "wine-scale-runs: failed at ${failed[*]}" >&2
    exit 1
fi
echo "wine-scale-runs: every window whole at every scale; screenshots in $tree/screenshots/scale-*"
