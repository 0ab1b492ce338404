// Finding stations by what people type, on a small list with Japanese
// names, readings, a gauge that another entry stands for, and places that
// share a name; and the labels that keep alike entries apart.
#include "station_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

tides::Station station(const char* id, const char* name, const char* localName, const char* reading,
                       const char* locality, const char* region, const char* country,
                       bool listed = true) {
    tides::Station s;
    s.id = id;
    s.name = name;
    s.localName = localName;
    s.reading = reading;
    s.locality = locality;
    s.region = region;
    s.country = country;
    s.listed = listed;
    return s;
}

// A station predicted from `reference` with offsets.
tides::Station subordinate(tides::Station s, const char* reference) {
    s.subordinate = true;
    s.referenceId = reference;
    return s;
}

const std::vector<tides::Station>& fixture() {
    static const std::vector<tides::Station> stations = {
        station("jma/KG", "Kagoshima", "鹿児島", "かごしま", "", "Kagoshima", "JP"),
        station("ticon/kagoshima-ma42-jpn-jodc_jma", "Kagoshima", "", "", "", "Kagoshima", "JP",
                false),
        station("jma/TK", "Tokyo", "東京", "とうきょう", "", "Tokyo", "JP"),
        station("ticon/chichijima-047-jpn-uhslc_fd", "Chichijima", "", "", "", "Tokyo", "JP"),
        station("ticon/tokyobay", "Tokyo Bay", "", "", "", "Chiba", "JP"),
        station("jma/OS", "Osaka", "大阪", "おおさか", "", "Osaka", "JP"),
        station("jma/Z5", "Oshima", "大島", "おおしま", "", "Tokyo", "JP"),
        station("jma/NZ", "Naze", "", "", "Amami", "Kagoshima", "JP"),
        station("ticon/naze-ma73-jpn-jodc_jma", "Naze", "", "", "Amami", "Kagoshima", "JP"),
        station("jma/MZ", "Maizuru", "", "", "", "Kyoto", "JP"),
        station("ticon/maizuru-ma31-jpn-jodc_jma", "Maizuru", "", "", "", "Kyoto", "JP", false),
        station("ticon/kushimoto-353-jpn-uhslc_fd", "Kushimoto", "", "", "", "Wakayama", "JP"),
        station("ticon/kushimoto-ma26-jpn-jodc_jma", "Kushimoto", "", "", "", "Wakayama", "JP"),
        station("noaa/kagopoint", "Kago Point", "", "", "", "AK", "US"),
        station("noaa/9414290", "San Francisco (Golden Gate)", "", "", "", "CA", "US"),
        subordinate(station("noaa/9414305", "San Francisco", "", "", "", "CA", "US"),
                    "noaa/9414290"),
        subordinate(station("noaa/9414391", "South San Francisco", "", "", "", "CA", "US"),
                    "noaa/9414290"),
        station("kartverket/TOS", "Tromsø", "", "", "", "Troms", "NO"),
        station("kartverket/BOO", "Bodø", "", "", "Bodo", "Nordland", "NO"),
        station("kartverket/OSL", "Oslo", "", "", "", "Oslo", "NO"),
        subordinate(station("noaa/8722146", "Oslo", "", "", "South Beach", "FL", "US"),
                    "noaa/8722125"),
        station("ticon/loudden", "Loudden Sjov", "", "", "Lidingoe", "Stockholm", "SE"),
        station("ticon/quebec", "Québec", "", "", "", "Quebec", "CA"),
        station("noaa/8665530", "Charleston (Customhouse Wharf)", "", "", "Charleston", "SC", "US"),
        station("ticon/saint_malo", "Saint Malo", "", "", "Saint-Malo", "Brittany", "FR"),
    };
    return stations;
}

std::vector<std::string> ids(const std::vector<tides::StationMatch>& matches) {
    std::vector<std::string> out;
    for (const tides::StationMatch& m : matches) {
        out.emplace_back(m.station->id);
    }
    return out;
}

