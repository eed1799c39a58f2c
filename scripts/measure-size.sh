#!/usr/bin/env bash
# Prints the sizes of the two programs on the installation medium (stripped, as they are
# shipped) against the floor, the bare window program built as the programs are (the programs
# tree inside the build tree) as it is linked (static run-time, no debug information of its
# own), and against that floor stripped too.
#
#   scripts/measure-size.sh [BUILD_TREE]      (default build/win32; built before)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/win32}
floor="$tree/programs/e2e/meter/bare_window.exe"
stripped_floor=$(mktemp)
trap 'rm -f "$stripped_floor"' EXIT
i686-w64-mingw32-strip --strip-all -o "$stripped_floor" "$floor"

floor_bytes=$(stat -c %s "$floor")
stripped_floor_bytes=$(stat -c %s "$stripped_floor")
echo "size floor: bare window as linked $floor_bytes bytes (stripped $stripped_floor_bytes bytes)"
for program in dist/Plaudrix.ex_ dist/INSTALL.EXE; do
    bytes=$(stat -c %s "$program")
    awk -v name="$(basename "$program")" -v bytes="$bytes" -v floor="$floor_bytes" \
        -v stripped="$stripped_floor_bytes" 'BEGIN {
            printf "size of %s (stripped): %d bytes, ratio to the floor %.2fx (to the stripped floor %.1fx)\n",
                   name, bytes, bytes / floor, bytes / stripped
        }'
done
