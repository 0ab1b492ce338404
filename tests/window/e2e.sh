#!/usr/bin/env bash
# The window on a real X server (Xvfb) under a window manager (openbox),
# driven with xdotool like a user: a drag by the surface moves it, a press on
# the calendar does not, a right click opens the context menu at the mouse,
# the layering items set the window manager's below and above states, the
# year editor and the month arrows keep the results column on the selected
# date, the tide window opens from the menu and follows a click in the
# calendar, a double click quits with exit status 0 and keeps the chosen
# harbour, and SIGTERM also ends it with 0 and saves the settings.
#
# Usage: e2e.sh <path of the tidora executable>
# Exit status 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -u

exe=$1
# shellcheck source-path=SCRIPTDIR source=x_session.sh
. "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xprop xwd
start_x 1024x768

QT_QPA_PLATFORM=xcb "$work/tidora" >"$work/tidora.log" 2>&1 &
app=$!
pids+=("$app")

visible_windows() { xdotool search --onlyvisible --classname '^tidora$' 2>/dev/null; }
one_window() { [ "$(visible_windows | wc -l)" -eq 1 ]; }
wait_for 15 one_window ||
    fail "the window did not appear ($(visible_windows | wc -l) shown): $(cat "$work/tidora.log")"
win=$(visible_windows)
[ "$(xdotool getwindowname "$win")" = "タイドラ" ] ||
    fail "window title: $(xdotool getwindowname "$win")"

# Sets X and Y to the window's position on the screen.
position() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
}
settle() { sleep 0.4; }

settle
position
start_x=$X
start_y=$Y
echo "window $win at $X,$Y"
[ "$X" -eq 300 ] && [ "$Y" -eq 150 ] || fail "opened at $X,$Y, not at 300,150"

# Drags with the left button from (x, y) in window coordinates by (dx, dy),
# in the given number of steps (40 by default).
drag() {
    local x=$((start_x + $1)) y=$((start_y + $2)) dx=$3 dy=$4 steps=${5:-40} step
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    for ((step = 1; step <= steps; ++step)); do
        xdotool mousemove "$((x + dx * step / steps))" "$((y + dy * step / steps))"
    done
    xdotool mouseup 1
    settle
}

# 1. A drag on the surface (the results column) moves the window with it:
# the point grabbed stays under the pointer, whatever the size of the steps.
moved_by() {
    position
    ((X - start_x == $1 && Y - start_y == $2))
}
for steps in 40 10 3; do
    drag 50 150 120 60 "$steps"
    wait_for 5 moved_by 120 60 ||
        fail "a drag by (120, 60) in $steps steps moved the window from $start_x,$start_y to $X,$Y"
    start_x=$X
    start_y=$Y
done

# 2. A press on the calendar does not move it.
drag 190 120 40 30
position
[ "$X" -eq "$start_x" ] && [ "$Y" -eq "$start_y" ] ||
    fail "a drag on the calendar moved the window to $X,$Y"


# 3. A right click on the surface opens the context menu at the mouse.
xdotool mousemove $((start_x + 50)) $((start_y + 150))
sleep 0.1
xdotool click 3
two_windows() { [ "$(visible_windows | wc -l)" -eq 2 ]; }
wait_for 5 two_windows || fail "a right click on the surface opened no menu ($(visible_windows | wc -l) windows)"
menu=$(visible_windows | grep -vx "$win")
eval "$(xdotool getwindowgeometry --shell "$menu")"
[ "$X" -eq $((start_x + 50)) ] && [ "$Y" -eq $((start_y + 150)) ] ||
    fail "the menu opened at $X,$Y, not at the mouse"
xdotool key Escape
wait_for 5 one_window || fail "Escape did not close the menu"

