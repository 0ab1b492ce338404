#!/bin/sh
# Builds a stand-in Tidora folder (a cross-compiled hello-world as each of
# the three programs, a plugin in a subfolder, the zip's texts, a stray
# Tidora.ini), packs it with packaging/windows/make-installer.sh and checks
# the installer with installer_check.sh: the installer tested without the
# Qt for Windows build.
# Exit status 77 (skipped) without makensis, MinGW-w64 or wine64.
# Usage: tests/windows/installer_dummy.sh
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cc=x86_64-w64-mingw32-gcc-posix
PATH="$PATH:/usr/lib/wine"
for tool in makensis "$cc" wine64; do
    command -v "$tool" >/dev/null || { echo "$0: $tool not found: skipped" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Tidora"
mkdir -p "$folder/plugins/platforms"
printf '#include <stdio.h>\nint main(void) { puts("tidora stand-in"); return 0; }\n' >"$work/hello.c"
"$cc" -O2 -s -o "$folder/Tidora.exe" "$work/hello.c"
cp "$folder/Tidora.exe" "$folder/tidora-tides.exe"
cp "$folder/Tidora.exe" "$folder/tidora-table.exe"
"$cc" -O2 -s -shared -o "$folder/plugins/platforms/qwindows.dll" "$work/hello.c"
cp "$root"/packaging/windows/zip/* "$folder/"
# Settings the builder's own runs left: not for the installer to pack.
printf '[Options]\r\nTop=1\r\n' >"$folder/Tidora.ini"
sh "$root/packaging/windows/make-installer.sh" "$folder" 1.0.0 "$work/tidora-1.0.0-windows-x64-setup.exe"
sh "$here/installer_check.sh" "$work/tidora-1.0.0-windows-x64-setup.exe"
