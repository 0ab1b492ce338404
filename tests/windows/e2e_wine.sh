#!/usr/bin/env bash
# The Windows build of the widget under Wine (wine64) on a private X server
# (Xvfb) with a window manager (openbox), driven with xdotool like a user:
# it opens borderless, 289 x 199, at the place Tidora.ini beside it holds; a
# drag on its surface moves it; a right click opens the context menu at the mouse; the layering items put it
# in the topmost band and take it out again; a double click quits with exit
# status 0 and writes Tidora.ini beside the executable with the four keys;
# the end of the Windows session (wineboot --end-session) writes them too;
# a copy under Program Files writes them to %APPDATA%\Tidora instead;
# at another scale factor both windows come back where they were saved; and
# with no Japanese font on the system at all, the IPA fonts in the
# "fonts" folder beside the executable are loaded. Every Wine command runs
# under `timeout`: a Qt program that misses its platform plugin shows a box
# and never ends.
#
# Usage: e2e_wine.sh <path of Tidora.exe>
# The folder of the executable holds fonts/ and, in the package, the DLLs and
# platforms/qwindows.dll; DLLs not beside it are found as wine_dlls.sh says
# (a cross-build's). Exit status 77 (skipped) when wine64, Xvfb, openbox or
# xdotool is missing.
set -u

exe=$1
# shellcheck source-path=SCRIPTDIR source=../window/x_session.sh
. "$(dirname "$0")/../window/x_session.sh"

# shellcheck source-path=SCRIPTDIR source=wine_dlls.sh
. "$(dirname "$0")/wine_dlls.sh"
[ -n "$wine" ] || {
    echo "SKIP: wine64 is not installed"
    exit 77
}
require_tools Xvfb openbox xdotool xprop timeout