# 4. Layering from the menu's keyboard: "設定(&Option)", then
# "常に背後に表示(&B)" keeps the window below others, then
# "常に手前に表示(&F)" above them; the window stays mapped where it was.
wm_state() { xprop -id "$win" _NET_WM_STATE; }
# The menu opens away from where the Escape above closed the last one: a
# second right click on that very pixel without moving the mouse sometimes
# shows no menu under Qt 6.4 on X11.
choose() {
    xdotool mousemove $((start_x + 40)) $((start_y + 120))
    sleep 0.1
    xdotool click 3
    wait_for 5 two_windows || fail "choosing $1: a right click opened no menu ($(visible_windows | wc -l) windows)"
    xdotool key o
    sleep 0.2
    xdotool key "$1"
    wait_for 5 one_window || fail "the menu did not close after choosing $1"
    settle
}
check_place() {
    position
    [ "$X" -eq "$start_x" ] && [ "$Y" -eq "$start_y" ] || fail "$1 moved the window to $X,$Y"
    [ "$(visible_windows)" = "$win" ] || fail "$1 replaced or hid the window"
}
choose b
wm_state | grep -q '_NET_WM_STATE_BELOW' || fail "always behind: $(wm_state)"
check_place "always behind"
choose f
wm_state | grep -q '_NET_WM_STATE_ABOVE' || fail "always in front: $(wm_state)"
wm_state | grep -q '_NET_WM_STATE_BELOW' && fail "always in front is still below: $(wm_state)"
check_place "always in front"

# Prints a checksum of the window's pixels in the rectangle x y width height
# (window coordinates), from an xwd dump: its header is big-endian 32-bit
# words (0: header size, 11: bits per pixel, 12: bytes per row, 19: number of
# 12-byte colour entries), then come the colour entries, then the rows. od
# writes one row a line, three characters a byte.
pixels() {
    xwd -silent -id "$win" >"$work/shot.xwd" || fail "xwd could not read the window"
    local -a header
    read -ra header -d '' < <(od -An -tu4 --endian=big -N80 "$work/shot.xwd")
    local bytes=$((header[11] / 8))
    od -An -v -tx1 -w"${header[12]}" -j $((header[0] + header[19] * 12)) "$work/shot.xwd" |
        sed -n "$(($2 + 1)),$(($2 + $4))p" | cut -c $(($1 * bytes * 3 + 1))-$((($1 + $3) * bytes * 3)) |
        md5sum
}
column() { pixels 8 8 90 182; }
title() { pixels 106 8 176 25; }
click_at() {
    xdotool mousemove $((start_x + $1)) $((start_y + $2))
    sleep 0.1
    xdotool click 1
    settle
}

# The press above selected whatever date lies under it, which depends on
# today. The test sets its own date: a click in the calendar's second week
# picks a day from the 1st to the 14th, which every month holds, so the month
# arrows below keep it; Page Down then takes it to the same day of the next
# month, which is never today, so the selection stays put when midnight falls
# during the test. The key is pressed again should it be lost before the
# click has given the calendar the keyboard.
click_at 130 95
this_month=$(title)
for attempt in 1 2 3; do
    xdotool key Next
    settle
    [ "$(title)" != "$this_month" ] && break
    click_at 130 95
done
[ "$(title)" != "$this_month" ] || fail "Page Down in the calendar did not show the next month"

# 5. The year editor: a click on "2026年" and Enter, or Esc, leaves the year,
# the title and the column as they were.
xdotool mousemove $((start_x + 160)) $((start_y + 20))
settle
shown_column=$(column)
shown_title=$(title)
for key in Return Escape; do
    click_at 160 20
    xdotool key "$key"
    settle
    [ "$(title)" = "$shown_title" ] || fail "the year editor closed with $key changed the title"
    [ "$(column)" = "$shown_column" ] || fail "the year editor closed with $key changed the column"
done

# 6. The month arrows take the selection along: a month on, the column shows
# another date; a month back, the same date again.
click_at 270 20
[ "$(column)" != "$shown_column" ] || fail "the next month's page left the column on the old date"
click_at 118 20
[ "$(column)" = "$shown_column" ] || fail "paging back did not bring the column back"

