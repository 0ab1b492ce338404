#!/usr/bin/env python3
"""Checks the Windows resources of a cross-built Tidora.exe: every image of
resources/icon/tidora.ico is in it, and its version record names the file
version 1.0.0.0 (the fixed FILEVERSION too) and the description
"タイドラ計算プログラム".
Usage: check_resources.py <Tidora.exe> <resources/icon/tidora.ico>"""
import struct
import sys


def main():
    exe = open(sys.argv[1], "rb").read()
    ico = open(sys.argv[2], "rb").read()
    faults = []
    count = struct.unpack("<HHH", ico[:6])[2]
    for i in range(count):
        size, offset = struct.unpack("<II", ico[14 + 16 * i : 22 + 16 * i])
        if ico[offset : offset + size] not in exe:
            faults.append(f"icon image {i} missing")

    def text(name, value):
        return (name + "\0").encode("utf-16-le") + (value + "\0").encode("utf-16-le")

    # The strings of StringFileInfo are UTF-16, each value after its name
    # (padded to 4 bytes when the name's length needs it).
    for name, value in (("FileDescription", "タイドラ計算プログラム"), ("FileVersion", "1.0.0.0")):
        plain = text(name, value)
        padded = (name + "\0").encode("utf-16-le") + b"\0\0" + (value + "\0").encode("utf-16-le")
        if plain not in exe and padded not in exe:
            faults.append(f"{name} is not {value}")
    # VS_FIXEDFILEINFO: the signature, the structure version, then
    # FILEVERSION 1,0,0,0 as two 32-bit words.
    fixed = struct.pack("<IIII", 0xFEEF04BD, 0x00010000, 0x00010000, 0)
    if fixed not in exe:
        faults.append("the fixed FILEVERSION is not 1.0.0.0")
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}")
    if not faults:
        print(f"{sys.argv[1]}: icon ({count} images) and version record as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
