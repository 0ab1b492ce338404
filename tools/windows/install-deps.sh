#!/bin/sh
# Installs the Debian packages the Windows cross-build needs: the MinGW-w64
# posix-thread compilers, MinGW zlib, GoogleTest's source (built with them for
# the unit tests), Wine to run the cross-built programs in
# the tests, NSIS and zip for the packages, and what Qt's cross-build needs
# besides them (the host Qt tools, ninja, dpkg-source for the Debian source),
# the host's lupdate and lrelease, and Qt's Japanese catalogue for the zip.
# Kept apart from tools/install-deps.sh, which `make test` runs on Linux.
# Packages already installed are skipped (tools/apt-install.sh).
set -eu

packages="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest
binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libz-mingw-w64-dev
wine wine64 nsis zip unzip xvfb fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
cmake ninja-build dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"

# shellcheck disable=SC2086
exec sh "$(dirname "$0")/../apt-install.sh" $packages
