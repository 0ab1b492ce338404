// Text as the station search compares it: letter case, diacritics, full-width
// forms and the two kana scripts folded away, and kana readings spelt in
// romaji so that a reading and a romanised query meet.
#pragma once

#include <string>
#include <string_view>

namespace tides {

// UTF-8 text folded for comparison: ASCII and the Latin letters of Latin-1
// Supplement and Latin Extended-A to lower case without diacritics ("Ø" and
// "ø" to "o", "ß" to "ss", "Æ" to "ae"), combining diacritics (U+0300-036F)
// after a Latin letter dropped, so that decomposed text folds as its
// composed form does ("e" and U+0301 as "é"); full-width ASCII (U+FF01-FF5E)
// and the ideographic space to ASCII, half-width katakana (U+FF61-FF9F) to
// full width, a kana and a following sound mark (combining, or half-width:
// "ｶﾞ") to the kana they compose to, katakana to hiragana. Anything else,
// malformed bytes included, passes unchanged.
std::string foldText(std::string_view text);

// The same, but with ä, ö, ü, å and ø (composed or not) spelt out as they are
// written without them: "ae", "oe", "ue", "aa", "oe" ("Tromsø" to
// "tromsoe"), where foldText drops their marks.
std::string foldTextSpelledOut(std::string_view text);

// Whether the text holds hiragana or katakana (the long-vowel mark included).
bool hasKana(std::string_view text);

// Hiragana in Hepburn romaji as place names are commonly spelt, with long
// vowels written out: "とうきょう" to "toukyou", "おおさか" to "oosaka",
// "はっちょう" to "hatchou", "しんばし" to "shinbashi". The long-vowel mark
// repeats the vowel before it ("とーきょー" to "tookyoo"). Anything else
// passes unchanged.
std::string kanaToRomaji(std::string_view hiragana);

// Lower-case romaji with the usual variants of one spelling brought
// together, so that "tokyo", "toukyou", "tohkyoh" and "tookyoo" are one
// text: ou, oo, and oh but before a vowel or y, to o; uu to u; m before b, m or p
// to n ("shimbashi"); tch to cch; apostrophes dropped ("kan'on").
std::string plainRomaji(std::string_view romaji);

} // namespace tides
