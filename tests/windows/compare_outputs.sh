#!/bin/sh
# Runs tidora-table and tidora-tides of a Linux build and of a Windows build
# (under Wine) with the same arguments and compares their output byte for
# byte: the whole range of the ephemeris, stations of every source, summer
# time changes, the text tables with Japanese, CSV and JSON.
# Usage: compare_outputs.sh <Linux build folder> <Windows folder>
# The Windows folder is a cross-build (build-windows/, its DLLs found in the
# Qt and libpng prefixes that build-windows-host/windows-prefixes names, and
# the MinGW runtime) or the unpacked zip's Tidora folder. Prints one line per case and exits 1 when
# any differs. The cases of dates before the zone rules Windows keeps are
# listed apart, and differ by those rules alone: they do not fail.
set -eu

linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../tools/windows/wine-run.sh"

# The Linux build keeps the commands in cli/, the Windows build at its top.
[ -x "$linux/cli/tidora-table" ] && linux="$linux/cli"

# shellcheck source-path=SCRIPTDIR source=wine_dlls.sh
. "$here/wine_dlls.sh"
export TIDORA_WINE_DLL_DIRS
: "${TIDORA_WINEPREFIX:=$(mktemp -d)/wine}"
export TIDORA_WINEPREFIX

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The local zone, where a command uses it, is UTC on both sides.
export TZ=UTC0

# One case a line: the command, then its arguments. A text table takes its
# unit from the user's measurement system, which Wine's en-US makes feet:
# the text cases name centimetres.
cases="tidora-table --from 1900-01-01 --to 2100-12-31 --format csv
tidora-table --from 1900-01-01 --to 2100-12-31 --utc-offset +09:00 --format json
tidora-table --year 2026 --utc-offset +09:00
tidora-table --month 2027-03 --format csv
tidora-tides --station jma/TK --year 2026 --units cm
tidora-tides --station jma/TK --year 2026 --format csv
tidora-tides --station jma/TK --month 2026-07 --days --format csv
tidora-tides --station 東京 --month 2026-01 --days --units cm
tidora-tides --station noaa/9414290 --from 2027-03-13 --to 2027-03-15 --hourly --format csv
tidora-tides --station noaa/9414290 --from 2027-03-13 --to 2027-03-15 --units cm
tidora-tides --station noaa/9414290 --from 2027-11-06 --to 2027-11-08 --hourly --format json
tidora-tides --station kartverket/OSL --from 2027-03-27 --to 2027-03-29 --hourly --format csv
tidora-tides --station kartverket/OSL --from 2027-10-30 --to 2027-11-01 --days --units cm
tidora-tides --station kartverket/TOS --year 2027 --format json
tidora-tides --station ticon/brest-822-fra-uhslc_fd --month 2027-03 --days --format csv
tidora-tides --station ticon/brest-822-fra-uhslc_fd --from 2027-03-28 --to 2027-03-28 --hourly --units cm
tidora-tides --station jma/KG --from 2026-01-01 --to 2035-12-31 --format csv
tidora-tides --station jma/KG --date 2026-01-01 --utc-offset -05:30 --hourly --format json
tidora-tides --list 東京
tidora-tides --list tromso
tidora-tides --list"

# Dates before the rules that Windows' zone data holds: local mean time
# before a zone's standard time, and summer time as it was in past years.
history="tidora-tides --station jma/TK --date 1887-12-31 --format csv
tidora-tides --station jma/TK --date 1950-06-10 --format csv
tidora-tides --station kartverket/OSL --date 1975-06-10 --format csv"

# Runs each case of the list on standard input; the label says how a
# difference counts.
compare() {
    label=$1
    while IFS= read -r line; do
        # shellcheck disable=SC2086
        set -- $line
        command=$1
        shift
        "$linux/$command" "$@" > "$work/linux.out" 2> "$work/linux.err" || true
        "$wine_run" "$windows/$command.exe" "$@" > "$work/windows.out" 2> "$work/windows.err" || true
        if cmp -s "$work/linux.out" "$work/windows.out" && [ -s "$work/linux.out" ]; then
            printf 'same       %8d bytes  %s\n' "$(wc -c < "$work/linux.out")" "$line"
            continue
        fi
        printf '%-10s %8d/%d bytes  %s\n' "$label" "$(wc -c < "$work/linux.out")" \
            "$(wc -c < "$work/windows.out")" "$line"
        diff "$work/linux.out" "$work/windows.out" | head -n 6
        head -n 3 "$work/windows.err"
        if [ "$label" = DIFFERENT ]; then
            echo "$line" >> "$work/failures"
        fi
    done
}

echo "$cases" | compare DIFFERENT
echo "Before the zone rules Windows keeps:"
echo "$history" | compare history
if [ -f "$work/failures" ]; then
    echo "$(wc -l < "$work/failures") cases differ"
    exit 1
fi
echo "every case gives the same bytes"
