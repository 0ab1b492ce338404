#!/usr/bin/env python3
"""Writes the licence texts of the Windows zip into packaging/windows/zip/:
LICENSE.txt (Tidora's, from LICENSE), THIRD-PARTY-NOTICES.txt, LGPL-3.txt and
GPL-3.txt, in UTF-8 with a byte order mark and CR LF line ends, so that
Notepad shows them right.

The third parties' texts are taken from this machine's Debian packages, whose
copyright files are the record of what was built: qt6-base (libqt6core6),
fonts-ipafont-gothic, the MinGW-w64 runtime (mingw-w64-common,
gcc-mingw-w64-base), zlib1g and libpng16-16. The output is committed; run
this again when one of them changes.

Usage: packaging/windows/make-notices.py [OUTPUT_FOLDER]
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DOC = pathlib.Path("/usr/share/doc")
QT_COPYRIGHT = DOC / "libqt6core6/copyright"

# The libraries inside Qt's DLLs when Qt is configured as the Windows build
# does (-qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
# -qt-doubleconversion), and the smaller pieces of code Qt always carries.
QT_BUNDLED = [
    "src/3rdparty/double-conversion/*",
    "src/3rdparty/easing/*",
    "src/3rdparty/forkfd/*",
    "src/3rdparty/freetype/*",
    "src/3rdparty/freetype/src/pcf/*",
    "src/3rdparty/freetype/src/bdf/*",
    "src/3rdparty/freetype/src/gzip/*",
    "src/3rdparty/harfbuzz-ng/*",
    "src/3rdparty/harfbuzz-ng/src/hb-ucd.cc",
    "src/3rdparty/icc/sRGB2014.icc",
    "src/3rdparty/libjpeg/src/*",
    "src/3rdparty/libpng/*.c",
    "src/3rdparty/md4/*",
    "src/3rdparty/md4c/*",
    "src/3rdparty/pcre2/src/*",
    "src/3rdparty/pcre2/src/sljit/*",
    "src/3rdparty/pixman/*",
    "src/3rdparty/rfc6234/*",
    "src/3rdparty/sha3/*",
    "src/3rdparty/sha3/brg_endian.h",
    "src/3rdparty/tinycbor/*",
]

RULE = "=" * 76


def paragraphs(path):
    return [p.split("\n") for p in path.read_text(encoding="utf-8").split("\n\n")]


def body(lines):
    """A DEP-5 field's continuation lines as text: one space less, "." empty."""
    return "\n".join("" if l.strip() == "." else l[1:] for l in lines).rstrip()


def licence(path, name):
    """The stand-alone "License: NAME" paragraph of a DEP-5 file."""
    for p in paragraphs(path):
        if p[0].strip() == f"License: {name}" and len(p) > 1:
            return body(p[1:])
    sys.exit(f"make-notices: no licence {name} in {path}")


def files_paragraph(path, pattern):
    """Copyright and licence name of the "Files:" paragraph that lists PATTERN."""
    for p in paragraphs(path):
        text = "\n".join(p)
        if not p[0].startswith("Files:"):
            continue
        names = text.split("Copyright:")[0].replace("Files:", "").split()
        if pattern not in names:
            continue
        copyright_lines, licence_name, inside = [], None, False
        for line in p:
            if line.startswith("Copyright:"):
                inside = True
                copyright_lines.append(line[len("Copyright:"):].strip())
            elif line.startswith("License:"):
                licence_name = line[len("License:"):].strip()
                inside = False
            elif inside and line.startswith((" ", "\t")):
                copyright_lines.append(line.strip())
            else:
                inside = False
        return copyright_lines, licence_name
    sys.exit(f"make-notices: no paragraph for {pattern} in {path}")


def section(title, text):
    return f"{RULE}\n{title}\n{RULE}\n\n{text.strip()}\n"


