#include "text_fold.h"

#include "utf8.h"

#include <array>
#include <cstddef>

namespace tides {

namespace {

// U+00C0-00FF: base letters, lower case; nullptr for the two signs (× ÷).
constexpr std::array<const char*, 64> latin1 = {
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // C0
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss", // D0
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y",  // F0
};

// U+0100-017F in runs of letters with one base: Ā ā Ă ă Ą ą are six "a".
struct Run {
    int count;
    const char* base;
};
constexpr Run extendedA[] = {
    {6, "a"}, {8, "c"},  {4, "d"},  {10, "e"}, {8, "g"}, {4, "h"},  {10, "i"}, {2, "ij"},
    {2, "j"}, {3, "k"},  {10, "l"}, {9, "n"},  {6, "o"}, {2, "oe"}, {6, "r"},  {8, "s"},
    {6, "t"}, {12, "u"}, {2, "w"},  {3, "y"},  {6, "z"}, {1, "s"},
};

const char* extendedABase(char32_t c) {
    int at = static_cast<int>(c - 0x100);
    for (const Run& run : extendedA) {
        if (at < run.count) {
            return run.base;
        }
        at -= run.count;
    }
    return nullptr;
}

// Hiragana U+3041-3096 in romaji. The small kana (ぁ ぃ ぅ ぇ ぉ ゃ ゅ ょ)
// are combined with the syllable before them by kanaToRomaji.
constexpr std::array<const char*, 0x56> hiragana = {
    "a",  "a",  "i",  "i",  "u",  "u",  "e",  "e",  "o",   "o",  "ka",  "ga",  // 3041
    "ki", "gi", "ku", "gu", "ke", "ge", "ko", "go", "sa",  "za", "shi", "ji",  // 304D
    "su", "zu", "se", "ze", "so", "zo", "ta", "da", "chi", "ji", "",    "tsu", // 3059
    "zu", "te", "de", "to", "do", "na", "ni", "nu", "ne",  "no", "ha",  "ba",  // 3065
    "pa", "hi", "bi", "pi", "fu", "bu", "pu", "he", "be",  "pe", "ho",  "bo",  // 3071
    "po", "ma", "mi", "mu", "me", "mo", "ya", "ya", "yu",  "yu", "yo",  "yo",  // 307D
    "ra", "ri", "ru", "re", "ro", "wa", "wa", "i",  "e",   "o",  "n",   "vu",  // 3089
    "ka", "ke",                                                                // 3095
};

constexpr char32_t smallTsu = 0x3063;
constexpr char32_t longVowelMark = 0x30FC;

bool isSmallVowel(char32_t c) {
    return c == 0x3041 || c == 0x3043 || c == 0x3045 || c == 0x3047 || c == 0x3049;
}

bool isSmallY(char32_t c) {
    return c == 0x3083 || c == 0x3085 || c == 0x3087;
}

bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x3096;
}

bool isVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

bool isConsonant(char c) {
    return c >= 'a' && c <= 'z' && !isVowel(c);
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Half-width katakana and signs U+FF61-FF9D at full width: ｡ to 。, ｶ to カ.
// The half-width sound marks U+FF9E and U+FF9F are the combining ones.
constexpr std::array<char16_t, 0x3D> halfWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, // FF61
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, // FF6C
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, // FF77
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, // FF82
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, // FF8D
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3,                                         // FF98
};

constexpr char32_t combiningVoiced = 0x3099;     // ゛ as it follows a kana: か゛ is が
constexpr char32_t combiningSemiVoiced = 0x309A; // ゜: は゜ is ぱ

// Full-width forms at their usual width: ASCII (U+FF01-FF5E) and the
// ideographic space as ASCII, half-width katakana at full width.
char32_t usualWidth(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return c - (0xFF01 - 0x21);
    }
    if (c == 0x3000) {
        return ' ';
    }
    if (c >= 0xFF61 && c < 0xFF61 + halfWidthKana.size()) {
        return halfWidthKana[c - 0xFF61];
    }
    if (c == 0xFF9E) {
        return combiningVoiced;
    }
    if (c == 0xFF9F) {
        return combiningSemiVoiced;
    }
    return c;
}

