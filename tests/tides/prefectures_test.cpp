// Japan's prefectures: the table, and the regions of the shipped station
// table that it names.
#include "prefectures.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Prefectures, EveryPrefectureOnceWithItsSuffix) {
    ASSERT_EQ(tides::prefectures().size(), 47u);
    std::set<std::string_view> romaji, kanji, kana;
    for (const tides::Prefecture& p : tides::prefectures()) {
        romaji.insert(p.romaji);
        kanji.insert(p.kanji);
        kana.insert(p.kana);
        const bool metropolis = p.romaji == "tokyo";
        const bool circuit = p.romaji == "hokkaido";
        const bool urban = p.romaji == "kyoto" || p.romaji == "osaka";
        const std::string_view suffix = metropolis ? "都" : circuit ? "道" : urban ? "府" : "県";
        EXPECT_TRUE(p.kanji.ends_with(suffix)) << p.kanji;
        const std::string_view kanaSuffix = metropolis ? "と"
                                            : circuit  ? "どう"
                                            : urban    ? "ふ"
                                                       : "けん";
        EXPECT_TRUE(p.kana.ends_with(kanaSuffix)) << p.kana;
    }
    EXPECT_EQ(romaji.size(), 47u);
    EXPECT_EQ(kanji.size(), 47u);
    EXPECT_EQ(kana.size(), 47u);
    EXPECT_EQ(tides::prefectures().front().kanji, "北海道");
    EXPECT_EQ(tides::prefectures().back().kanji, "沖縄県");
}

TEST(Prefectures, NamedByTheRomajiInAnySpelling) {
    const struct {
        const char* region;
        const char* kanji; // nullptr: no prefecture
    } cases[] = {
        {"Hokkaido", "北海道"},     {"KAGOSHIMA", "鹿児島県"},
        {"Hyōgo", "兵庫県"},        {"Kouchi", "高知県"},
        {"Ooita", "大分県"},        {"Tokyo", "東京都"},
        {"Troms", nullptr},         {"", nullptr},
        {"Kagoshima Bay", nullptr},
    };
    for (const auto& c : cases) {
        const tides::Prefecture* p = tides::prefectureNamed(c.region);
        if (c.kanji == nullptr) {
            EXPECT_EQ(p, nullptr) << c.region;
        } else {
            ASSERT_NE(p, nullptr) << c.region;
            EXPECT_EQ(p->kanji, c.kanji) << c.region;
        }
    }
}

// Every region the shipped table gives a Japanese station is a prefecture,
// so that each is found in kanji and kana.
TEST(Prefectures, TheTablesJapaneseRegionsAreAllPrefectures) {
    std::size_t japanese = 0;
    for (const tides::Station& s : tides::allStations()) {
        if (s.country == "JP" && !s.region.empty()) {
            ++japanese;
            EXPECT_NE(tides::prefectureNamed(s.region), nullptr) << s.id << " " << s.region;
        }
    }
    EXPECT_GT(japanese, 200u);
}

} // namespace
