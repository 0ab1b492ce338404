#!/bin/sh
# Installs those of the named Debian packages that are not installed yet:
# apt-get as root, through sudo otherwise. Used by the install scripts of the
# Linux build (tools/install-deps.sh) and of the Windows cross-build
# (tools/windows/install-deps.sh).
# Usage: apt-install.sh PACKAGE...
set -eu

missing=""
for p in "$@"; do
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
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
