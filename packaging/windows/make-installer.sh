#!/bin/sh
# Makes the Windows installer of Tidora with NSIS (makensis, Debian's nsis)
# from the Tidora folder of the Windows zip: a 64-bit setup.exe that installs
# that folder for the current user, without administrator rights.
# Usage: packaging/windows/make-installer.sh <Tidora folder> <version> <output.exe>
#   e.g. packaging/windows/make-installer.sh build-windows/zip/Tidora 1.0.0 \
#        tidora-1.0.0-windows-x64-setup.exe
set -eu

usage() {
    echo "usage: $0 <Tidora folder> <version> <output.exe>" >&2
    exit 2
}
[ $# -eq 3 ] || usage
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$1" && pwd) || usage
version=$2
output=$3
case $output in /*) ;; *) output=$(pwd)/$output ;; esac

command -v makensis >/dev/null || {
    echo "$0: makensis not found (apt-get install nsis)" >&2
    exit 1
}
[ -f "$source_dir/Tidora.exe" ] || {
    echo "$0: $source_dir has no Tidora.exe" >&2
    exit 1
}
# The version resource takes four numbers: those the version begins with,
# padded with zeros (1.0.0 gives 1.0.0.0, 1.2.0-rc1 gives 1.2.0.0).
version4=$(printf '%s\n' "$version" | awk -F. '{
    n = 0
    for (i = 1; i <= NF && n < 4; i++) {
        if (match($i, /^[0-9]+/) == 0) break
        v[++n] = substr($i, 1, RLENGTH)
        if (RLENGTH < length($i)) break
    }
    if (n == 0) exit 1
    for (i = n + 1; i <= 4; i++) v[i] = 0
    print v[1] "." v[2] "." v[3] "." v[4]
}') || {
    echo "$0: the version $version does not begin with a number" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The install and uninstall lines, from the same list of files, so that the
# uninstaller removes what was installed and nothing else. A Tidora.ini in
# the folder is the builder's own and is not packed. NSIS reads $ as its own
# variables: $$ is a dollar sign.
(cd "$source_dir" && find . -type f ! -path ./Tidora.ini | sed 's|^\./||' | LC_ALL=C sort) \
    >"$work/files"
(cd "$source_dir" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) \
    >"$work/folders"
# printf, not echo: sh's echo reads the backslashes of \tidora-tides.exe.
line() { printf '%s\n' "$1"; }
nsis_path() { printf '%s' "$1" | sed 's|\$|$$|g; s|/|\\|g'; }
{
    last=
    while IFS= read -r file; do
        folder=$(dirname "$file")
        if [ "$folder" != "$last" ]; then
            if [ "$folder" = . ]; then
                line 'SetOutPath "$INSTDIR"'
            else
                line "SetOutPath \"\$INSTDIR\\$(nsis_path "$folder")\""
            fi
            last=$folder
        fi
        line "File \"$(printf '%s' "$source_dir/$file" | sed 's|\$|$$|g')\""
    done <"$work/files"
} >"$work/install.nsh"
{
    while IFS= read -r file; do
        line "Delete \"\$INSTDIR\\$(nsis_path "$file")\""
    done <"$work/files"
    while IFS= read -r folder; do
        line "RMDir \"\$INSTDIR\\$(nsis_path "$folder")\""
    done <"$work/folders"
} >"$work/uninstall.nsh"

icon="$here/../../resources/icon/tidora.ico"
set --
[ -f "$icon" ] && set -- "-DICON_FILE=$icon"
makensis -V2 -INPUTCHARSET UTF8 \
    "-DSOURCE_DIR=$source_dir" "-DVERSION=$version" "-DVERSION4=$version4" \
    "-DOUTFILE=$output" "-DLICENSE_FILE=$here/zip/LICENSE.txt" \
    "-DINSTALL_LIST=$work/install.nsh" "-DUNINSTALL_LIST=$work/uninstall.nsh" \
    "$@" "$here/tidora.nsi"
echo "make-installer: wrote $output"
