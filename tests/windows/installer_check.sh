#!/bin/sh
# Checks the Windows installer under Wine, in a private prefix: a silent
# install (/S) puts the files into %LOCALAPPDATA%\Programs\Tidora, a
# Start-menu entry and the uninstall key of Windows' "Apps"; installing
# again over it keeps a Tidora.ini beside the exe, and the silent uninstall
# removes everything but that Tidora.ini.
# Exit status 77 (skipped) without wine64.
# Usage: tests/windows/installer_check.sh <setup.exe>
set -eu

[ $# -eq 1 ] || { echo "usage: $0 <setup.exe>" >&2; exit 2; }
setup=$(realpath "$1")
# Debian's wine64 package keeps wine64 and wineserver in /usr/lib/wine; the
# wine package adds them to /usr/bin.
PATH="$PATH:/usr/lib/wine"
command -v wine64 >/dev/null || { echo "$0: wine64 not found: skipped" >&2; exit 77; }

work=$(mktemp -d)
# Wine's own home and menus stay in the work folder: no links into the
# user's desktop, no menu entries of the user's session.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all HOME="$work/home"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    printf 'installer_check: %s\n' "$*" >&2
    exit 1
}
# Every Wine command under timeout: a program that shows a box never ends.
wine() { timeout 180 wine64 "$@" </dev/null; }
settle() { timeout 180 wineserver -w; }

timeout 300 wine64 wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot failed"
settle
winvar() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_appdata=$(winvar LOCALAPPDATA)
appdata=$(winvar APPDATA)
[ -n "$local_appdata" ] && [ -n "$appdata" ] || fail "no %LOCALAPPDATA% or %APPDATA% in the prefix"
win_dir="$local_appdata\\Programs\\Tidora"
dir=$(unix "$win_dir")
start_menu=$(unix "$appdata\\Microsoft\\Windows\\Start Menu\\Programs")

cp "$setup" "$work/setup.exe"
wine "$work/setup.exe" /S || fail "setup.exe /S ended with status $?"
settle

for file in Tidora.exe uninstall.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$dir/$file" ] || fail "$file is not in $dir"
done
[ -f "$start_menu/Tidora.lnk" ] || fail "no Start-menu entry in $start_menu"
[ ! -e "$dir/Tidora.ini" ] || fail "the installer brought a Tidora.ini"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tidora'
wine reg query "$key" | tr -d '\r' >"$work/key" || fail "no uninstall key $key"
value() { awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print; exit }' "$work/key"; }
for name in DisplayName DisplayVersion Publisher UninstallString QuietUninstallString \
    InstallLocation DisplayIcon EstimatedSize NoModify NoRepair; do
    [ -n "$(value "$name")" ] || fail "the uninstall key lacks $name: $(cat "$work/key")"
done
[ "$(value DisplayName)" = Tidora ] || fail "DisplayName is $(value DisplayName)"
[ "$(value InstallLocation)" = "$win_dir" ] || fail "InstallLocation is $(value InstallLocation)"
[ "$(value UninstallString)" = "\"$win_dir\\uninstall.exe\"" ] ||
    fail "UninstallString is $(value UninstallString)"
[ "$(value QuietUninstallString)" = "\"$win_dir\\uninstall.exe\" /S" ] ||
    fail "QuietUninstallString is $(value QuietUninstallString)"
[ "$(value NoModify)" = 0x1 ] && [ "$(value NoRepair)" = 0x1 ] || fail "NoModify or NoRepair is not 1"
[ "$(value EstimatedSize)" != 0x0 ] || fail "EstimatedSize is 0"

# The user's settings, as Tidora writes them beside the exe.
printf '[Options]\r\nTop=200\r\nLeft=400\r\n' >"$dir/Tidora.ini"
cp "$dir/Tidora.ini" "$work/Tidora.ini"
find "$dir" -type f ! -name Tidora.ini | sed "s|^$dir/||" | sort >"$work/installed"

# An update, the same setup over the installed copy, keeps the settings.
wine "$work/setup.exe" /S || fail "setup.exe /S over the installed copy ended with status $?"
settle
cmp -s "$dir/Tidora.ini" "$work/Tidora.ini" || fail "the update changed Tidora.ini"
find "$dir" -type f ! -name Tidora.ini | sed "s|^$dir/||" | sort | cmp -s - "$work/installed" ||
    fail "the update installed other files than the install"

# The silent uninstall, as "Apps" or winget runs it: the uninstaller copies
# itself away and returns at once, so wait for the prefix's processes.
wine "$dir/uninstall.exe" /S || fail "uninstall.exe /S ended with status $?"
settle
left=$(find "$dir" -type f ! -name Tidora.ini | sed "s|^$dir/||")
[ -z "$left" ] || fail "left after the uninstall: $left"
[ -z "$(find "$dir" -mindepth 1 -type d)" ] || fail "folders left after the uninstall"
cmp -s "$dir/Tidora.ini" "$work/Tidora.ini" || fail "the uninstall did not keep Tidora.ini"
[ ! -e "$start_menu/Tidora.lnk" ] || fail "the Start-menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall key is left"; fi
echo "installer_check: $(basename "$setup") passed ($(wc -l <"$work/installed") files installed and removed, Tidora.ini kept)"
