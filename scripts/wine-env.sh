# shellcheck shell=bash
# Sourced by the wine-*.sh scripts: the environment of the project's own Wine
# prefix for one build tree. Set PLAUDRIX_WINE_TREE to the build tree first.
# The prefix lives in <tree>/wineprefix; <tree>/wine-rig.env holds the display
# (and the process id of an Xvfb of its own) that scripts/wine-rig.sh up chose.

PLAUDRIX_WINE_TREE=$(cd "$PLAUDRIX_WINE_TREE" && pwd)
export WINEPREFIX="$PLAUDRIX_WINE_TREE/wineprefix"
# A 32-bit prefix, as the programs are: what a 32-bit Windows gives them.
export WINEARCH=win32
# PLAUDRIX_WINEDEBUG asks for a trace in one run (scripts/wine-9x.sh).
export WINEDEBUG=${PLAUDRIX_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
PLAUDRIX_WINE_STATE="$PLAUDRIX_WINE_TREE/wine-rig.env"

# Every program of the prefix uses the display its desktop runs on.
if [ -f "$PLAUDRIX_WINE_STATE" ]; then
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$PLAUDRIX_WINE_STATE")
    export DISPLAY
fi

# Wine makes Linux file names in the locale's character set: in a locale that is not UTF-8
# (a bare "C", as a fresh machine or a service may have) a name with an umlaut cannot be made.
# Such a locale gets C.UTF-8, which every Debian machine has.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
    export LC_ALL=C.UTF-8
fi
