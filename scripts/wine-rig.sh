#!/usr/bin/env bash
# The Wine test rig of one build tree: a display, the tree's own prefix and a
# wineserver started detached, so that programs run under Wine one after the
# other without waiting on Wine's start-up or on its background services.
#
#   scripts/wine-rig.sh up   BUILD_TREE            set up (again); leaves it running
#   scripts/wine-rig.sh down BUILD_TREE            end the wineserver and our Xvfb
#   scripts/wine-rig.sh exec BUILD_TREE CMD ...    up, run CMD with the rig's
#                                                  environment, down; CMD's exit code
#
# Where there is no DISPLAY an Xvfb of our own is started (ended again by its
# process id). The prefix is BUILD_TREE/wineprefix: created and prepared once
# (fonts, no crash dialog, one virtual desktop), brought up to date every time.
# A prefix made under another set of Wine architectures (wine32 and wine64
# installed or not, WINEARCH), or in which a trivial program does not start, is
# made anew, and the rig says so.
# The desktop is held by the tree's keep-alive (target wine_rig_keepalive, built
# here as needed); for a directory that is no build tree, PLAUDRIX_WINE_KEEPALIVE
# names a built keep-alive program. PLAUDRIX_WINE_DPI (96, 120, 144, 192) and
# PLAUDRIX_WINE_SCREEN (e.g. 640x480) set the screen's scale and the size of the
# desktop (and of an Xvfb of our own) for this run; scripts/wine-scale-runs.sh
# uses them on prefixes of their own.
set -euo pipefail

scripts_dir=$(cd "$(dirname "$0")" && pwd)
action=${1:-}
tree=${2:-}
if [ -z "$action" ] || [ -z "$tree" ]; then
    sed -n '2,16s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
shift 2
mkdir -p "$tree"

# One run of the rig per tree at a time: another one would end this one's
# wineserver under its tests. The lock is held by flock itself (-o), so
# that no Wine process inherits it.
lock="$tree/wine-rig.lock"
if [ "${PLAUDRIX_WINE_RIG_LOCKED:-}" != "$lock" ]; then
    export PLAUDRIX_WINE_RIG_LOCKED=$lock
    flock -n "$lock" true || echo "wine-rig: waiting for another run of the rig on $tree" >&2
    exec flock -o "$lock" "$0" "$action" "$tree" "$@"
fi
caller_display=${DISPLAY:-}
PLAUDRIX_WINE_TREE=$tree
# shellcheck source=scripts/wine-env.sh
source "$scripts_dir/wine-env.sh"
: "${HOME:=$(getent passwd "$(id -u)" | cut -d: -f6)}"
export HOME

# Bump when the prepared state of a prefix changes, so old prefixes are redone.
rig_version=2
marker="$WINEPREFIX/.plaudrix-rig"

# The Wine this prefix is made under: the prefix's architecture and the Wine loaders installed.
# A prefix made before wine32 was installed fails every program ("could not load kernel32.dll",
# exit code 53, silent under WINEDEBUG=-all).
wine_architectures() {
    local loaders=() loader
    for loader in wine wine64; do
        [ -x "/usr/lib/wine/$loader" ] && loaders+=("$loader")
    done
    echo "$WINEARCH ${loaders[*]}"
}
architectures=$(wine_architectures)

state_value() {
    if [ -f "$PLAUDRIX_WINE_STATE" ]; then
        sed -n "s/^$1=//p" "$PLAUDRIX_WINE_STATE"
    fi
}

# The Xvfb this rig started for the tree, if it is still running.
our_xvfb_pid() {
    local pid
    pid=$(state_value XVFB_PID)
    [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q '^Xvfb ' &&
        echo "$pid"
    return 0
}

start_xvfb() {
    local fd_file="$PLAUDRIX_WINE_TREE/xvfb.display" pid i
    rm -f "$fd_file"
    Xvfb -displayfd 3 -screen 0 "${PLAUDRIX_WINE_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fd_file" </dev/null >/dev/null \
        2>"$PLAUDRIX_WINE_TREE/xvfb.log" &
    pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$fd_file" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$fd_file" ]; then
        echo "wine-rig: Xvfb did not start, see $PLAUDRIX_WINE_TREE/xvfb.log" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$fd_file")"
    xvfb_pid=$pid
}

