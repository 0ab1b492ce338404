#!/bin/sh
# Packs the cross-built programs into the portable zip: a folder Tidora\ with
# Tidora.exe, tidora-tides.exe, tidora-table.exe, every DLL they load from the
# Qt prefix, the libpng prefix and the MinGW runtime (found by following
# their imports), Qt's Windows platform and style plugins, all stripped, the
# bundled IPA fonts, Qt's Japanese catalogue (translations\qtbase_ja.qm, so
# that Qt's dialogs speak Japanese; Debian's qt6-translations-l10n), and the
# files of packaging/windows/zip/ when that folder exists.
# Usage: make-zip.sh <Windows build folder> <Qt prefix> <deps prefix> <zip file>
set -eu

build=$1
qt=$2
deps=$3
zip_file=$4
source=$(cd "$(dirname "$0")/../.." && pwd)
triple=x86_64-w64-mingw32
dll_path="$qt/bin $deps/bin $(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
/usr/$triple/lib /usr/$triple/bin"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder="$stage/Tidora"
mkdir -p "$folder/platforms" "$folder/styles"

# Qt puts the executables of a Windows build in the top folder of the build.
cp "$build/Tidora.exe" "$build/tidora-tides.exe" "$build/tidora-table.exe" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
for style in "$qt"/plugins/styles/*.dll; do
    [ -e "$style" ] && cp "$style" "$folder/styles/"
done
# The IPA fonts the widget loads where Windows has no Japanese face.
if [ -d "$build/fonts" ]; then
    cp -R "$build/fonts" "$folder/"
fi
# Qt's own texts in Japanese: the Windows Qt is built without them, the
# programs look in a "translations" folder beside them.
for catalogue in "$qt/translations/qtbase_ja.qm" /usr/share/qt6/translations/qtbase_ja.qm; do
    if [ -f "$catalogue" ]; then
        mkdir -p "$folder/translations"
        cp "$catalogue" "$folder/translations/"
        break
    fi
done

# The DLLs a file imports that come with neither Windows nor the package yet.
imports() {
    $triple-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
find_dll() {
    for dir in $dll_path; do
        if [ -f "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done
}
pending=$(find "$folder" -name '*.exe' -o -name '*.dll')
while [ -n "$pending" ]; do
    next=""
    for file in $pending; do
        for dll in $(imports "$file"); do
            [ -e "$folder/$dll" ] && continue
            found=$(find_dll "$dll")
            [ -n "$found" ] || continue # a system DLL of Windows
            cp "$found" "$folder/$dll"
            next="$next $folder/$dll"
        done
    done
    pending=$next
done

find "$folder" -name '*.exe' -o -name '*.dll' | xargs $triple-strip --strip-unneeded
if [ -d "$source/packaging/windows/zip" ]; then
    cp -R "$source/packaging/windows/zip/." "$folder/"
fi

rm -f "$zip_file"
(cd "$stage" && zip -q -r -X -9 out.zip Tidora)
mv "$stage/out.zip" "$zip_file"
echo "$zip_file:"
(cd "$stage" && find Tidora -type f | sort)
