#!/usr/bin/env bash
# The rig makes a prefix anew, and says so, when it was made under other Wine architectures
# and when no program starts in it; a program then starts there. Works on a scratch tree of its
# own beside the build tree (BUILD_TREE-remade), with the build tree's keep-alive.
#
#   rig/test/remade_prefix_test.sh BUILD_TREE RIG_CHILD.exe
set -uo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
tree=$(cd "$1" && pwd)
child=$2
scratch="$tree-remade"
export PLAUDRIX_WINE_KEEPALIVE="$tree/rig/wine-rig-keepalive.exe"
failures=0
fail() {
    echo "remade_prefix_test: $*" >&2
    failures=$((failures + 1))
}
down() { "$scripts/wine-rig.sh" down "$scratch" >/dev/null 2>&1; }
trap 'down; rm -rf "$scratch"' EXIT

# Brings the scratch rig up; its report must name `reason`, and a program must start after it.
expect_remade() {
    local reason=$1 output
    output=$("$scripts/wine-rig.sh" up "$scratch" 2>&1)
    echo "$output"
    grep -qE "wine-rig: $reason; making the Wine prefix .* anew" <<<"$output" ||
        fail "the rig did not say it made the prefix anew after: $reason"
    "$scripts/wine-run.sh" --tree "$scratch" "$child" exit 7
    [ $? -eq 7 ] || fail "no program starts in the prefix made anew after: $reason"
    down
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$scripts/wine-rig.sh" up "$scratch" >/dev/null 2>&1 || fail "the scratch rig did not come up"
down

# A prefix prepared when only the 64-bit Wine was installed, as a 64-bit one.
echo "2 win64 wine64" >"$scratch/wineprefix/.plaudrix-rig"
expect_remade "the prefix was made under other Wine architectures \\(win64 wine64; now .*\\)"

# A prefix whose system library is gone: every program fails.
rm -f "$scratch/wineprefix/drive_c/windows/system32/kernel32.dll"
expect_remade "no program starts in the prefix"

[ $failures -eq 0 ] && echo "remade_prefix_test: passed"
exit $failures