choose_display() {
    xvfb_pid=
    if [ -n "$caller_display" ]; then
        DISPLAY=$caller_display
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && return
        echo "wine-rig: display $DISPLAY does not answer, starting Xvfb" >&2
    fi
    xvfb_pid=$(our_xvfb_pid)
    if [ -n "$xvfb_pid" ]; then
        DISPLAY=$(state_value DISPLAY)
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && return
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    start_xvfb
}

# A wineserver left over from an earlier run may hold processes bound to a
# display that is gone: end it before starting the tree's own.
restart_wineserver() {
    wineserver -k >/dev/null 2>&1 || true
    timeout 20 wineserver -w >/dev/null 2>&1 || true
    local rc=0
    wineserver -p </dev/null >/dev/null 2>&1 || rc=$?
    [ $rc -eq 0 ] || [ $rc -eq 2 ] || {
        echo "wine-rig: wineserver did not start (exit code $rc)" >&2
        exit 1
    }
}

link_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
    mkdir -p "$fonts"
    for font in /usr/share/wine/fonts/*; do
        ln -sf "$font" "$fonts/"
    done
}

write_registry() {
    cat >"$WINEPREFIX/drive_c/plaudrix-rig.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"
REG
    wine regedit /S 'C:\plaudrix-rig.reg' </dev/null >/dev/null 2>&1
    rm -f "$WINEPREFIX/drive_c/plaudrix-rig.reg"
}

# Makes the prefix anew: after `reason`, said to the user.
remake_prefix() {
    echo "wine-rig: $1; making the Wine prefix $WINEPREFIX anew"
    wineserver -k >/dev/null 2>&1 || true
    timeout 20 wineserver -w >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    restart_wineserver
}

# A program of Wine's own that only ends; true if it started and ended well.
starts_a_program() {
    wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
}

# The marker holds the rig version and the Wine architectures the prefix was prepared under.
prepare_prefix() {
    local made made_under
    made=$(cat "$marker" 2>/dev/null || true)
    made_under=${made#* }
    [ "$made_under" != "$made" ] || made_under="unknown"
    if [ -f "$WINEPREFIX/system.reg" ] && [ "$made_under" != "$architectures" ]; then
        remake_prefix "the prefix was made under other Wine architectures ($made_under; now $architectures)"
    fi
    if [ "$(cat "$marker" 2>/dev/null)" != "$rig_version $architectures" ]; then
        echo "wine-rig: preparing the Wine prefix $WINEPREFIX"
        rm -f "$marker"
        wine wineboot -i </dev/null >"$PLAUDRIX_WINE_TREE/wineboot.log" 2>&1 || {
            echo "wine-rig: wineboot -i failed, see $PLAUDRIX_WINE_TREE/wineboot.log" >&2
            exit 1
        }
        write_registry
        echo "$rig_version $architectures" >"$marker"
        # The desktop that wineboot -i brought up predates the registry above: under it
        # every window of this first run waited about 2 s. A new wineserver starts over.
        restart_wineserver
    fi
    # In a broken prefix this fails too; the check below tells.
    wine wineboot </dev/null >/dev/null 2>&1 || true
    link_fonts
    # A Windows 9x run of the tests (scripts/wine-9x.sh) that was cut off leaves none behind.
    wine reg.exe delete 'HKCU\Software\Wine' /v Version /f </dev/null >/dev/null 2>&1 || true
    if ! starts_a_program; then
        [ "${1:-}" != again ] || {
            echo "wine-rig: no program starts in the Wine prefix $WINEPREFIX, even made anew" >&2
            exit 1
        }
        remake_prefix "no program starts in the prefix"
        prepare_prefix again
    fi
}

# The screen's scale and the desktop's size asked for, written before the wineserver starts
# over: Wine reads LogPixels when it starts.
apply_screen() {
    [ -n "${PLAUDRIX_WINE_DPI:-}${PLAUDRIX_WINE_SCREEN:-}" ] || return 0
    local dpi=${PLAUDRIX_WINE_DPI:-96} screen=${PLAUDRIX_WINE_SCREEN:-1024x768}
    case "$dpi" in '' | *[!0-9]*) echo "wine-rig: PLAUDRIX_WINE_DPI must be a number" >&2; exit 2 ;; esac
    case "$screen" in [0-9]*x[0-9]*) ;; *) echo "wine-rig: PLAUDRIX_WINE_SCREEN must be WIDTHxHEIGHT" >&2; exit 2 ;; esac
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n\n[HKEY_CURRENT_CONFIG\\Software\\Fonts]\n"LogPixels"=dword:%08x\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"Default"="%s"\n' \
        "$dpi" "$dpi" "$screen" >"$WINEPREFIX/drive_c/plaudrix-screen.reg"
    wine regedit /S 'C:\plaudrix-screen.reg' </dev/null >/dev/null 2>&1
    rm -f "$WINEPREFIX/drive_c/plaudrix-screen.reg"
    restart_wineserver
}

# The keep-alive program: PLAUDRIX_WINE_KEEPALIVE, or the tree's own, brought up to date.
keepalive_program() {
    if [ -n "${PLAUDRIX_WINE_KEEPALIVE:-}" ]; then
        realpath "$PLAUDRIX_WINE_KEEPALIVE"
        return
    fi
    if [ ! -f "$PLAUDRIX_WINE_TREE/CMakeCache.txt" ]; then
        echo "wine-rig: $PLAUDRIX_WINE_TREE is no build tree; name the keep-alive program" \
            "in PLAUDRIX_WINE_KEEPALIVE" >&2
        exit 1
    fi
    cmake --build "$PLAUDRIX_WINE_TREE" --target wine_rig_keepalive \
        >"$PLAUDRIX_WINE_TREE/wine-rig-build.log" 2>&1 || {
        echo "wine-rig: building the keep-alive failed, see $PLAUDRIX_WINE_TREE/wine-rig-build.log" >&2
        exit 1
    }
    echo "$PLAUDRIX_WINE_TREE/rig/wine-rig-keepalive.exe"
}

# The virtual desktop, started here so that no test starts it (see
# rig/wine_rig_keepalive.cpp).
start_desktop() {
    local program=$1 ready="$PLAUDRIX_WINE_TREE/wine-desktop.ready" i
    rm -f "$ready"
    (cd / && exec setsid wine "$program" "Z:$ready" </dev/null >/dev/null 2>&1 &)
    for ((i = 0; i < 600; i++)); do
        [ -e "$ready" ] && return
        sleep 0.05
    done
    echo "wine-rig: the Wine desktop did not come up" >&2
    exit 1
}

rig_up() {
    local keepalive
    keepalive=$(keepalive_program)
    choose_display
    export DISPLAY
    printf 'DISPLAY=%s\nXVFB_PID=%s\n' "$DISPLAY" "$xvfb_pid" >"$PLAUDRIX_WINE_STATE"
    mkdir -p "$WINEPREFIX"
    restart_wineserver
    prepare_prefix
    apply_screen
    start_desktop "$keepalive"
}

rig_down() {
    local pid
    wineserver -k >/dev/null 2>&1 || true
    timeout 20 wineserver -w >/dev/null 2>&1 || true
    pid=$(our_xvfb_pid)
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -f "$PLAUDRIX_WINE_STATE"
}

case "$action" in
up) rig_up ;;
down) rig_down ;;
exec)
    [ $# -gt 0 ] || {
        echo "wine-rig: exec needs a command" >&2
        exit 2
    }
    trap rig_down EXIT
    trap 'exit 130' INT TERM
    rig_up
    rc=0
    "$@" || rc=$?
    exit $rc
    ;;
*)
    echo "wine-rig: unknown action '$action' (up, down or exec)" >&2
    exit 2
    ;;
esac