// The kana that a kana and a following sound mark compose to (か and ゛
// to が, ハ and ゜ to パ, ウ and ゛ to ヴ), or 0 where they compose to none.
char32_t withSoundMark(char32_t kana, char32_t mark) {
    const bool katakana = kana >= 0x30A1 && kana <= 0x30F6;
    const char32_t h = katakana ? kana - 0x60 : kana;
    const bool haRow = h >= 0x306F && h <= 0x307D && (h - 0x306F) % 3 == 0;
    char32_t composed = 0;
    if (mark == combiningSemiVoiced) {
        composed = haRow ? h + 2 : 0;
    } else if (haRow || (h >= 0x304B && h <= 0x3062 && h % 2 == 1) ||
               (h >= 0x3064 && h <= 0x3068 && h % 2 == 0)) {
        composed = h + 1; // か to が ... ち to ぢ, つ to づ ... と to ど, は to ば
    } else if (h == 0x3046) {
        composed = 0x3094; // う to ゔ
    } else if (h == 0x309D || h == 0x30FD) {
        return h + 1; // ゝ to ゞ, ヽ to ヾ
    } else if (katakana && h >= 0x308F && h <= 0x3092) {
        return kana + 8; // ワ ヰ ヱ ヲ to ヷ ヸ ヹ ヺ
    }
    return composed != 0 && katakana ? composed + 0x60 : composed;
}

bool isLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c < 0x180 && c != 0xD7 && c != 0xF7);
}

// ä, ö, ü, å and ø as their usual spellings in plain letters (æ is "ae" in
// either fold), or nullptr.
const char* spelledOut(char32_t c) {
    switch (c) {
    case 0xC4:
    case 0xE4:
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xD6:
    case 0xF6:
    case 0xD8:
    case 0xF8:
        return "oe";
    case 0xDC:
    case 0xFC:
        return "ue";
    case 0xC5:
    case 0xE5:
        return "aa";
    default:
        return nullptr;
    }
}

// The same of a plain letter and a combining diaeresis (U+0308) or ring
// above (U+030A), as decomposed text writes ä or å; or nullptr.
const char* spelledOut(char32_t base, char32_t mark) {
    const char32_t lower = base >= 'A' && base <= 'Z' ? base - 'A' + 'a' : base;
    if (mark == 0x308 && (lower == 'a' || lower == 'o' || lower == 'u')) {
        return lower == 'a' ? "ae" : lower == 'o' ? "oe" : "ue";
    }
    if (mark == 0x30A && lower == 'a') {
        return "aa";
    }
    return nullptr;
}

bool isCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

