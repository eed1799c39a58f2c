#!/usr/bin/env bash
# Runs the meter under libfaketime beside a driver that works the window it finds. A program
# that another Windows program starts does not get the preload under Wine, so the meter is
# started from here; the driver attaches to it.
#
#   faked_clock_e2e.sh BUILD_TREE PLAUDRIX.EXE DRIVER.EXE ARTEFACT_DIR ZONE CLOCK [DRIVER_ARG ...]
#
# ZONE: the meter's time zone (TZ), for example UTC or Europe/Berlin.
# CLOCK "@1997-01-10 23:59:57": the meter's clock starts at that local time and runs on.
# CLOCK "settable": the meter reads the offset of its clock from the real time (seconds,
#   "+3600" or "-945378421") from a file at every reading of the clock; the driver gets the
#   file's path after ARTEFACT_DIR and rewrites it to set the meter's clock while it runs.
#   The meter's tick count stays real, as when Windows itself corrects its clock.
set -u
tree=$1 meter=$2 driver=$3 artefacts=$4 zone=$5 clock=$6
shift 6
run="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run.sh"
# The meter runs in the 32-bit Wine: libfaketime for i386 and the tree's shim beside it
# (e2e/meter/time64_shim.c). The 64-bit shells on the way ignore both, saying so.
preload="/usr/lib/i386-linux-gnu/faketime/libfaketime.so.1 $tree/e2e/meter/libtime64shim.so"
for library in $preload; do
    if [ ! -f "$library" ]; then
        echo "faked_clock_e2e: $library is missing (Debian package libfaketime:i386, or build" \
            "the tree)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$meter" "$work/Plaudrix.exe"
faked=(LD_PRELOAD="$preload" NO_FAKE_STAT=1 TZ="$zone")
driver_args=("$artefacts")
if [ "$clock" = settable ]; then
    echo "+0" >"$work/clock-offset"
    # The file is read only where FAKETIME itself is not set.
    faked+=(FAKETIME_TIMESTAMP_FILE="$work/clock-offset" FAKETIME_NO_CACHE=1
        FAKETIME_DONT_FAKE_MONOTONIC=1)
    driver_args+=("Z:$work/clock-offset")
else
    faked+=(FAKETIME="$clock")
fi
(cd "$work" && exec env -u FAKETIME "${faked[@]}" "$run" --tree "$tree" Plaudrix.exe) &
meter_pid=$!

"$run" --tree "$tree" "$driver" "${driver_args[@]}" "$@"
rc=$?
# A driver that passed has ended the meter with "Beenden", one that failed has ended it at
# once. A meter that is still there (the driver crashed, or never found it) is ended here:
# wine-run.sh hands the TERM on to the Windows program.
if [ $rc -eq 0 ]; then
    for _ in $(seq 50); do kill -0 "$meter_pid" 2>/dev/null || break; sleep 0.1; done
fi
if kill -0 "$meter_pid" 2>/dev/null; then
    [ $rc -ne 0 ] || echo "faked_clock_e2e: the meter did not end" >&2
    kill -TERM "$meter_pid"
    rc=1
fi
wait "$meter_pid" || { echo "faked_clock_e2e: the meter exited with code $?" >&2; rc=1; }
exit $rc