TEST(StationSearch, RanksExactThenPrefixThenAnyMatch) {
    const tides::StationSearch search(fixture());
    using Ids = std::vector<std::string>;
    const struct {
        const char* query;
        bool japaneseFirst;
        Ids found;
    } cases[] = {
        // An exact name before a name it begins, before a region.
        {"tokyo",
         false,
         {"jma/TK", "ticon/tokyobay", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
        {"  TOKYO ",
         false,
         {"jma/TK", "ticon/tokyobay", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
        // Within a rank by name, or Japanese stations first.
        {"kago", false, {"noaa/kagopoint", "jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"kago", true, {"jma/KG", "noaa/kagopoint", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"ｋａｇｏ", false, {"noaa/kagopoint", "jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"kagoshima", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        // The local name, the reading in either kana, in romaji.
        {"鹿児島", false, {"jma/KG"}},
        {"鹿児", false, {"jma/KG"}},
        {"かごしま", false, {"jma/KG"}},
        {"カゴシマ", false, {"jma/KG"}},
        {"かご", false, {"jma/KG"}},
        {"東京", false, {"jma/TK"}},
        {"とうきょう", false, {"jma/TK", "ticon/tokyobay"}},
        {"トーキョー", false, {"jma/TK", "ticon/tokyobay"}},
        {"toukyou", false, {"jma/TK", "ticon/tokyobay"}},
        {"touk", false, {"jma/TK", "ticon/tokyobay"}},
        {"oosaka", false, {"jma/OS"}},
        {"osaka", false, {"jma/OS"}},
        {"ohsaka", false, {"jma/OS"}},
        {"oshima", false, {"jma/Z5", "jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"大島", false, {"jma/Z5"}},
        // Diacritics and case.
        {"tromso", false, {"kartverket/TOS"}},
        {"TROMSØ", false, {"kartverket/TOS"}},
        // Ids: a gauge that is not listed only by its exact id.
        {"jma/tk", false, {"jma/TK"}},
        {"ticon/kagoshima-ma42-jpn-jodc_jma", false, {"ticon/kagoshima-ma42-jpn-jodc_jma"}},
        {"ticon/maizuru", false, {}},
        {"maizuru", false, {"jma/MZ"}},
        {"9414290", false, {"noaa/9414290"}},
        // Decomposed accents and half-width kana as their composed forms.
        {"Que\u0301bec", false, {"ticon/quebec"}},
        {"QUE\u0301BEC", false, {"ticon/quebec"}},
        {"ｶｺﾞｼﾏ", false, {"jma/KG"}},
        {"ﾄｳｷｮｳ", false, {"jma/TK", "ticon/tokyobay"}},
        // ø å ä ö ü as written without them, both ways.
        {"tromsoe", false, {"kartverket/TOS"}},
        {"bodoe", false, {"kartverket/BOO"}},
        {"bodo", false, {"kartverket/BOO"}},
        {"Bodø", false, {"kartverket/BOO"}},
        {"lidingö", false, {"ticon/loudden"}},
        {"lidingo\u0308", false, {"ticon/loudden"}},
        {"lidingoe", false, {"ticon/loudden"}},
        // The place a name qualifies in brackets is a name; a subordinate
        // station yields to a station with its own constants that the name
        // finds as well, whichever.
        {"san francisco", false, {"noaa/9414290", "noaa/9414305", "noaa/9414391"}},
        {"golden gate", false, {"noaa/9414290"}},
        {"oslo", false, {"kartverket/OSL", "noaa/8722146"}},
        {"noaa/9414305", false, {"noaa/9414305"}},
        // The locality that lists leave out still finds its station.
        {"saint-malo", false, {"ticon/saint_malo"}},
        {"atlantis", false, {}},
        {"東京湾", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(search.find(c.query, c.japaneseFirst)), c.found)
            << c.query << (c.japaneseFirst ? " (Japanese first)" : "");
    }

    const auto sanFrancisco = search.find("san francisco", false);
    ASSERT_EQ(sanFrancisco.size(), 3u);
    EXPECT_EQ(sanFrancisco[0].rank, tides::MatchRank::Exact);
    EXPECT_EQ(sanFrancisco[1].rank, tides::MatchRank::Prefix);
    EXPECT_EQ(sanFrancisco[2].rank, tides::MatchRank::Contains);
    const auto oslo = search.find("oslo", false);
    ASSERT_EQ(oslo.size(), 2u);
    EXPECT_EQ(oslo[0].rank, tides::MatchRank::Exact);
    EXPECT_EQ(oslo[1].rank, tides::MatchRank::Prefix);
    const auto byId = search.find("noaa/9414305", false);
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[0].rank, tides::MatchRank::Exact);

    const auto tokyo = search.find("tokyo", false);
    ASSERT_EQ(tokyo.size(), 4u);
    EXPECT_EQ(tokyo[0].rank, tides::MatchRank::Exact);
    EXPECT_EQ(tokyo[1].rank, tides::MatchRank::Prefix);
    EXPECT_EQ(tokyo[2].rank, tides::MatchRank::Contains);
}

TEST(StationSearch, EmptyQueryFindsEveryListedStationByName) {
    const tides::StationSearch search(fixture());
    const auto all = search.find("", false);
    std::size_t listed = 0;
    for (const tides::Station& s : fixture()) {
        listed += s.listed;
    }
    ASSERT_EQ(all.size(), listed);
    EXPECT_EQ(all.front().station->name, "Bodø");
    EXPECT_EQ(all.back().station->name, "Tromsø");
    const auto japanese = search.find(" ", true);
    EXPECT_TRUE(std::is_partitioned(japanese.begin(), japanese.end(),
                                    [](const auto& m) { return m.station->country == "JP"; }));
    EXPECT_EQ(japanese.front().station->name, "Chichijima");
    EXPECT_EQ(japanese.back().station->name, "Tromsø");
}

TEST(StationSearch, LabelsTellAlikeEntriesApart) {
    const tides::StationSearch search(fixture());
    const auto labelOf = [&](std::string_view id) {
        for (const tides::Station& s : fixture()) {
            if (s.id == id) {
                return search.label(s);
            }
        }
        return std::string("no such station");
    };
    const struct {
        const char* id;
        const char* label;
    } cases[] = {
        {"jma/KG", "Kagoshima 鹿児島 (JP)"},
        {"jma/TK", "Tokyo 東京 (JP)"},
        {"ticon/chichijima-047-jpn-uhslc_fd", "Chichijima (Tokyo, JP)"},
        {"noaa/9414290", "San Francisco (Golden Gate) (CA, US)"},
        // Alike entries from two sources: the source.
        {"jma/NZ", "Naze (Amami, Kagoshima, JP) [JMA]"},
        {"ticon/naze-ma73-jpn-jodc_jma", "Naze (Amami, Kagoshima, JP) [TICON]"},
        // From one source: the id.
        {"ticon/kushimoto-353-jpn-uhslc_fd",
         "Kushimoto (Wakayama, JP) [ticon/kushimoto-353-jpn-uhslc_fd]"},
        {"ticon/kushimoto-ma26-jpn-jodc_jma",
         "Kushimoto (Wakayama, JP) [ticon/kushimoto-ma26-jpn-jodc_jma]"},
        // The listed entry stands alone in lists; the gauge it stands for,
        // shown by its id, says whose it is.
        {"jma/MZ", "Maizuru (Kyoto, JP)"},
        {"ticon/maizuru-ma31-jpn-jodc_jma", "Maizuru (Kyoto, JP) [TICON]"},
        {"ticon/kagoshima-ma42-jpn-jodc_jma", "Kagoshima (JP)"},
        {"kartverket/TOS", "Tromsø (Troms, NO)"},
        // A locality that repeats the name, or its place before a bracket,
        // in another spelling.
        {"kartverket/BOO", "Bodø (Nordland, NO)"},
        {"noaa/8665530", "Charleston (Customhouse Wharf) (SC, US)"},
        {"ticon/saint_malo", "Saint Malo (Brittany, FR)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(labelOf(c.id), c.label) << c.id;
    }

    // No two entries of any search look alike.
    for (const char* query : {"", "naze", "kushimoto", "kagoshima"}) {
        std::vector<std::string> labels;
        for (const tides::StationMatch& m : search.find(query, false)) {
            labels.push_back(search.label(*m.station));
        }
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end()) << query;
    }
}

} // namespace
