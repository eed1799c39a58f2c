#!/usr/bin/env bash
# Runs one test program of a win32 build tree under Wine as on Windows 98: the prefix's Windows
# version is set to "win98" for the run (GetVersion then reports Windows 9x), and the calls of
# the W functions that Windows 9x only stubs (imports/first_windows.txt) and of CreateWindowExA
# are traced (WINEDEBUG=+pid,+loaddll,+relay with RelayInclude) in every process of the run. Wine still implements
# every W function, so the trace is what shows the 9x path: the run fails if a call made from
# one of the programs under test (a process that loaded Plaudrix.exe or INSTALL.EXE, the call's
# return address inside that program's image) went to a W function that Windows 9x only stubs
# (imports/first_windows.txt), or if the trace shows no window made through the A functions,
# or none of a window named with --window. Exits with the test program's code otherwise.
#
#   scripts/wine-9x.sh BUILD_TREE TRACE_FILE PROGRAM_IMAGE... [--window WINDOW]... -- TEST.exe [ARGS ...]
#
# PROGRAM_IMAGE: the programs' files (Plaudrix.exe, INSTALL.EXE), for the size of their images.
# WINDOW: a top-level window that one of the programs must have made through CreateWindowExA
# during the run, by its title ("Plaudrix 1997 - Hilfe"), or "OWNER > TITLE" for a window of
# that title owned by a window titled OWNER.
# The rig of BUILD_TREE must be up (scripts/wine-rig.sh).
set -uo pipefail
scripts_dir=$(cd "$(dirname "$0")" && pwd)
table="$scripts_dir/../imports/first_windows.txt"
tree=${1:?usage: $0 BUILD_TREE TRACE_FILE PROGRAM_IMAGE... [--window WINDOW]... -- TEST.exe [ARGS ...]}
trace=${2:?}
shift 2
images=()
windows=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    if [ "$1" = --window ] && [ $# -gt 1 ]; then
        windows+=("$2")
        shift
    else
        images+=("$1")
    fi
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

# A window's title as the trace shows a text: in Windows-1252, with Wine's escapes
# ("\xdcbersicht" for "Übersicht").
traced_text() {
    printf '%s' "$1" | iconv -f UTF-8 -t CP1252 | od -An -v -tu1 | awk '
        { for (i = 1; i <= NF; i++) {
            c = $i + 0
            if (c == 10) printf "\\n"
            else if (c == 13) printf "\\r"
            else if (c == 9) printf "\\t"
            else if (c == 34) printf "\\\""
            else if (c == 92) printf "\\\\"
            else if (c < 32 || c > 126) printf "\\x%02x", c
            else printf "%c", c
        } }'
}
# "traced form<TAB>title" of each window the run must show.
wanted=$(for window in "${windows[@]}"; do
    printf '%s\t%s\n' "$(traced_text "$window")" "$window"
done)

# Four inputs: the table (the W functions 9x only stubs, by name: kernel32 forwards many of
# them to kernelbase), the image sizes, the windows wanted, then the trace.
verdict=$(awk '
    function hex(text,    i, n) {
        n = 0
        text = tolower(text)
        for (i = 1; i <= length(text); i++)
            n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
        return n
    }
    # The arguments of a traced call, split at the commas outside its quoted texts.
    function arguments(line, argument,    i, c, n, quoted, escaped) {
        line = substr(line, index(line, "(") + 1)
        n = 1
        argument[1] = ""
        for (i = 1; i <= length(line); i++) {
            c = substr(line, i, 1)
            if (escaped) escaped = 0
            else if (quoted && c == "\\") escaped = 1
            else if (c == "\"") quoted = !quoted
            else if (!quoted && c == ",") { argument[++n] = ""; continue }
            else if (!quoted && c == ")") break
            argument[n] = argument[n] c
        }
        return n
    }
    # The text of an argument that Wine shows as "address \"text\"", or "" for none.
    function text(argument,    first) {
        first = index(argument, "\"")
        return first ? substr(argument, first + 1, length(argument) - first - 1) : ""
    }
    FILENAME == ARGV[1] { if ($0 !~ /^#/ && $3 == "stub") stub[$2] = 1; next }
    FILENAME == ARGV[2] { size[$1] = hex($2); next }
    FILENAME == ARGV[3] { if (length($0)) { split($0, pair, "\t"); wanted[pair[1]] = pair[2] }; next }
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
    # The window a CreateWindowExA of the programs made: its handle takes the title, and a
    # top-level one is counted by its title and by its owner'"'"'s title with its own.
    /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:Ret  user32\.CreateWindowExA\(/ {
        thread = substr($0, 1, 9)
        if (!depth[thread]) next
        made = pending[thread, depth[thread]--]
        if (made == "") next
        match($0, /retval=[0-9a-f]+/)
        handle = substr($0, 1, 5) substr($0, RSTART + 7, RLENGTH - 7)
        title[handle] = made
        if (owner[thread, depth[thread] + 1] != "") shown[owner[thread, depth[thread] + 1] " > " made] = 1
        shown[made] = 1
        next
    }
    /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:Call / && match($0, / ret=[0-9a-f]+$/) {
        pid = substr($0, 1, 4)
        if (!(pid in low)) next
        address = hex(substr($0, RSTART + 5))
        inside = address >= low[pid] && address < high[pid]
        call = substr($0, 16)
        sub(/\(.*/, "", call)
        function_name = substr(call, index(call, ".") + 1)
        if (function_name == "CreateWindowExA") {
            thread = substr($0, 1, 9)
            n = ++depth[thread]
            pending[thread, n] = ""
            owner[thread, n] = ""
            arguments($0, argument)
            # WS_CHILD is 0x40000000: 4 in the first of the style'"'"'s eight hexadecimal digits.
            if (inside && index("012389ab", substr(argument[4], 1, 1))) {
                pending[thread, n] = text(argument[3])
                parent = substr($0, 1, 5) argument[9]
                if (parent in title) owner[thread, n] = title[parent]
            }
        }
        if (!inside) next
        calls++
        if (function_name == "CreateWindowExA") windows++
        if (function_name in stub) stubbed[call]++
    }
    END {
        for (c in stubbed) print "wine-9x: called " c ", which Windows 9x only stubs, " stubbed[c] " times"
        if (!windows) print "wine-9x: the trace shows no window made through CreateWindowExA (" calls + 0 " calls traced)"
        else print "calls traced from the programs: " calls ", windows made through CreateWindowExA: " windows
        for (window in wanted)
            if (!(window in shown)) print "wine-9x: the trace shows no window \"" wanted[window] "\" made through CreateWindowExA"
            else print "made through CreateWindowExA: \"" wanted[window] "\""
    }' "$table" <(echo "$sizes") <(echo "$wanted") "$trace") ||
    verdict="wine-9x: the trace could not be checked"
echo "$verdict"
if grep -q '^wine-9x: ' <<<"$verdict"; then
    [ $rc -ne 0 ] || rc=1
fi
exit $rc
