#!/usr/bin/env bash
# A real call over midnight, from Friday, 10 January 1997, into Saturday. libfaketime sets
# the meter's clock; a program that another Windows program starts does not get the preload
# under Wine, so the meter is started from here and the driver works the window it finds.
#
#   midnight_e2e.sh BUILD_TREE PLAUDRIX.EXE DRIVER.EXE ARTEFACT_DIR
set -u
tree=$1 meter=$2 driver=$3 artefacts=$4
run="$(dirname "$0")/../../scripts/wine-run.sh"
preload=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -f "$preload" ]; then
    echo "midnight_e2e: $preload is missing (Debian package faketime)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$meter" "$work/Plaudrix.exe"
(cd "$work" && LD_PRELOAD=$preload FAKETIME="@1997-01-10 23:59:57" NO_FAKE_STAT=1 TZ=UTC \
    exec "$run" --tree "$tree" Plaudrix.exe) &
meter_pid=$!

"$run" --tree "$tree" "$driver" "$artefacts"
rc=$?
# The driver ends the meter with "Beenden"; one that is still there is ended here.
for _ in $(seq 50); do kill -0 "$meter_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$meter_pid" 2>/dev/null; then
    echo "midnight_e2e: the meter did not end" >&2
    kill "$meter_pid"
    rc=1
fi
wait "$meter_pid" || { echo "midnight_e2e: the meter exited with code $?" >&2; rc=1; }
exit $rc
