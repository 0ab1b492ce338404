// Text columns for a terminal: widths in cells and padding to a width.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Terminal cells of a UTF-8 text: one per ASCII character, two per other
// character (the tide names and Japanese headings are double-width).
inline int DisplayWidth(std::string_view text) {
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += 1;
        } else if ((byte & 0xC0) != 0x80) {
            width += 2;
        }
    }
    return width;
}

// Appends `text` padded with spaces to `width` cells, on the left when
// `right` (right-aligned).
inline void AppendPadded(std::string& out, std::string_view text, int width, bool right) {
    const int padding = std::max(0, width - DisplayWidth(text));
    if (right) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
    out.append(text);
    if (!right) {
        out.append(static_cast<std::size_t>(padding), ' ');
    }
}
