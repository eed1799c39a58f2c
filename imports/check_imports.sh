#!/usr/bin/env bash
# Holds Windows programs against what Windows 95 and NT 4.0 start: a 32-bit program (PE32) that
# asks for subsystem and system version 4.0 at most, and whose import table holds only functions
# that imports/first_windows.txt lists as there on Windows 95 (or exported there as a stub) and
# on Windows NT 4.0, and that the DLLs of a real Windows 95 and NT 4.0 export
# (imports/windows-exports/). Prints each program's verdict and everything that breaks it.
#
#   imports/check_imports.sh OBJDUMP PROGRAM.exe ...
set -euo pipefail
here=$(dirname "$0")
table="$here/first_windows.txt"
# What the DLLs of a real Windows 95 and NT 4.0 export, "library<TAB>function" a line.
win95="$here/windows-exports/win95.tsv"
winnt4="$here/windows-exports/winnt4.tsv"
for list in "$table" "$win95" "$winnt4"; do
    [ -r "$list" ] || { echo "check_imports: cannot read $list" >&2; exit 2; }
done
objdump=${1:?usage: $0 OBJDUMP PROGRAM.exe ...}
shift

# "library function" per import, the library in lower case as the table has it.
imports_of() {
    "$objdump" -p "$1" | awk -F'\t' '
        /DLL Name:/ { split($0, parts, "DLL Name: "); library = tolower(parts[2]) }
        /^\t[0-9a-f]+\t/ && library { n = split($3, words, " "); print library, words[n] }'
}

# The header's demands that Windows 95 and NT 4.0 refuse.
header_faults() {
    "$objdump" -p "$1" | awk '
        $1 == "Magic" && $2 != "010b" { print "  not a 32-bit program (PE32): magic " $2 }
        $1 == "MajorSubsystemVersion" { major = $2 }
        $1 == "MinorSubsystemVersion" { minor = $2 }
        $1 == "MajorOSystemVersion" && $2 > 4 { print "  asks for system version " $2 }
        END { if (major * 100 + minor > 400) print "  asks for subsystem version " major "." minor }'
}

failed=0
for program in "$@"; do
    faults=$(header_faults "$program")
    if [ -n "$faults" ]; then
        echo "$(basename "$program"): Windows 95 and NT 4.0 do not start it:"
        echo "$faults"
        failed=1
    fi
    imported=$(imports_of "$program")
    if [ -z "$imported" ]; then
        echo "check_imports: no import table read from $program" >&2
        failed=1
        continue
    fi
    verdicts=$(awk '
        FILENAME == ARGV[1] { if ($0 !~ /^#/ && NF >= 4) { ninex[$1 " " $2] = $3; nt[$1 " " $2] = $4 } next }
        FILENAME == ARGV[2] { on95[$1 " " $2] = 1; next }
        FILENAME == ARGV[3] { onNt4[$1 " " $2] = 1; next }
        {
            key = $1 " " $2
            if (!(key in ninex))
                print "  " key ": not in first_windows.txt (add it with its first Windows and source)"
            else if (ninex[key] != "95" && ninex[key] != "95*" && ninex[key] != "stub")
                print "  " key ": Windows 9x " ninex[key]
            else if (nt[key] !~ /^(3\.1|3\.5|3\.51|4\.0)$/)
                print "  " key ": Windows NT " nt[key]
            if (!(key in on95))
                print "  " key ": not exported by the " $1 " of Windows 95"
            if (!(key in onNt4))
                print "  " key ": not exported by the " $1 " of Windows NT 4.0"
        }' "$table" "$win95" "$winnt4" - <<<"$imported")
    count=$(wc -l <<<"$imported")
    if [ -n "$verdicts" ]; then
        echo "$(basename "$program"): $count imports, these are missing on Windows 95 or NT 4.0:"
        echo "$verdicts"
        failed=1
    else
        echo "$(basename "$program"): all $count imports are on Windows 95 and NT 4.0 and exported by their DLLs"
    fi
done
exit $failed