# The program runs from a copy of what lies beside it (its DLLs and plugin
# and font folders), so that Tidora.ini lands in the scratch folder; the Wine
# prefix is a private one there too.
from=$(dirname "$exe")
mkdir "$work/app"
cp "$exe" "$work/app/"
for item in "$from"/*.dll "$from/platforms" "$from/styles" "$from/fonts"; do
    [ -e "$item" ] && cp -r "$item" "$work/app/"
done
app_exe="$work/app/$(basename "$exe")"
export WINEPREFIX="$work/wineprefix"
mkdir -p "$WINEPREFIX"

start_x 1024x768
timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i: $(cat "$work/wineboot.log")"

ini="$work/app/Tidora.ini"
printf '[Options]\r\nTop=120\r\nLeft=210\r\nOnStayTop=0\r\nOnStayBottom=0\r\n' >"$ini"

start_app() {
    timeout 120 "$wine" "$app_exe" >"$work/tidora.log" 2>&1 &
    app=$!
    pids+=("$app")
}
visible_windows() { xdotool search --onlyvisible --name '^タイドラ$' 2>/dev/null; }
one_window() { [ "$(visible_windows | wc -l)" -eq 1 ]; }
exited() { ! kill -0 "$app" 2>/dev/null; }
settle() { sleep 0.6; }

start_app
wait_for 60 one_window || fail "the window did not appear: $(cat "$work/tidora.log")"
win=$(visible_windows)
settle

# 1. Borderless, 289 x 199 pixels, at the saved place.
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window $win at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 289 ] && [ "$HEIGHT" -eq 199 ] || fail "size ${WIDTH}x$HEIGHT, not 289x199"
[ "$X" -eq 210 ] && [ "$Y" -eq 120 ] || fail "opened at $X,$Y, not at the saved 210,120"
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS)
case $extents in
*"= 0, 0, 0, 0"* | *"not found"*) ;;
*) fail "the window has a frame: $extents" ;;
esac
start_x=$X
start_y=$Y

# 2. A drag on the surface (the results column) moves the window by the
# pointer's travel: the system's own move takes over once the pointer leaves
# the drag distance, and the point grabbed stays under the pointer.
drag() {
    local x=$((start_x + $1)) y=$((start_y + $2)) dx=$3 dy=$4 steps=20 step
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for ((step = 1; step <= steps; ++step)); do
        xdotool mousemove "$((x + dx * step / steps))" "$((y + dy * step / steps))"
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    settle
}
moved_by() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    ((X - start_x == $1 && Y - start_y == $2))
}
drag 50 150 120 60
wait_for 5 moved_by 120 60 ||
    fail "a drag by (120, 60) moved the window from $start_x,$start_y to $X,$Y"
# The same point of the surface, where the window stands now.
drag 170 210 -120 -60
wait_for 5 moved_by 0 0 || fail "the drag back moved the window to $X,$Y"

# 3. A right click on the surface opens the context menu at the mouse: a new
# window of the program, its top-left corner at the pointer.
program_windows() { xdotool search --onlyvisible --pid "$(pgrep -f -n "$(basename "$exe")" || echo 0)" 2>/dev/null; }
all_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
before=$(all_windows)
xdotool mousemove $((start_x + 50)) $((start_y + 150))
sleep 0.2
xdotool click 3
menu_open() { [ -n "$(comm -13 <(echo "$before") <(all_windows))" ]; }
wait_for 10 menu_open || fail "a right click on the surface opened no menu"
menu=$(comm -13 <(echo "$before") <(all_windows) | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu")"
[ "$X" -eq $((start_x + 50)) ] && [ "$Y" -eq $((start_y + 150)) ] ||
    fail "the menu opened at $X,$Y, not at the mouse ($((start_x + 50)),$((start_y + 150)))"
xdotool key Escape
menu_closed() { ! menu_open; }
wait_for 5 menu_closed || fail "Escape did not close the menu"

# 4. Layering from the menu's keyboard: "設定(&Option)", then
# "常に手前に表示(&F)" puts the window in the topmost band (Wine shows it as
# the window manager's above state), then "常に背後に表示(&B)" takes it out
# and holds it at the bottom. The window stays where it was.
choose() {
    before=$(all_windows)
    xdotool mousemove $((start_x + 40)) $((start_y + 120))
    sleep 0.2
    xdotool click 3
    wait_for 10 menu_open || fail "choosing $1: a right click opened no menu"
    sleep 0.3
    xdotool key o
    sleep 0.3
    xdotool key "$1"
    wait_for 5 menu_closed || fail "the menu did not close after choosing $1"
    settle
}
wm_state() { xprop -id "$win" _NET_WM_STATE; }
check_place() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$X" -eq "$start_x" ] && [ "$Y" -eq "$start_y" ] || fail "$1 moved the window to $X,$Y"
    [ "$(visible_windows)" = "$win" ] || fail "$1 replaced or hid the window"
}
choose f
wm_state | grep -q '_NET_WM_STATE_ABOVE' || fail "always in front: $(wm_state)"
check_place "always in front"
choose b
wm_state | grep -q '_NET_WM_STATE_ABOVE' && fail "always behind is still in front: $(wm_state)"
check_place "always behind"

# 5. A double click on the surface quits with exit status 0 and writes the
# four keys beside the executable: the place and the layering marks.
xdotool mousemove $((start_x + 50)) $((start_y + 150))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
wait_for 30 exited || fail "a double click did not quit"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/tidora.log")"
ini_has() { tr -d '\r' <"$ini" | grep -qx "$1"; }
for key in Top=120 Left=210 OnStayTop=0 OnStayBottom=1; do
    ini_has "$key" || fail "Tidora.ini lacks $key: $(cat "$ini")"
done

# 6. The end of the Windows session (WM_QUERYENDSESSION, WM_ENDSESSION)
# writes the settings as the menu's close does: the always-behind mark taken
# back from the menu is written as 0.
start_app
wait_for 60 one_window || fail "the window did not appear again: $(cat "$work/tidora.log")"
win=$(visible_windows)
settle
choose b
timeout 60 "$wine" wineboot --end-session >"$work/endsession.log" 2>&1
wait_for 30 exited || fail "the end of the session did not end the program"
ini_has OnStayBottom=0 || fail "the end of the session did not write the settings: $(cat "$ini")"

# 7. A copy under Program Files keeps its settings in the user's roaming
# folder, %APPDATA%\Tidora\Tidora.ini: it opens at the default place, and the
# double click writes the four keys there and nothing beside the executable.
appdata=$(timeout 60 "$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
user_ini=$(timeout 60 "$wine" winepath -u "$appdata\\Tidora\\Tidora.ini" 2>/dev/null | tr -d '\r')
[ -n "$appdata" ] && [ -n "$user_ini" ] || fail "no %APPDATA% in the prefix"
installed="$WINEPREFIX/drive_c/Program Files/Tidora"
mkdir -p "$installed"
cp -r "$work/app/." "$installed/"
rm -f "$installed/Tidora.ini" "$user_ini"
portable_exe=$app_exe
app_exe="$installed/$(basename "$exe")"
start_app
wait_for 60 one_window || fail "the copy under Program Files did not start: $(cat "$work/tidora.log")"
win=$(visible_windows)
settle
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -eq 300 ] && [ "$Y" -eq 150 ] || fail "under Program Files it opened at $X,$Y, not at 300,150"
xdotool mousemove $((X + 50)) $((Y + 150))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
wait_for 30 exited || fail "a double click did not quit the copy under Program Files"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "under Program Files: exit status $status: $(cat "$work/tidora.log")"
[ ! -e "$installed/Tidora.ini" ] || fail "the copy under Program Files wrote Tidora.ini beside itself"
[ -f "$user_ini" ] || fail "the copy under Program Files wrote no $appdata\\Tidora\\Tidora.ini"
for key in Top=150 Left=300 OnStayTop=0 OnStayBottom=0; do
    tr -d '\r' <"$user_ini" | grep -qx "$key" || fail "$user_ini lacks $key: $(cat "$user_ini")"
done
app_exe=$portable_exe

# 8. At another scale factor (144 dpi, 1.5) both windows come back at the
# places saved in device-independent pixels, and the close writes them back
# as they were: nothing drifts through the conversion to the screen's pixels
# (a size above the tide window's least, which the window would enforce; in
# Japanese, chosen in the file, as the title looked for is).
printf '[Options]\r\nTop=300\r\nLeft=380\r\nOnStayTop=0\r\nOnStayBottom=0\r\n[Tide]\r\nStation=ticon/kagoshima-ma42-jpn-jodc_jma\r\nLeft=20\r\nTop=20\r\nWidth=640\r\nHeight=320\r\nOpen=1\r\n[Language]\r\nLanguage=ja\r\n' >"$ini"
export WINEPREFIX="$work/wineprefix-144dpi"
mkdir -p "$WINEPREFIX"
timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1
timeout 60 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
start_app
tide_shown() { [ -n "$(xdotool search --onlyvisible --name '^潮位 — Kagoshima$' 2>/dev/null)" ]; }
wait_for 60 one_window || fail "no window at 144 dpi: $(cat "$work/tidora.log")"
wait_for 30 tide_shown || fail "the tide window did not reopen at 144 dpi"
win=$(visible_windows)
settle
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "at 144 dpi: widget at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$X" -eq 570 ] && [ "$Y" -eq 450 ] || fail "at 144 dpi the widget opened at $X,$Y, not at 570,450"
xdotool mousemove $((X + 75)) $((Y + 225))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
wait_for 30 exited || fail "a double click did not quit at 144 dpi"
for key in Top=300 Left=380 Left=20 Top=20 Width=640 Height=320; do
    ini_has "$key" || fail "at 144 dpi the place drifted: no $key in $(cat "$ini")"
done

# 9. No Japanese font on the system: fontconfig (through which Wine lists
# the Unix fonts) is given Liberation alone. The program loads the IPA fonts
# beside it and says nothing; without them it names what is missing, so the
# check can see the difference.
liberation=$(fc-list -f '%{file}\n' 'Liberation Serif' 2>/dev/null | head -n1)
if [ -n "$liberation" ] && [ -d "$work/app/fonts" ]; then
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$(dirname "$liberation")</dir><cachedir>$work/fontcache</cachedir></fontconfig>
CONF
    export FONTCONFIG_FILE="$work/fonts.conf"
    # A fresh prefix, so that Wine's font cache holds no Japanese font either.
    export WINEPREFIX="$work/wineprefix-nofonts"
    mkdir -p "$WINEPREFIX"
    timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1
    for bundled in yes no; do
        [ "$bundled" = no ] && mv "$work/app/fonts" "$work/app/fonts.off"
        start_app
        wait_for 60 one_window || fail "no window without Japanese fonts: $(cat "$work/tidora.log")"
        win=$(visible_windows)
        settle
        eval "$(xdotool getwindowgeometry --shell "$win")"
        xdotool mousemove $((X + 50)) $((Y + 150))
        sleep 0.2
        xdotool click --repeat 2 --delay 80 1
        wait_for 30 exited || fail "a double click did not quit (fonts: $bundled)"
        if [ "$bundled" = yes ]; then
            grep -q 'no installed font has Japanese' "$work/tidora.log" &&
                fail "the bundled fonts were not loaded: $(cat "$work/tidora.log")"
        else
            grep -q 'no installed font has Japanese' "$work/tidora.log" ||
                fail "without any Japanese font the program said nothing: $(cat "$work/tidora.log")"
        fi
    done
else
    echo "no check of the bundled fonts: no Liberation Serif or no fonts folder"
fi
echo "PASS"