def qt_section():
    lines = []
    names = set()
    for pattern in QT_BUNDLED:
        copyrights, name = files_paragraph(QT_COPYRIGHT, pattern)
        lines.append(f"{pattern}\n  Copyright: " + "\n             ".join(copyrights) +
                     f"\n  License: {name}")
        for part in name.replace("(", " ").replace(")", " ").split():
            if part not in ("and", "or"):
                names.add(part)
    # Public domain needs no text; FreeType's GPL-2+ is the alternative to
    # the FTL, which is the one used here.
    texts = [f"--- {name} ---\n\n" + licence(QT_COPYRIGHT, name)
             for name in sorted(names - {"public-domain", "GPL-2+"})]
    return "\n\n".join(lines), "\n\n".join(texts)


def notices():
    ipa = licence(DOC / "fonts-ipafont-gothic/copyright", "IPA-1")
    zlib = licence(DOC / "zlib1g/copyright", "Zlib")
    libpng = licence(DOC / "libpng16-16/copyright", "libpng")
    mingw = DOC / "mingw-w64-common/copyright"
    # The ZPL's text stands in the "Files: *" paragraph itself.
    zpl = next(body(p[3:]) for p in paragraphs(mingw) if p[0] == "Files: *")
    expat = licence(mingw, "expat")
    gcc = (DOC / "gcc-mingw-w64-base/copyright").read_text(encoding="utf-8")
    start = gcc.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = gcc.index("presumption that third-party software is unaffected", start)
    end = gcc.index("\n\n", end)
    exception = gcc[start:end]
    bundled, qt_texts = qt_section()

    parts = [
        """Tidora for Windows: third-party notices
Tidora for Windows: 第三者のソフトウェアとデータの告知

Tidora itself is MIT-licensed (LICENSE.txt). This folder also holds, or
Tidora's programs embed, the works below, each under its own licence.
Tidora 本体は MIT ライセンスです (LICENSE.txt)。このフォルダには以下の
ソフトウェアとデータも含まれ、それぞれのライセンスに従います。

 1. Qt 6.4.2 (Qt6*.dll, plugins\\): LGPL-3
 2. Libraries built into the Qt DLLs
 3. IPA fonts (ipagp.ttf, ipam.ttf, in fonts\\): IPA Font License v1.0
 4. Tide data (in the programs): MIT, CC BY 4.0, public domain, JMA's terms
 5. Map data (in the programs): Natural Earth, public domain; world-atlas, ISC
 6. MinGW-w64 runtime (libstdc++-6.dll, libgcc_s_seh-1.dll,
    libwinpthread-1.dll, and start-up code in every .exe)
 7. zlib (zlib1.dll where included): zlib licence
 8. libpng (libpng16*.dll where included): libpng licence
""",
        section("1. Qt 6.4.2 — GNU Lesser General Public License v3 (LGPL-3)", f"""
Tidora uses the Qt Toolkit, Copyright (C) The Qt Company Ltd. and other
contributors, under the GNU Lesser General Public License version 3. The
full texts are in this folder: LGPL-3.txt, and GPL-3.txt, which the LGPL
builds on.

Tidora links Qt dynamically: Qt is the unmodified set of DLLs beside
Tidora.exe (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6PrintSupport.dll,
plugins\\platforms\\qwindows.dll and the other plugins). You may replace them
with your own build of Qt 6.4 for MinGW-w64 x86-64 (same compiler, GCC 12
with posix threads): put your DLLs in their place and Tidora uses them.

Qt's source. The Qt in this folder was built from Debian 12's source package
qt6-base, version 6.4.2+dfsg-10, with Debian's patches applied, as used.
Get it on a Debian 12 system with a deb-src entry for bookworm:

    apt-get source qt6-base=6.4.2+dfsg-10

or from https://snapshot.debian.org/package/qt6-base/6.4.2%2Bdfsg-10/ (the
files qt6-base_6.4.2+dfsg.orig.tar.xz, qt6-base_6.4.2+dfsg-10.debian.tar.xz
and qt6-base_6.4.2+dfsg-10.dsc). The upstream source is at
https://download.qt.io/archive/qt/6.4/6.4.2/submodules/. Should these
places no longer have it, ask the Tidora developers at the project's
repository for a copy.

It was cross-built with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix,
GCC 12), Debian's host Qt 6.4.2 as QT_HOST_PATH, and these configure
options:

    -xplatform win32-g++ -release -shared -nomake tests -nomake examples
    -no-dbus -no-opengl -no-feature-sql -no-feature-network
    -no-feature-xml -no-feature-concurrent -qt-zlib -qt-libpng
    -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-icu -no-feature-zstd -no-feature-tabletevent

Tidora's own build scripts for it are in its source, tools/windows/.

Qt's own texts in Japanese, translations\\qtbase_ja.qm, so that Qt's dialogs
speak Japanese with the program, come unchanged from Debian 12's package
qt6-translations-l10n, version 6.4.2-1 (source package qt6-translations,
upstream qttranslations 6.4.2): Copyright 2017-2021 The Qt Company Ltd.,
under the GNU General Public License version 3 with the Qt-1.0 exception
(GPL-3.txt). Its source: apt-get source qt6-translations=6.4.2-1, or
https://snapshot.debian.org/package/qt6-translations/6.4.2-1/.
"""),
        section("2. Libraries built into the Qt DLLs", f"""
Qt carries the following code inside its DLLs. Their copyright holders and
licences, as Debian's copyright file for qt6-base records them:

{bundled}

Portions of this software are copyright (C) The FreeType Project
(www.freetype.org). All rights reserved. (FreeType is used under the
FreeType License, FTL, below.)

This software is based in part on the work of the Independent JPEG Group.

The licence texts named above:

{qt_texts}
"""),
        section("3. IPA fonts — IPA Font License Agreement v1.0", f"""
The IPA fonts (IPAGothic, IPAMincho), Copyright 2020-2021 Japanese
Character Information Technology Promotion Council (CITPC),
https://moji.or.jp/ipafont/, are included unmodified where this folder
holds them, under the IPA Font License Agreement v1.0. The agreement in
Japanese, then in English, as it is published:

{ipa}
"""),
        section("4. Tide data — sources and licences", (ROOT / "resources/tides/ATTRIBUTION.md")
                .read_text(encoding="utf-8")),
        section("5. Map data — Natural Earth", (ROOT / "resources/map/ATTRIBUTION.md")
                .read_text(encoding="utf-8")),
        section("6. MinGW-w64 runtime", f"""
libstdc++-6.dll and libgcc_s_seh-1.dll are parts of GCC, Copyright (C)
Free Software Foundation, Inc., under the GNU General Public License v3
(GPL-3.txt) with the GCC Runtime Library Exception, version 3.1, which
permits distributing them with programs compiled by GCC under the
programs' own terms:

{exception}

libwinpthread-1.dll is the winpthreads library of the MinGW-w64 project,
Copyright (c) 2011-2016 mingw-w64 project:

{expat}

The start-up code in every .exe comes from the MinGW-w64 runtime,
Copyright (c) 2009-2016 the mingw-w64 project, under the Zope Public
License 2.1:

{zpl}
"""),
        section("7. zlib", f"""
zlib, Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler:

{zlib}
"""),
        section("8. libpng", f"""
libpng, Copyright (c) 1995-2022 The PNG Reference Library Authors:

{libpng}
"""),
    ]
    return "\n\n".join(p.strip("\n") + "\n" for p in parts)


def write(path, text):
    """UTF-8 with a byte order mark, CR LF line ends, a line end at the end."""
    text = text.replace("\r\n", "\n").rstrip("\n") + "\n"
    path.write_bytes(b"\xef\xbb\xbf" + text.replace("\n", "\r\n").encode("utf-8"))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "packaging/windows/zip"
    out.mkdir(parents=True, exist_ok=True)
    write(out / "LICENSE.txt", (ROOT / "LICENSE").read_text(encoding="utf-8"))
    write(out / "THIRD-PARTY-NOTICES.txt", notices())
    write(out / "LGPL-3.txt", pathlib.Path("/usr/share/common-licenses/LGPL-3").read_text())
    write(out / "GPL-3.txt", pathlib.Path("/usr/share/common-licenses/GPL-3").read_text())


if __name__ == "__main__":
    main()
