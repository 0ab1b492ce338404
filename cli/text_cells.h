// Text columns for a terminal: widths in cells and padding to a width.
#pragma once

#include <string>
#include <string_view>

// Terminal cells of a UTF-8 text, as a terminal lays it out: two for an East
// Asian wide or full-width character (kana, kanji, the tide names), none for
// a combining mark, one for any other character. A byte that begins no
// valid character counts as one cell.
int DisplayWidth(std::string_view text);

// Appends `text` padded with spaces to `width` cells, on the left when
// `right` (right-aligned).
void AppendPadded(std::string& out, std::string_view text, int width, bool right);

// The text with its control characters made visible, for a terminal that
// would otherwise act on them (an escape sequence in a harbour's name from a
// user's own constants file could retitle the window or rewrite the screen):
// C0 controls and DEL as "\x1b", C1 controls (U+0080 to U+009F) as
// "\u009b". Any other character stays as it is.
std::string TerminalText(std::string_view text);
