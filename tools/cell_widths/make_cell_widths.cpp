// Writes cli/cell_widths.inc, the terminal cell widths of the characters from
// U+0080 on, from ICU's character categories and East Asian widths: none for
// a non-spacing or enclosing mark or a format character, two for an East
// Asian wide or full-width character, one for any other. The commands read
// the table instead of ICU, which MinGW has none of; the table lists the
// ranges of width 0 and 2, every other character is one cell wide.
// Usage: tidora-make-cell-widths <output file>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdio>

namespace {

int CellWidth(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
        category == U_FORMAT_CHAR) {
        return 0;
    }
    const auto east =
        static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    return east == U_EA_WIDE || east == U_EA_FULLWIDTH ? 2 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tidora-make-cell-widths <output file>\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "tidora-make-cell-widths: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Written by tools/cell_widths/make_cell_widths.cpp from Unicode %s\n"
                 "// (ICU %s): ranges of characters from U+0080 on that are not one\n"
                 "// terminal cell wide, as {first, last, width}.\n",
                 U_UNICODE_VERSION, U_ICU_VERSION);
    UChar32 first = 0x80;
    int width = CellWidth(first);
    for (UChar32 c = 0x81; c <= 0x110000; ++c) {
        const int next = c <= 0x10ffff ? CellWidth(c) : -1;
        if (next == width) {
            continue;
        }
        if (width != 1) {
            std::fprintf(out, "{0x%04X, 0x%04X, %d},\n", static_cast<unsigned>(first),
                         static_cast<unsigned>(c - 1), width);
        }
        first = c;
        width = next;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
