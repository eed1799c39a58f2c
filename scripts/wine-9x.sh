#!/usr/bin/env bash
# Runs one test program of a win32 build tree under Wine as on Windows 98: the prefix's Windows
# version is set to "win98" for the run (GetVersion then reports Windows 9x), and the calls of
# the W functions that Windows 9x only stubs (imports/first_windows.txt) and of CreateWindowExA
# are traced (WINEDEBUG=+pid,+loaddll,+relay with RelayInclude) in every process of the run. Wine still implements
# every W function, so the trace is what shows the 9x path: the run fails if a call made from
# one of the programs under test (a process that loaded Plaudrix.exe or INSTALL.EXE, the call's
# return address inside that program's image) went to a W function that Windows 9x only stubs
# (imports/first_windows.txt), or if the trace shows no window made through the A functions.
# Exits with the test program's code otherwise.
#
#   scripts/wine-9x.sh BUILD_TREE TRACE_FILE PROGRAM_IMAGE... -- TEST.exe [ARGS ...]
#
# PROGRAM_IMAGE: the programs' files (Plaudrix.exe, INSTALL.EXE), for the size of their images.
# The rig of BUILD_TREE must be up (scripts/wine-rig.sh).
set -uo pipefail
scripts_dir=$(cd "$(dirname "$0")" && pwd)
table="$scripts_dir/../imports/first_windows.txt"
tree=${1:?usage: $0 BUILD_TREE TRACE_FILE PROGRAM_IMAGE... -- TEST.exe [ARGS ...]}
trace=${2:?}
shift 2
images=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    images+=("$1")
    shift
done
shift
[ ${#images[@]} -gt 0 ] && [ $# -gt 0 ] || {
    echo "wine-9x: name the programs' images and, after --, the test program" >&2
    exit 2
}
PLAUDRIX_WINE_TREE=$tree
# shellcheck source=scripts/wine-env.sh
source "$scripts_dir/wine-env.sh"

set_registry() {
    wine reg.exe "$@" </dev/null >/dev/null 2>&1
}
restore() {
    set_registry delete 'HKCU\Software\Wine' /v Version /f
    set_registry delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f
}
trap restore EXIT
# RelayInclude names functions alone (whatever library exports them, as kernelbase does many
# of kernel32's).
traced=$(awk '$0 !~ /^#/ && $3 == "stub" { printf "%s;", $2 } END { print "CreateWindowExA" }' "$table")
set_registry add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win98 /f &&
    set_registry add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d "$traced" /f || {
    echo "wine-9x: the prefix's Windows version could not be set" >&2
    exit 1
}

mkdir -p "$(dirname "$trace")"
PLAUDRIX_WINEDEBUG=-all,+pid,+loaddll,+relay "$scripts_dir/wine-run.sh" --tree "$tree" "$@" 2>"$trace"
rc=$?
# What is no trace line is the test's own output on its error stream.
grep -avE '^[0-9a-f]{4}:[0-9a-f]{4}:(Call|Ret|trace:loaddll)' "$trace" >&2

# "name size" of each program's image (the name in lower case, the size in hexadecimal).
sizes=$(for image in "${images[@]}"; do
    i686-w64-mingw32-objdump -p "$image" |
        awk -v name="$(basename "$image" | tr '[:upper:]' '[:lower:]')" '
            $1 == "SizeOfImage" { print name, $2 }'
done)

# Three inputs: the table (the W functions 9x only stubs, by name: kernel32 forwards many of
# them to kernelbase), the image sizes, then the trace.
verdict=$(awk '
    function hex(text,    i, n) {
        n = 0
        text = tolower(text)
        for (i = 1; i <= length(text); i++)
            n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
        return n
    }
    FILENAME == ARGV[1] { if ($0 !~ /^#/ && $3 == "stub") stub[$2] = 1; next }
    FILENAME == ARGV[2] { size[$1] = hex($2); next }
    # A process that loads one of the programs: "pid:tid:trace:loaddll:... Loaded L"...\\X.exe" at 00400000: native"
    /:trace:loaddll:/ && / at [0-9A-Fa-f]+: / {
        name = tolower($0)
        sub(/" at .*/, "", name)
        sub(/.*\\/, "", name)
        if (name in size) {
            pid = substr($0, 1, 4)
            match($0, / at [0-9A-Fa-f]+: /)
            low[pid] = hex(substr($0, RSTART + 4, RLENGTH - 6))
            high[pid] = low[pid] + size[name]
        }
        next
    }
    /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:Call / && match($0, / ret=[0-9a-f]+$/) {
        pid = substr($0, 1, 4)
        if (!(pid in low)) next
        address = hex(substr($0, RSTART + 5))
        if (address < low[pid] || address >= high[pid]) next
        call = substr($0, 16)
        sub(/\(.*/, "", call)
        function_name = substr(call, index(call, ".") + 1)
        calls++
        if (function_name == "CreateWindowExA") windows++
        if (function_name in stub) stubbed[call]++
    }
    END {
        for (c in stubbed) print "wine-9x: called " c ", which Windows 9x only stubs, " stubbed[c] " times"
        if (!windows) print "wine-9x: the trace shows no window made through CreateWindowExA (" calls + 0 " calls traced)"
        else print "calls traced from the programs: " calls ", windows made through CreateWindowExA: " windows
    }' "$table" <(echo "$sizes") "$trace")
echo "$verdict"
if grep -q '^wine-9x: ' <<<"$verdict"; then
    [ $rc -ne 0 ] || rc=1
fi
exit $rc
