// Japan's prefectures by the names the station data gives them (romaji) and
// as Japanese writes them, so that a search in kanji or kana finds the
// harbours of a prefecture as one in romaji does.
#pragma once

#include <span>
#include <string_view>

namespace tides {

struct Prefecture {
    std::string_view romaji; // lower case, long vowels not written: "hyogo", "kochi"
    std::string_view kanji;  // with its 都, 道, 府 or 県: "兵庫県", "北海道"
    std::string_view kana;   // the same in hiragana: "ひょうごけん"
};

// The 47 prefectures in the order of their codes (JP-01 Hokkaido to JP-47
// Okinawa).
std::span<const Prefecture> prefectures();

// The prefecture a region of the station data names ("Hokkaido", "Hyōgo",
// "Kouchi": any case, with or without its long vowels), or nullptr.
const Prefecture* prefectureNamed(std::string_view region);

} // namespace tides
