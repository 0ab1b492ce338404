#!/bin/sh
# Installs the Debian packages the build, the widget, the tests (poppler-utils
# reads back the PDF pages the tide window writes; faketime runs the suite at
# other instants) and the Debian package (make
# deb, and its checks in .ci/run) need.
# Packages already installed are skipped; apt-get runs through sudo when not root.
set -eu

packages="build-essential cmake pkg-config clang libclang-rt-14-dev
qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev libpng-dev
libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
xvfb openbox xdotool x11-utils x11-apps poppler-utils faketime
nodejs
dpkg-dev help2man man-db lintian appstream desktop-file-utils bash-completion"
# npm runs the tide data generator in its reproducibility test; a Node.js
# that brings its own npm needs no separate package.
command -v npm >/dev/null 2>&1 || packages="$packages npm"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
echo "Installing:$missing"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
