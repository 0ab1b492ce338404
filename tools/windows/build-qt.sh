#!/bin/sh
# Cross-builds Qt 6.4.2 (qtbase, from Debian's patched source) and libpng for
# Windows x64 with MinGW-w64, into the cache folder
#   ${XDG_CACHE_HOME:-$HOME/.cache}/tidora/
# Each prefix is named for a hash of the versions, the options, the build's
# revision below and the toolchain file, and holds a stamp file once
# installed: an unchanged prefix is reused, a changed one builds a new one
# (the old stays until removed: rm -rf ~/.cache/tidora).
# Usage: build-qt.sh PREFIXES_FILE — writes the Qt prefix and the libpng
# prefix there, a line each, for the cross-build to read.
# JOBS (default: all cores) sets the parallel jobs.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 PREFIXES_FILE" >&2; exit 2; }
prefixes_file=$1

here=$(cd "$(dirname "$0")" && pwd)
toolchain="$here/mingw-w64-x86_64.cmake"
jobs=${JOBS:-$(nproc)}
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tidora"
qt_version=6.4.2
# Raised when a change of this script changes what it builds.
build_revision=1

qt_options="-xplatform win32-g++ -release -shared -nomake tests -nomake examples
-no-dbus -no-opengl -no-feature-sql -no-feature-network -no-feature-xml
-no-feature-concurrent -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype
-qt-harfbuzz -qt-pcre -qt-doubleconversion -no-icu -no-feature-zstd
-no-feature-tabletevent"
png_options="-DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
-DCMAKE_BUILD_TYPE=Release"

hash=$( (echo "$qt_version"; echo "$qt_options"; echo "$png_options";
         echo "$build_revision"; cat "$toolchain") | sha256sum | cut -c1-12)
qt_prefix="$cache/qt-$qt_version-windows-$hash"
deps_prefix="$cache/deps-windows-$hash"
work="$cache/work-$hash"
stamp=.tidora-build-stamp

# Debian's source packages, fetched through a private apt configuration: a
# deb-src twin of the system's own Debian entries, with its own lists and
# cache, so the system's apt setup stays as it is.
fetch_source() {
    package=$1
    apt_dir="$work/apt"
    if [ ! -f "$apt_dir/sources.list" ]; then
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
        cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
    fi
    set -- -o Dir::Etc::SourceList="$apt_dir/sources.list" \
        -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$apt_dir/lists" \
        -o Dir::Cache="$apt_dir/cache"
    if [ ! -f "$apt_dir/updated" ]; then
        apt-get "$@" update -qq
        touch "$apt_dir/updated"
    fi
    mkdir -p "$work/src/$package"
    (cd "$work/src/$package" && apt-get "$@" source -qq "$package")
}

# The single source folder apt-get unpacked for a package.
source_dir() {
    find "$work/src/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

mkdir -p "$cache"

if [ ! -f "$deps_prefix/$stamp" ]; then
    rm -rf "$deps_prefix" "$work/src/libpng1.6" "$work/build-png"
    fetch_source libpng1.6
    # shellcheck disable=SC2086
    cmake -S "$(source_dir libpng1.6)" -B "$work/build-png" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps_prefix" \
        $png_options
    cmake --build "$work/build-png" -j "$jobs"
    cmake --install "$work/build-png"
    echo "libpng from Debian's libpng1.6 source; $png_options" > "$deps_prefix/$stamp"
fi

if [ ! -f "$qt_prefix/$stamp" ]; then
    rm -rf "$qt_prefix" "$work/src/qt6-base" "$work/build-qt"
    fetch_source qt6-base
    qt_source=$(source_dir qt6-base)
    mkdir -p "$work/build-qt"
    # shellcheck disable=SC2086
    (cd "$work/build-qt" && "$qt_source/configure" -prefix "$qt_prefix" $qt_options \
        -qt-host-path /usr -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/build-qt" -j "$jobs"
    cmake --install "$work/build-qt"
    echo "Qt $qt_version; $qt_options" > "$qt_prefix/$stamp"
    # The sources and the build tree are not needed once Qt is installed.
    rm -rf "$work/src/qt6-base" "$work/build-qt"
fi
mkdir -p "$(dirname "$prefixes_file")"
printf '%s\n%s\n' "$qt_prefix" "$deps_prefix" > "$prefixes_file"
echo "Qt for Windows: $qt_prefix"
echo "libpng for Windows: $deps_prefix"
