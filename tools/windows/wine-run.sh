#!/bin/sh
# Runs a Windows program under wine64 in a private Wine prefix, always under a
# time limit: a Qt program that cannot load its platform plugin shows a modal
# box and never ends. The Qt and MinGW DLLs are found through WINEPATH.
# TIDORA_WINEPREFIX (default: a folder per user in /tmp) names the prefix,
# TIDORA_WINE_TIMEOUT (default 120 s) the limit.
set -eu
: "${TIDORA_WINEPREFIX:=${TMPDIR:-/tmp}/tidora-wine-$(id -u)}"
export WINEPREFIX="$TIDORA_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
limit=${TIDORA_WINE_TIMEOUT:-120}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    timeout 300 wine64 wineboot -i >/dev/null 2>&1 || true
fi
exec timeout "$limit" wine64 "$@"