std::string fold(std::string_view text, bool spellOut) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // ASCII that no mark follows, the most of any text, at once.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        if (byte(at) < 0x80 && (at + 1 == text.size() || byte(at + 1) < 0x80)) {
            const char c = text[at++];
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            continue;
        }
        const Utf8Char u = decodeUtf8(text, at);
        if (!u.valid) {
            out += text[at];
            ++at;
            continue;
        }
        at += u.length;
        char32_t c = usualWidth(u.code);
        // A kana and the sound mark after it are the one kana they compose to.
        if (at < text.size()) {
            const Utf8Char next = decodeUtf8(text, at);
            const char32_t mark = next.valid ? usualWidth(next.code) : 0;
            if (mark == combiningVoiced || mark == combiningSemiVoiced) {
                if (const char32_t composed = withSoundMark(c, mark)) {
                    c = composed;
                    at += next.length;
                }
            }
        }
        // Combining diacritics after a Latin letter are dropped, as the
        // letters that carry them are folded to their base: "e" and U+0301
        // fold as "é" does. With spellOut, ä ö ü å ø written so are spelt out.
        const char* spelt = spellOut ? spelledOut(c) : nullptr;
        if (isLatinLetter(c)) {
            while (at < text.size()) {
                const Utf8Char next = decodeUtf8(text, at);
                if (!next.valid || !isCombiningMark(next.code)) {
                    break;
                }
                if (spellOut && spelt == nullptr) {
                    spelt = spelledOut(c, next.code);
                }
                at += next.length;
            }
        }
        if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) {
            c -= 0x60;
        }
        if (spelt != nullptr) {
            out += spelt;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xC0 && c < 0x100 && latin1[c - 0xC0] != nullptr) {
            out += latin1[c - 0xC0];
        } else if (c >= 0x100 && c < 0x180) {
            out += extendedABase(c);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace

std::string foldText(std::string_view text) {
    return fold(text, false);
}

std::string foldTextSpelledOut(std::string_view text) {
    return fold(text, true);
}

bool hasKana(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char u = decodeUtf8(text, at);
        if ((u.code >= 0x3041 && u.code <= 0x309F) || (u.code >= 0x30A0 && u.code <= 0x30FF)) {
            return true;
        }
        at += u.length;
    }
    return false;
}

std::string kanaToRomaji(std::string_view text) {
    std::string out;
    bool doubleNext = false;                  // after a small tsu
    std::size_t syllable = std::string::npos; // where the last kana syllable starts in `out`
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char u = decodeUtf8(text, at);
        const char32_t c = u.code;
        if (c == smallTsu) {
            doubleNext = true;
        } else if (isHiragana(c) && syllable != std::string::npos &&
                   (isSmallY(c) || isSmallVowel(c)) && out.size() - syllable >= 2 &&
                   isVowel(out.back())) {
            // きゃ kya, しゃ sha, ちゃ cha, じゃ ja; ふぁ fa, てぃ ti, しぇ she.
            const char vowel = hiragana[c - 0x3041][isSmallY(c) ? 1 : 0];
            const bool palatal = isSmallY(c) && out.back() == 'i';
            out.pop_back();
            const std::string_view before = std::string_view(out).substr(syllable);
            if (palatal && !endsWith(before, "sh") && !endsWith(before, "ch") &&
                !endsWith(before, "j")) {
                out += 'y';
            }
            out += vowel;
            syllable = std::string::npos;
        } else if (isHiragana(c)) {
            std::string_view romaji = hiragana[c - 0x3041];
            syllable = out.size();
            if (doubleNext && !romaji.empty() && isConsonant(romaji[0])) {
                out += romaji.starts_with("ch") ? 't' : romaji[0];
            }
            out += romaji;
            doubleNext = false;
        } else if (c == longVowelMark && !out.empty() && isVowel(out.back())) {
            out += out.back();
            syllable = std::string::npos;
        } else {
            out += text.substr(at, u.length);
            doubleNext = false;
            syllable = std::string::npos;
        }
        at += u.length;
    }
    return out;
}

std::string plainRomaji(std::string_view romaji) {
    std::string out;
    out.reserve(romaji.size());
    for (std::size_t i = 0; i < romaji.size(); ++i) {
        const char c = romaji[i];
        const char next = i + 1 < romaji.size() ? romaji[i + 1] : '\0';
        const char after = i + 2 < romaji.size() ? romaji[i + 2] : '\0';
        if (c == '\'') {
            continue;
        }
        const bool longOh = next == 'h' && !isVowel(after) && after != 'y';
        if (c == 'o' && (next == 'u' || next == 'o' || longOh)) {
            ++i;
        } else if (c == 'u' && next == 'u') {
            ++i;
        } else if (c == 'm' && (next == 'b' || next == 'm' || next == 'p')) {
            out += 'n';
            continue;
        } else if (c == 't' && next == 'c' && after == 'h') {
            out += 'c';
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace tides
