#!/bin/sh
# Checks the texts of the Windows zip, packaging/windows/zip/*.txt: UTF-8
# with a byte order mark and CR LF line ends throughout (Notepad shows them
# right); LICENSE.txt is LICENSE, the MIT licence; README.txt says how to
# start Tidora and where its settings go; the notices name each third party.
# Where this machine has the Debian packages the notices are taken from,
# they are made again and must equal the committed ones.
# Usage: tests/packaging/check_windows_texts.sh <source folder>
set -eu

root=$1
zip=$root/packaging/windows/zip
status=0
fail() {
    printf 'check_windows_texts: %s\n' "$*" >&2
    status=1
}
# The text without its BOM and CR: LF lines, as grep reads them.
plain() { tail -c +4 "$1" | tr -d '\r'; }
has() {
    plain "$zip/$1" | grep -qF -- "$2" || fail "$1 does not say: $2"
}

for file in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt LGPL-3.txt GPL-3.txt; do
    [ -f "$zip/$file" ] || { fail "$file is missing"; continue; }
    [ "$(head -c 3 "$zip/$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "$file does not begin with the UTF-8 byte order mark"
    iconv -f UTF-8 -t UTF-8 "$zip/$file" >/dev/null 2>&1 || fail "$file is not UTF-8"
    # Every LF after a CR, every CR before an LF, the last line ended too.
    lf=$(tr -cd '\n' <"$zip/$file" | wc -c)
    crlf=$(od -An -c -w1 -v "$zip/$file" | awk 'prev == "\\r" && $1 == "\\n" { n++ } { prev = $1 } END { print n + 0 }')
    cr=$(tr -cd '\r' <"$zip/$file" | wc -c)
    [ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] && [ "$cr" -eq "$crlf" ] ||
        fail "$file: $lf LF, $cr CR, $crlf CR LF: not CR LF throughout"
    [ "$(tail -c 2 "$zip/$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
        fail "$file does not end with CR LF"
done

plain "$zip/LICENSE.txt" | cmp -s - "$root/LICENSE" || fail "LICENSE.txt is not LICENSE"
grep -qF 'Copyright (c) 2026 The Tidora developers' "$root/LICENSE" || fail "LICENSE: no copyright line"
grep -qx 'MIT License' "$root/LICENSE" || fail "LICENSE is not the MIT licence"

for text in Tidora.exe Tidora.ini '%APPDATA%\Tidora\Tidora.ini' \
    '%LOCALAPPDATA%\Programs\Tidora' tidora-tides.exe tidora-table.exe --help \
    'not for navigation' '航海には使えません' '起動' LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    has README.txt "$text"
done
for text in 'GNU Lesser General Public License' 'links Qt dynamically' \
    'qt6-base, version 6.4.2+dfsg-10' "with Debian's patches" '-xplatform win32-g++' \
    'IPA Font License Agreement v1.0' 'IPAフォントライセンスv1.0' \
    'Neaps tide database' '気象庁' 'TICON-4' 'Natural Earth' 'Michael Bostock' \
    'GCC RUNTIME LIBRARY EXCEPTION' 'libwinpthread-1.dll' \
    'Jean-loup Gailly and Mark Adler' 'PNG Reference Library' 'The FreeType Project'; do
    has THIRD-PARTY-NOTICES.txt "$text"
done
has LGPL-3.txt 'GNU LESSER GENERAL PUBLIC LICENSE'
has GPL-3.txt 'GNU GENERAL PUBLIC LICENSE'

# Made again from this machine's copyright files, where they all are.
sources="/usr/share/doc/libqt6core6/copyright /usr/share/doc/fonts-ipafont-gothic/copyright
    /usr/share/doc/mingw-w64-common/copyright /usr/share/doc/gcc-mingw-w64-base/copyright
    /usr/share/doc/zlib1g/copyright /usr/share/doc/libpng16-16/copyright"
missing=
for source in $sources; do [ -f "$source" ] || missing="$missing $source"; done
if [ -z "$missing" ] && command -v python3 >/dev/null; then
    again=$(mktemp -d)
    trap 'rm -rf "$again"' EXIT
    python3 "$root/packaging/windows/make-notices.py" "$again"
    for file in LICENSE.txt THIRD-PARTY-NOTICES.txt LGPL-3.txt GPL-3.txt; do
        cmp -s "$again/$file" "$zip/$file" ||
            fail "$file differs from what packaging/windows/make-notices.py makes now"
    done
else
    echo "check_windows_texts: not made again, missing:$missing" >&2
fi
exit $status
