#!/usr/bin/env bash
# Runs one Windows program under Wine in a build tree's own prefix and exits
# with the program's exit code. The win32 tree's tests run through it (it is
# the tree's CMAKE_CROSSCOMPILING_EMULATOR); by hand:
#
#   scripts/wine-run.sh --tree build/win32 path/to/program.exe [args ...]
#
# The prefix must have been set up with scripts/wine-rig.sh up (or run the
# command inside scripts/wine-rig.sh exec).
set -uo pipefail

if [ "${1:-}" = "--tree" ]; then
    PLAUDRIX_WINE_TREE=$2
    shift 2
fi
if [ -z "${PLAUDRIX_WINE_TREE:-}" ] || [ $# -eq 0 ]; then
    echo "usage: $0 --tree BUILD_TREE PROGRAM.exe [ARGS ...]" >&2
    exit 2
fi
# shellcheck source=scripts/wine-env.sh
source "$(dirname "$0")/wine-env.sh"

# Without the rig Wine would start its own wineserver and desktop, which keep
# the caller's output streams open (ctest then waits on them) and have no display.
xvfb_pid=$(sed -n 's/^XVFB_PID=//p' "$PLAUDRIX_WINE_STATE" 2>/dev/null)
if [ ! -f "$WINEPREFIX/.plaudrix-rig" ] || [ ! -f "$PLAUDRIX_WINE_STATE" ] ||
    { [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; }; then
    echo "wine-run: the Wine rig of $PLAUDRIX_WINE_TREE is not up; run" \
        "scripts/wine-rig.sh up $PLAUDRIX_WINE_TREE, or the command inside" \
        "scripts/wine-rig.sh exec $PLAUDRIX_WINE_TREE ..." >&2
    exit 2
fi

# Killing this script alone would leave the Windows program running (and holding the
# caller's output streams): a TERM or INT to it ends the program too.
wine "$@" </dev/null &
program=$!
trap 'kill -TERM "$program" 2>/dev/null' TERM INT
wait "$program"
rc=$?
# A trapped signal ends the wait early; the program's own end gives its exit code.
while kill -0 "$program" 2>/dev/null; do
    wait "$program"
    rc=$?
done
# ctest's pass pattern alone would ignore the exit code: this line makes a
# program that printed its verdict and then failed or crashed still fail.
[ $rc -eq 0 ] || echo "wine-run: $(basename "$1") exited with code $rc" >&2
exit $rc
