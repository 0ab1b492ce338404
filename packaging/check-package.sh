#!/bin/sh
# Checks a Debian package made by `make deb`: its control fields and files,
# the desktop entry, AppStream data and man pages in it, lintian (no errors);
# then, as root, installs it with apt-get, runs each installed program once,
# purges it and checks that nothing of it is left but the user's settings.
# Usage: packaging/check-package.sh tidora_<version>_<arch>.deb
set -eu

deb=$(realpath "$1")
work=$(mktemp -d)
installed=no
# A failed check after the install still removes the package.
cleanup() {
    if [ "$installed" = yes ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tidora >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== dpkg-deb --info"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tidora ] || fail "Package is not tidora"
version=$(field Version)
[ "$(basename "$deb")" = "tidora_${version}_$(field Architecture).deb" ] ||
    fail "the file name does not match the version $version"
for wanted in libqt6widgets6 libc6 qt6-qpa-plugins; do
    field Depends | grep -q "$wanted" || fail "Depends lacks $wanted"
done
for wanted in fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2 qt6-translations-l10n; do
    field Recommends | grep -q "$wanted" || fail "Recommends lacks $wanted"
done

echo "== contents"
dpkg-deb --contents "$deb"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' |
    sort >"$work/files"
grep -v '^/usr' "$work/files" && fail "files outside /usr"
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/files") ||
    fail "no AppStream data"
for path in /usr/bin/tidora /usr/bin/tidora-table /usr/bin/tidora-tides \
    /usr/share/applications/tidora.desktop \
    /usr/share/icons/hicolor/32x32/apps/tidora.png \
    /usr/share/icons/hicolor/256x256/apps/tidora.png \
    /usr/share/man/man1/tidora.1.gz /usr/share/man/man1/tidora-table.1.gz \
    /usr/share/man/man1/tidora-tides.1.gz \
    /usr/share/bash-completion/completions/tidora-table \
    /usr/share/bash-completion/completions/tidora-tides \
    /usr/share/doc/tidora/copyright /usr/share/doc/tidora/changelog.gz; do
    grep -qxF "$path" "$work/files" || fail "$path is not in the package"
done

echo "== desktop entry, AppStream data and man pages"
dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/tidora.desktop"
appstreamcli validate --no-net "$work/root$metainfo"
for page in "$work"/root/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

echo "== lintian"
lintian --fail-on error --info "$deb"

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: not root, so no install, run and purge" >&2
    exit 0
fi

echo "== install, run, purge"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
home=$work/home
mkdir -p "$home"
(
    cd "$work"
    export HOME="$home" TZ=Asia/Tokyo
    [ "$(tidora --version)" = "tidora $version" ] || fail "tidora --version"
    tidora-table --date 2026-01-01 | grep -q 2026-01-01 || fail "tidora-table"
    tidora-tides --station Kagoshima --date 2026-01-01 --format csv | grep -q ',high,' ||
        fail "tidora-tides"
    man -w tidora-tides >/dev/null || fail "man does not find tidora-tides(1)"
    bash -c '. /usr/share/bash-completion/bash_completion
        _completion_loader tidora-tides; complete -p tidora-tides' >/dev/null ||
        fail "no bash completion for tidora-tides"
    # The widget, started as from the menu, closes on SIGTERM and writes its
    # settings into the user's folder.
    QT_QPA_PLATFORM=offscreen tidora &
    pid=$!
    sleep 3
    kill -0 "$pid" || fail "tidora ended by itself"
    kill -TERM "$pid"
    wait "$pid" || fail "tidora ended with status $? on SIGTERM"
    [ -f "$home/.config/tidora/Tidora.ini" ] || fail "tidora wrote no settings"
)
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tidora
installed=no
if dpkg-query -W -f='${db:Status-Status}' tidora 2>/dev/null | grep -qv not-installed; then
    fail "tidora is still known to dpkg"
fi
left=""
while read -r path; do
    # Folders the system shares with other packages stay.
    if [ -e "$path" ] && ! [ -d "$path" ]; then
        left="$left $path"
    fi
done <"$work/files"
[ -z "$left" ] || fail "left after purge:$left"
[ ! -e /usr/bin/Tidora.ini ] || fail "settings were written beside /usr/bin/tidora"
[ -f "$home/.config/tidora/Tidora.ini" ] || fail "the user's settings went with the package"
echo "check-package: $(basename "$deb") passed"
