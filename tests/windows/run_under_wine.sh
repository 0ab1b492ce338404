#!/usr/bin/env bash
# Runs a Windows test program under Wine (wine64) on a private X server
# (Xvfb) with openbox, in a private Wine prefix, under a time limit, and
# exits with its status: for the Qt Test programs of the Win32 layer, which
# show windows.
#
# Usage: run_under_wine.sh <path of the .exe> [arguments]
# Exit status 77 (skipped) when wine64, Xvfb or openbox is missing.
set -u

test_exe=$1
shift
exe=$test_exe
# shellcheck source-path=SCRIPTDIR source=../window/x_session.sh
. "$(dirname "$0")/../window/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_dlls.sh
. "$(dirname "$0")/wine_dlls.sh"
[ -n "$wine" ] || {
    echo "SKIP: wine64 is not installed"
    exit 77
}
require_tools Xvfb openbox xprop timeout
start_x 1024x768
export WINEPREFIX="$work/wineprefix"
mkdir -p "$WINEPREFIX"
timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i: $(cat "$work/wineboot.log")"
timeout 120 "$wine" "$test_exe" "$@"
