#!/usr/bin/env bash
# Maps the two scratch drives of the installation tests into a build tree's Wine prefix:
#
#   scratch_drives.sh up|down BUILD_TREE SCRATCH_DRIVE FULL_DRIVE     (drives as "I:")
#
# SCRATCH_DRIVE is an empty directory whose root the tests may fill; FULL_DRIVE is a tiny
# tmpfs that a test writes full for real. Mounting needs root: where it is not possible the
# full drive stays unmapped and the test that needs it is skipped with the reason. Any other
# step that fails ends the script with a non-zero code.
set -euo pipefail

action=$1
tree=$(cd "$2" && pwd)
scratch_letter=$(echo "${3%:}" | tr '[:upper:]' '[:lower:]')
full_letter=$(echo "${4%:}" | tr '[:upper:]' '[:lower:]')
dosdevices="$tree/wineprefix/dosdevices"
base="$tree/install-drives"
full_size=256k

unmap() {
    rm -f "$dosdevices/$scratch_letter:" "$dosdevices/$full_letter:"
    if mountpoint -q "$base/full" 2>/dev/null; then
        if ! umount "$base/full"; then
            echo "scratch_drives: could not unmount $base/full" >&2
            exit 1
        fi
    fi
    rm -rf "$base"
}

map() {
    if [ ! -d "$dosdevices" ]; then
        echo "scratch_drives: no Wine prefix at $tree/wineprefix" >&2
        exit 1
    fi
    unmap
    mkdir -p "$base/scratch" "$base/full"
    ln -s "$base/scratch" "$dosdevices/$scratch_letter:"
    if mount -t tmpfs -o "size=$full_size,mode=0777" tmpfs "$base/full" 2>"$base/mount.err"; then
        ln -s "$base/full" "$dosdevices/$full_letter:"
        echo "scratch_drives: $scratch_letter: -> $base/scratch, $full_letter: -> tmpfs of $full_size"
    else
        echo "scratch_drives: no tmpfs for $full_letter: ($(cat "$base/mount.err"))" >&2
        echo "scratch_drives: $scratch_letter: -> $base/scratch"
    fi
    rm -f "$base/mount.err"
}

case "$action" in
up) map ;;
down) unmap ;;
*)
    echo "usage: $0 up|down BUILD_TREE SCRATCH_DRIVE FULL_DRIVE" >&2
    exit 2
    ;;
esac
