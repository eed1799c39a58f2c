#!/usr/bin/env bash
# Runs one test program of a win32 build tree under Wine as on Windows 98: the prefix's Windows
# version is set to "win98" for the run (GetVersion then reports Windows 9x), and every call
# that the programs under test (Plaudrix.exe, INSTALL.EXE) make into a system library is
# traced (WINEDEBUG=+relay, RelayFromInclude). Wine still implements every W function, so the
# trace is what shows the 9x path: the run fails if a call whose return address lies in one of
# the programs went to a W function that Windows 9x only stubs (imports/first_windows.txt), or
# if the trace shows no window made through the A functions. Exits with the test program's code
# otherwise.
#
#   scripts/wine-9x.sh BUILD_TREE TRACE_FILE PROGRAM_IMAGE... -- TEST.exe [ARGS ...]
#
# PROGRAM_IMAGE: the programs' files, for the address ranges of their images. The rig of
# BUILD_TREE must be up (scripts/wine-rig.sh).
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
    set_registry delete 'HKCU\Software\Wine\Debug' /v RelayFromInclude /f
}
trap restore EXIT
set_registry add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win98 /f &&
    set_registry add 'HKCU\Software\Wine\Debug' /v RelayFromInclude /t REG_SZ \
        /d 'plaudrix.exe;install.exe' /f || {
    echo "wine-9x: the prefix's Windows version could not be set" >&2
    exit 1
}

mkdir -p "$(dirname "$trace")"
WINEDEBUG=-all,+relay "$scripts_dir/wine-run.sh" --tree "$tree" "$@" 2>"$trace"
rc=$?
# What is no trace line is the test's own output on its error stream.
grep -avE '^[0-9a-f]{4}:(Call|Ret) ' "$trace" >&2

# "start end" of each program's image, in hexadecimal.
ranges=$(for image in "${images[@]}"; do
    i686-w64-mingw32-objdump -p "$image" |
        awk '$1 == "ImageBase" { base = $2 } $1 == "SizeOfImage" { size = $2 }
             END { print base, size }'
done)

verdict=$(awk -v ranges="$ranges" '
    function hex(text,    i, n, c) {
        n = 0
        text = tolower(text)
        for (i = 1; i <= length(text); i++)
            n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
        return n
    }
    BEGIN {
        count = split(ranges, parts, "\n")
        for (i = 1; i <= count; i++) {
            split(parts[i], r, " ")
            low[i] = hex(r[1]); high[i] = hex(r[1]) + hex(r[2])
        }
    }
    FNR == NR { if ($0 !~ /^#/ && $3 == "stub") { name = $1; sub(/\.dll$/, "", name); stub[name "." $2] = 1 } next }
    /^[0-9a-f]{4}:Call / && match($0, / ret=[0-9a-f]+$/) {
        address = hex(substr($0, RSTART + 5))
        ours = 0
        for (i = 1; i <= count; i++)
            if (address >= low[i] && address < high[i]) ours = 1
        if (!ours) next
        call = substr($0, 11)
        sub(/\(.*/, "", call)
        call = tolower(substr(call, 1, index(call, ".") - 1)) substr(call, index(call, "."))
        calls++
        if (call == "user32.CreateWindowExA") windows++
        if (call in stub) stubbed[call]++
    }
    END {
        for (c in stubbed) print "wine-9x: called " c ", which Windows 9x only stubs, " stubbed[c] " times"
        if (!windows) print "wine-9x: the trace shows no window made through CreateWindowExA (" calls + 0 " calls traced)"
        else print "calls traced from the programs: " calls ", windows made: " windows
    }' "$table" "$trace")
echo "$verdict"
if grep -q '^wine-9x: ' <<<"$verdict"; then
    [ $rc -ne 0 ] || rc=1
fi
exit $rc
