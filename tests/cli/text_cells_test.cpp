// Terminal widths of the texts the commands align in columns.
#include <gtest/gtest.h>

#include "text_cells.h"

namespace {

TEST(TextCells, WidthIsTheTerminalsCellCount) {
    const struct {
        const char* Text;
        int Width;
    } cases[] = {
        {"", 0},
        {"Kagoshima", 9},
        {"Tromsø", 6}, // Latin letters beyond ASCII take one cell
        {"Bodø", 4},
        {"Ålesund", 7},
        {"鹿児島", 6}, // kanji take two
        {"大潮", 4},
        {"ｶｺﾞｼﾏ", 5},   // half-width katakana take one
        {"ＡＢ", 4},    // full-width letters two
        {"e\u0301", 1}, // a combining accent none
        {"\xff"
         "a",
         2}, // a byte of no character one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayWidth(c.Text), c.Width) << c.Text;
    }
}

TEST(TextCells, PaddingFillsToTheWidthInCells) {
    std::string out;
    AppendPadded(out, "Bodø", 6, false);
    AppendPadded(out, "大潮", 6, true);
    EXPECT_EQ(out, "Bodø    大潮");
    out.clear();
    AppendPadded(out, "Tromsø", 3, true); // wider than the column: unchanged
    EXPECT_EQ(out, "Tromsø");
}

TEST(TextCells, ControlCharactersAreShownNotSent) {
    const struct {
        std::string_view Text;
        const char* Shown;
    } cases[] = {
        {"Evil\x1b]0;x\x07", "Evil\\x1b]0;x\\x07"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"}, // C1's CSI
        {"\xc2\x85", "\\u0085"},
        {"\xc2\xa0Tromsø 鹿児島", "\xc2\xa0Tromsø 鹿児島"}, // no-break space and letters stay
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\xc2", "\xc2"}, // a lone lead byte is no control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalText(c.Text), c.Shown) << c.Shown;
    }
}

} // namespace
