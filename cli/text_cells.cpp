#include "text_cells.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// A range of characters that is not one cell wide.
struct TCellRange {
    char32_t First;
    char32_t Last;
    int Width;
};

// Written from ICU's character properties by tools/cell_widths/, so that
// the widths need no ICU at run time (MinGW has none) and are the same on
// every platform.
constexpr TCellRange CellRanges[] = {
#include "cell_widths.inc"
};

int CellWidth(char32_t c) {
    const auto* range =
        std::upper_bound(std::begin(CellRanges), std::end(CellRanges), c,
                         [](char32_t key, const TCellRange& r) { return key < r.First; });
    if (range == std::begin(CellRanges)) {
        return 1;
    }
    --range;
    return c <= range->Last ? range->Width : 1;
}

bool IsTrail(std::uint8_t byte) {
    return (byte & 0xc0) == 0x80;
}

// The character at `at`, which moves past it; -1 for an ill-formed sequence,
// past its longest start that could still have begun a character (lead byte
// and the trail bytes valid after it, as ICU's U8_NEXT reads it).
std::int32_t NextCharacter(const std::uint8_t* bytes, std::size_t length, std::size_t& at) {
    const std::uint8_t lead = bytes[at++];
    if (lead < 0x80) {
        return lead;
    }
    int trails = 0;
    std::int32_t c = 0;
    std::uint8_t low = 0x80; // the second byte's range, narrower after some leads
    std::uint8_t high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        trails = 1;
        c = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        trails = 2;
        c = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;  // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        trails = 3;
        c = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;  // no overlong forms
        high = lead == 0xf4 ? 0x8f : 0xbf; // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 0; i < trails; ++i) {
        if (at == length) {
            return -1;
        }
        const std::uint8_t byte = bytes[at];
        if (i == 0 ? byte < low || byte > high : !IsTrail(byte)) {
            return -1;
        }
        c = (c << 6) | (byte & 0x3f);
        ++at;
    }
    return c;
}

} // namespace

int DisplayWidth(std::string_view text) {
    int width = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const std::int32_t c = NextCharacter(bytes, text.size(), at);
        // ASCII, or a byte of no valid character, is one cell.
        width += c < 0x80 ? 1 : CellWidth(static_cast<char32_t>(c));
    }
    return width;
}

void AppendPadded(std::string& out, std::string_view text, int width, bool right) {
    const int padding = std::max(0, width - DisplayWidth(text));
    if (right) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
    out.append(text);
    if (!right) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
}

std::string TerminalText(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            out += "\\u00";
            out += hex[next >> 4];
            out += hex[next & 15];
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}