# 7. "潮位グラフ(&G)" opens the tide window; a harbour chosen by a place
# shows its day, and a click in the calendar changes what it shows.
tide_window() { xdotool search --onlyvisible --name '^潮位' 2>/dev/null | head -n1; }
# Under a heavy load a right click can show no menu, or the menu can take
# the key before it holds the keyboard: then the menu is opened once more,
# from another point of the surface.
open_tide_window() {
    xdotool mousemove $((start_x + $1)) $((start_y + $2))
    sleep 0.2
    xdotool click 3
    wait_for 5 two_windows || return 1
    sleep 0.3
    xdotool key g
    wait_for 10 test -n "$(tide_window)"
}
for at in "30 170" "60 140" "20 120"; do
    # shellcheck disable=SC2086
    open_tide_window $at && break
    xdotool key Escape
    wait_for 5 one_window
done
[ -n "$(tide_window)" ] || fail "the menu item opened no tide window"
tide=$(tide_window)
# The title the window manager shows is the window's own, with nothing added.
tide_title() { xdotool getwindowname "$tide"; }
[ "$(tide_title)" = "潮位" ] || fail "tide window title before a choice: $(tide_title)"
harbour_shown() { [ "$(tide_title)" = "潮位 — 鹿児島" ]; }
# Types a place into the search field: Enter lists the nearest harbours,
# a second Enter opens the first. A slow first search (the sanitizer build
# on a loaded machine) can take keys before the window holds the keyboard:
# then the field is emptied and the place typed once more.
choose_harbour() {
    xdotool windowactivate --sync "$tide" 2>/dev/null
    eval "$(xdotool getwindowgeometry --shell "$tide")"
    xdotool mousemove $((X + 100)) $((Y + 16)) click 1
    sleep 0.3
    xdotool key ctrl+a BackSpace
    xdotool type --delay 40 "31.6, 130.6"
    sleep 0.3
    xdotool key Return
    sleep 1
    xdotool key Return
    wait_for 10 harbour_shown
}
for attempt in 1 2 3; do
    choose_harbour && break
    echo "attempt $attempt: no harbour shown yet: $(tide_title)"
done
harbour_shown || fail "no harbour shown: $(tide_title)"
tide_pixels() { xwd -silent -id "$tide" | md5sum; }
# Two days of the calendar's second week (the calendar lies at 106, 8).
xdotool mousemove $((start_x + 130)) $((start_y + 95)) click 1
settle
before=$(tide_pixels)
xdotool mousemove $((start_x + 180)) $((start_y + 95)) click 1
settle
[ "$(tide_pixels)" != "$before" ] || fail "a calendar click did not change the tide window"

# 8. A double click on the surface quits, with exit status 0.
settle
xdotool mousemove $((start_x + 50)) $((start_y + 150))
sleep 0.1
xdotool click --repeat 2 --delay 80 1
exited() { ! kill -0 "$app" 2>/dev/null; }
wait_for 10 exited || fail "a double click did not quit"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/tidora.log")"
grep -q '^\[Tide\]$' "$work/Tidora.ini" && grep -q '^Station=.' "$work/Tidora.ini" &&
    grep -q '^Open=1$' "$work/Tidora.ini" || fail "the close did not keep the harbour: $(cat "$work/Tidora.ini")"

# 8. SIGTERM, as a session manager sends at logout, closes it as the menu
# does: exit status 0, and the settings file holds where it was dragged. It
# starts afresh, without the tide window the first run kept open.
rm -f "$work/Tidora.ini"
QT_QPA_PLATFORM=xcb "$work/tidora" >"$work/tidora.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 15 one_window ||
    fail "the window did not appear again ($(visible_windows | wc -l) shown): $(cat "$work/tidora.log")"
win=$(visible_windows)
settle
position
start_x=$X
start_y=$Y
drag 50 150 -70 40
wait_for 5 moved_by -70 40 || fail "the second drag moved the window to $X,$Y"
kill -TERM "$app"
wait_for 10 exited || fail "SIGTERM did not end the program"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM: $(cat "$work/tidora.log")"
grep -qx "Left=$X" "$work/Tidora.ini" && grep -qx "Top=$Y" "$work/Tidora.ini" ||
    fail "SIGTERM did not save the place $X,$Y: $(cat "$work/Tidora.ini")"
echo "PASS"
