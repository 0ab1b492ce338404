// The committed width table (cli/cell_widths.inc) gives the same widths as
// ICU's properties, which the commands read before the table replaced them:
// every code point, and the way ill-formed UTF-8 is cut into cells.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <random>
#include <string>

#include "text_cells.h"

namespace {

// The widths as ICU gives them, read with ICU's own UTF-8 decoder.
int IcuWidth(std::string_view text) {
    int width = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0x80) {
            width += 1;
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

std::string Utf8(UChar32 c) {
    std::uint8_t bytes[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

TEST(CellWidths, EveryCodePointIsAsWideAsIcuSays) {
    int differences = 0;
    for (UChar32 c = 0; c <= 0x10ffff; ++c) {
        // Surrogates encode as ill-formed sequences; their bytes are cut
        // like any other such sequence.
        const std::string text = Utf8(c);
        if (DisplayWidth(text) != IcuWidth(text) && ++differences <= 10) {
            ADD_FAILURE() << "U+" << std::hex << c;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(CellWidths, IllFormedBytesCountAsIcuCutsThem) {
    // Every sequence of one to three bytes, then a tail that checks where the
    // decoder resumes.
    const std::string tails[] = {"", "a", "\xe3\x81\x82"};
    for (const std::string& tail : tails) {
        for (int length = 1; length <= 3; ++length) {
            for (std::uint32_t n = 0; n < 1u << (8 * length); ++n) {
                std::string text;
                for (int i = 0; i < length; ++i) {
                    text += static_cast<char>((n >> (8 * i)) & 0xff);
                }
                text += tail;
                ASSERT_EQ(DisplayWidth(text), IcuWidth(text)) << std::hex << n << " " << tail;
            }
        }
    }
    // Longer runs of bytes drawn mostly from the leads and trails of UTF-8.
    std::mt19937 random(20270102);
    const std::uint8_t interesting[] = {0x41, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc2,
                                        0xdf, 0xe0, 0xe3, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    for (int run = 0; run < 200000; ++run) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) {
            text += static_cast<char>(interesting[random() % std::size(interesting)]);
        }
        ASSERT_EQ(DisplayWidth(text), IcuWidth(text));
    }
}

} // namespace
