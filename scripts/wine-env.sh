# Sourced by the wine-*.sh scripts: the environment of the project's own Wine
# prefix for one build tree. Set PLAUDRIX_WINE_TREE to the build tree first.
# The prefix lives in <tree>/wineprefix; <tree>/wine-rig.env holds the display
# (and the Xvfb process id) that scripts/wine-rig.sh up started for it.

PLAUDRIX_WINE_TREE=$(cd "$PLAUDRIX_WINE_TREE" && pwd)
export WINEPREFIX="$PLAUDRIX_WINE_TREE/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
PLAUDRIX_WINE_STATE="$PLAUDRIX_WINE_TREE/wine-rig.env"

# Without a display of its own the caller uses the one the rig started.
if [ -z "${DISPLAY:-}" ] && [ -f "$PLAUDRIX_WINE_STATE" ]; then
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$PLAUDRIX_WINE_STATE")
    export DISPLAY
fi
