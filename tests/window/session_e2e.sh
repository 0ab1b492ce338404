#!/usr/bin/env bash
# The program's end and its windows' places in real runs, on Xvfb under
# openbox: SIGTERM ends it, with exit status 0 and the settings file as it
# was, during the start-up box about a refused file, with the tide window
# open and the file read-only, and during the box after a failed write; and a
# place saved at scale factor 1 comes back on the screen at scale factor 2,
# for both windows.
#
# Usage: session_e2e.sh <path of the tidora executable>
# Exit status 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -u

exe=$1
# shellcheck source-path=SCRIPTDIR source=x_session.sh
. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xprop
ini=$work/Tidora.ini
start_x 1600x1000

kagoshima='[Tide]
Station=ticon/kagoshima-ma42-jpn-jodc_jma'

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(shown "$1")" ]; }

start() {
    QT_QPA_PLATFORM=xcb "$@" "$work/tidora" >"$work/tidora.log" 2>&1 &
    app=$!
    pids+=("$app")
}

exited() { ! kill -0 "$app" 2>/dev/null; }

# Sends one SIGTERM; the program must end within 10 s with status 0 and the
# settings file as it was before.
terminate_unchanged() {
    cp "$ini" "$work/before"
    kill -TERM "$app"
    wait_for 10 exited || fail "$1: one SIGTERM did not end the program"
    wait "$app"
    local status=$?
    [ "$status" -eq 0 ] || fail "$1: exit status $status: $(cat "$work/tidora.log")"
    cmp -s "$ini" "$work/before" || fail "$1: the settings file changed"
    chmod u+w "$ini"
    echo "ok: $1"
}

# 1. The start-up box about a file over 1 MiB.
{
    printf '[Options]\nTop=10\nLeft=20\n'
    head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' ';'
    printf '\n'
} >"$ini"
start
wait_for 15 has_window '^タイドラ計算$' || fail "no start-up box"
terminate_unchanged "SIGTERM during the start-up box"

# 2. The tide window open, the file read-only.
printf '%s\nOpen=1\n' "$kagoshima" >"$ini"
chmod a-w "$ini"
start
wait_for 15 has_window '^潮位 — Kagoshima$' || fail "the tide window did not open"
wait_for 15 has_window '^タイドラ$' || fail "the widget did not open"
terminate_unchanged "SIGTERM with the tide window open and the file read-only"

# 3. The box after a failed write: a double click on the widget closes it,
# the write fails, the box asks; SIGTERM answers.
printf '[Options]\nTop=150\nLeft=300\n' >"$ini"
chmod a-w "$ini"
start
wait_for 15 has_window '^タイドラ$' || fail "the widget did not open"
sleep 0.5
xdotool mousemove 350 300
sleep 0.1
xdotool click --repeat 2 --delay 80 1
wait_for 10 has_window '^タイドラ計算$' || fail "no box after the failed write"
terminate_unchanged "SIGTERM during the box after a failed write"

# 4. Places saved at scale factor 1, shown at 2 on this 1600 x 1000 screen:
# both windows, frames included, lie on it.
printf '[Options]\nTop=400\nLeft=700\n%s\nLeft=1239\nTop=820\nWidth=1600\nHeight=900\nOpen=1\n' \
    "$kagoshima" >"$ini"
start env QT_SCALE_FACTOR=2
wait_for 15 has_window '^潮位 — Kagoshima$' || fail "the tide window did not open at scale 2"
wait_for 15 has_window '^タイドラ$' || fail "the widget did not open at scale 2"
sleep 1
on_screen() {
    local win=$1 left=0 right=0 top=0 bottom=0
    eval "$(xdotool getwindowgeometry --shell "$win")"
    local extents
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r left right top bottom <<<"$extents"
    fi
    echo "$2: frame at $((X - left)),$((Y - top)), $((WIDTH + left + right)) x $((HEIGHT + top + bottom))"
    ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1600 && Y + HEIGHT + bottom <= 1000))
}
# The tide window reopened at start leaves the focus with the widget.
[ "$(xdotool getactivewindow 2>/dev/null)" = "$(shown '^タイドラ$')" ] ||
    fail "at start the focus is not the widget's: $(xdotool getactivewindow getwindowname 2>&1)"
on_screen "$(shown '^タイドラ$')" "widget" || fail "the widget is not wholly on the screen at scale 2"
on_screen "$(shown '^潮位 — Kagoshima$')" "tide window" ||
    fail "the tide window is not wholly on the screen at scale 2"
kill -TERM "$app"
wait_for 10 exited || fail "SIGTERM did not end the program at scale 2"
echo "PASS"
