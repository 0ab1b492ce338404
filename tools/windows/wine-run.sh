#!/bin/sh
# Runs a Windows program under wine64 in a private Wine prefix, always under a
# time limit: a Qt program that cannot load its platform plugin shows a modal
# box and never ends.
# TIDORA_WINEPREFIX (default: a folder per user in /tmp) names the prefix,
# TIDORA_WINE_TIMEOUT (default 120 s) the limit, TIDORA_WINE_DLL_DIRS
# (folders separated by ':') where the DLLs not beside the program are.
set -eu
: "${TIDORA_WINEPREFIX:=${TMPDIR:-/tmp}/tidora-wine-$(id -u)}"
export WINEPREFIX="$TIDORA_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
limit=${TIDORA_WINE_TIMEOUT:-120}
if [ -n "${TIDORA_WINE_DLL_DIRS:-}" ]; then
    # Wine sees the Linux root as drive Z:.
    WINEPATH=$(printf '%s' "$TIDORA_WINE_DLL_DIRS" | sed 's|:/|;Z:/|g; s|^/|Z:/|' | tr / '\\')
    export WINEPATH
fi
# Debian's wine64 package keeps its loader out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# The prefix is made once, by the first of the programs that run at the same
# time (CTest runs tests in parallel); the others wait for it, as a program
# started in a prefix half made fails without a word.
ready="$WINEPREFIX/.tidora-ready"
if [ ! -f "$ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$ready" ]; then
            timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || true
            timeout 120 wineserver -w || true
            touch "$ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec timeout "$limit" "$wine" "$@"
