#!/bin/sh
# Installs the Debian packages the build, the widget, the tests (qt6-tools-dev
# and qt6-l10n-tools build and keep the translation catalogues,
# qt6-translations-l10n has Qt's own; poppler-utils
# reads back the PDF pages the tide window writes; faketime runs the suite at
# other instants; dbus gives the notifier's test a session bus of its own;
# khal imports the calendars tidora-tides writes) and the Debian package
# (make deb, and its checks in .ci/run) need.
# Packages already installed are skipped (tools/apt-install.sh).
set -eu

packages="build-essential cmake pkg-config clang libclang-rt-14-dev
qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libgl-dev zlib1g-dev libpng-dev
libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
xvfb openbox xdotool x11-utils x11-apps poppler-utils faketime dbus
nodejs
dpkg-dev help2man man-db lintian appstream desktop-file-utils bash-completion
khal"
# npm runs the tide data generator in its reproducibility test; a Node.js
# that brings its own npm needs no separate package.
command -v npm >/dev/null 2>&1 || packages="$packages npm"

# shellcheck disable=SC2086
exec sh "$(dirname "$0")/apt-install.sh" $packages
