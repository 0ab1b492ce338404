#!/bin/sh
# The calendar tidora-tides writes, imported into khal: no warning, one event
# per VEVENT at the time the tables show, and a second import, or that of a
# longer range holding the same events, updates them instead of adding them
# again. Skipped (77) where khal is not installed.
# Usage: khal_import.sh <tidora-tides>
set -eu
tides=$1
command -v khal >/dev/null 2>&1 || { echo "khal is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tides"
cat >"$work/config" <<CONFIG
[calendars]
[[tides]]
path = $work/tides
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Tokyo
default_timezone = Asia/Tokyo
[sqlite]
path = $work/khal.db
CONFIG
export XDG_CONFIG_HOME="$work" XDG_DATA_HOME="$work" XDG_CACHE_HOME="$work"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# import <file>: imports it without a word on stderr.
import() {
    if ! khal -c "$work/config" import --batch -a tides "$1" 2>"$work/err"; then
        fail "khal import $1 failed: $(cat "$work/err")"
    fi
    [ ! -s "$work/err" ] || fail "khal import $1 warned: $(head -n 3 "$work/err")"
}

events() { find "$work/tides" -name '*.ics' | wc -l; }
uids() { grep -h '^UID:' "$@" | tr -d '\r' | sort; }

"$tides" --station jma/KG --month 2026-01 --days --format ics >"$work/month.ics"
"$tides" --station jma/KG --from 2025-12-15 --to 2026-02-15 --days --format ics >"$work/longer.ics"
month=$(grep -c '^BEGIN:VEVENT' "$work/month.ics")
longer=$(grep -c '^BEGIN:VEVENT' "$work/longer.ics")

import "$work/month.ics"
[ "$(events)" -eq "$month" ] || fail "$(events) events in khal after importing $month"
import "$work/month.ics"
[ "$(events)" -eq "$month" ] || fail "a second import left $(events) events, not $month"
# The longer range holds the month's events under the same UIDs: they are updated.
import "$work/longer.ics"
[ "$(events)" -eq "$longer" ] || fail "the longer range's import left $(events) events, not $longer"
[ "$(uids "$work"/tides/*.ics)" = "$(uids "$work/longer.ics")" ] ||
    fail "khal's UIDs are not the export's"

# The waters at the minutes tidora-tides --days gives, as zero-length events.
khal -c "$work/config" list 2026-01-02 2026-01-02 >"$work/list"
for expected in "06:41-06:41 満潮 246cm" "12:30-12:30 干潮 109cm" "17:56-17:56 満潮 244cm" \
    "07:17-07:17 日の出" "08:17-08:17 朝まずめ終了"; do
    grep -qxF "$expected" "$work/list" || fail "no '$expected' on 2026-01-02: $(cat "$work/list")"
done

exit $((failures > 0))
