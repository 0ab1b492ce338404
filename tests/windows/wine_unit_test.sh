#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine (tools/windows/
# wine-run.sh: a private prefix, a time limit) and exits with its status.
# Wine keeps the QT_ variables, which are meant for the host's Qt, from the
# programs it runs and hands them WINEQT_ ones under the QT_ name instead:
# the QT_ variables set here (QT_QPA_PLATFORM by CTest) are passed on that
# way. A Windows program writes its text lines with CR LF; the CRs are
# dropped from standard output, so that CTest reads GoogleTest's list of
# tests as on Linux. TIDORA_WINE_DLL_DIRS names the folders of the DLLs.
#
# A test program always writes to standard output before its first test (its
# filter or list). A failed run that wrote nothing at all never reached the
# program: Wine could not start it, as happens now and then on a loaded
# machine. Such a run is made again, twice at most; any other failure is the
# test's own and stands.
#
# Usage: wine_unit_test.sh <path of the .exe> [arguments]
set -u
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
    "$(dirname "$0")/../../tools/windows/wine-run.sh" "$@" | tr -d '\r' >"$out"
    status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ "$attempt" -eq 3 ]; then
        break
    fi
    echo "wine_unit_test.sh: $1 ended with status $status before writing anything; run again" >&2
done
cat "$out"
exit "$status"
