#include "text_cells.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

int DisplayWidth(std::string_view text) {
    int width = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0x80) {
            width += 1; // ASCII, or a byte of no valid character
            continue;
        }
        const auto category = static_cast<UCharCategory>(u_charType(c));
        if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
            category == U_FORMAT_CHAR) {
            continue;
        }
        const auto east =
            static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
        width += east == U_EA_WIDE || east == U_EA_FULLWIDTH ? 2 : 1;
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
