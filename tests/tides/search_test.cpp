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
        station("noaa/9447130", "Seattle", "", "", "", "WA", "US"),
        station("noaa/9447110", "Lockheed Shipyard", "", "", "Seattle", "WA", "US"),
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
        // The prefecture in kanji and kana as its romaji.
        {"鹿児島", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"鹿児", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"かごしま", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"カゴシマ", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"かご", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"東京", false, {"jma/TK", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
        {"とうきょう",
         false,
         {"jma/TK", "ticon/tokyobay", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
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
        {"ｶｺﾞｼﾏ", false, {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"ﾄｳｷｮｳ",
         false,
         {"jma/TK", "ticon/tokyobay", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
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

// Where the query names no station as it stands, the names a few typos
// away follow, nearest first, those of a locality or region last.
TEST(StationSearch, TyposFindTheNameAfterEveryOtherMatch) {
    const tides::StationSearch search(fixture());
    using Ids = std::vector<std::string>;
    const struct {
        const char* query;
        Ids found;
    } cases[] = {
        // A letter changed; a reference station before the subordinate ones
        // equally near, and a name's later words ("South San Francisco").
        {"san fransisco", {"noaa/9414290", "noaa/9414305", "noaa/9414391"}},
        {"fransisco", {"noaa/9414290", "noaa/9414305", "noaa/9414391"}},
        // A letter left out: the name, then the stations of the region.
        {"Kagoshma", {"jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        // Two vowels changed and a doubled letter written once.
        {"sietle", {"noaa/9447130", "noaa/9447110"}},
        {"seatle", {"noaa/9447130", "noaa/9447110"}},
        // Two letters swapped; a letter added; a vowel for a vowel.
        {"tormso", {"kartverket/TOS"}},
        {"osloo", {"kartverket/OSL", "noaa/8722146"}},
        {"tokio", {"jma/TK", "ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5"}},
        // Too short for a typo, or too far.
        {"tky", {}},
        {"sattel", {}},
        {"kgshm", {}},
        // A name as it stands, or its start, finds no typos of other names:
        // "oshima" is not offered "Kashima"-like names, "seat" nothing more.
        {"oshima", {"jma/Z5", "jma/KG", "jma/NZ", "ticon/naze-ma73-jpn-jodc_jma"}},
        {"seat", {"noaa/9447130", "noaa/9447110"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(search.find(c.query, false)), c.found) << c.query;
    }

    const auto kagoshma = search.find("Kagoshma", false);
    ASSERT_EQ(kagoshma.size(), 3u);
    EXPECT_EQ(kagoshma[0].rank, tides::MatchRank::Near);
    EXPECT_EQ(kagoshma[0].typos, 2);
    EXPECT_TRUE(kagoshma[0].byName);
    EXPECT_EQ(kagoshma[1].rank, tides::MatchRank::NearPlace);
    const auto sietle = search.find("sietle", false);
    ASSERT_EQ(sietle.size(), 2u);
    EXPECT_EQ(sietle[0].typos, 3);
    EXPECT_EQ(search.find("seattle", false).front().typos, 0);
}

// A Japanese station's prefecture by its start in kanji or kana, with or
// without 都, 道, 府 or 県, finds what its romaji finds; the start only, so
// that 京都 is not found in 東京都.
TEST(StationSearch, PrefecturesInKanjiAndKanaFindWhatTheirRomajiFinds) {
    const tides::StationSearch search(fixture());
    const struct {
        const char* query;
        const char* romaji;
    } same[] = {
        {"鹿児島", "kagoshima"}, {"鹿児島県", "kagoshima"}, {"かごしまけん", "kagoshima"},
        {"京都", "kyoto"},       {"京都府", "kyoto"},       {"きょうと", "kyoto"},
        {"和歌山", "wakayama"},  {"ワカヤマ", "wakayama"},  {"千葉県", "chiba"},
    };
    for (const auto& c : same) {
        EXPECT_EQ(ids(search.find(c.query, false)), ids(search.find(c.romaji, false))) << c.query;
    }
    const std::vector<std::string> tokyoRegion = {"ticon/chichijima-047-jpn-uhslc_fd", "jma/Z5",
                                                  "jma/TK"};
    EXPECT_EQ(ids(search.find("東京都", false)), tokyoRegion);
    EXPECT_EQ(ids(search.find("都", false)), std::vector<std::string>{});
    // The region of a station outside Japan is no prefecture.
    const std::vector<tides::Station> abroad = {
        station("ticon/kyoto-us", "Harbor", "", "", "", "Kyoto", "US")};
    EXPECT_TRUE(tides::StationSearch(abroad).find("京都", false).empty());
}

// The cost of typos against the plain table of every alignment, which
// typoCost cuts short: within a band about the diagonal, and once a row is
// over the limit.
TEST(StationSearch, TypoCostIsTheCheapestAlignment) {
    const auto vowel = [](char c) {
        return std::string_view("aeiouy").find(c) != std::string_view::npos;
    };
    const auto reference = [&](std::string_view a, std::string_view b) {
        const auto gap = [](std::string_view t, std::size_t i) {
            return i > 0 && t[i] == t[i - 1] ? 1 : 2;
        };
        std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1, 0));
        for (std::size_t i = 1; i <= a.size(); ++i) {
            d[i][0] = d[i - 1][0] + gap(a, i - 1);
        }
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[0][j] = d[0][j - 1] + gap(b, j - 1);
        }
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const char x = a[i - 1];
                const char y = b[j - 1];
                const int change = x == y ? 0 : vowel(x) && vowel(y) ? 1 : 2;
                d[i][j] = std::min({d[i - 1][j - 1] + change, d[i - 1][j] + gap(a, i - 1),
                                    d[i][j - 1] + gap(b, j - 1)});
                if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y) {
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 2);
                }
            }
        }
        return d[a.size()][b.size()];
    };

    const struct {
        const char* a;
        const char* b;
        int cost;
    } cases[] = {
        {"seattle", "seattle", 0}, {"seattle", "seatle", 1},
        {"seattle", "sietle", 3},  {"francisco", "fransisco", 2},
        {"tromso", "tormso", 2},   {"kagoshima", "kagoshma", 2},
        {"oslo", "osloo", 1},      {"oslo", "osle", 1},
        {"oslo", "oslx", 2},       {"ab", "ba", 2},
        {"abcd", "", 8},           {"", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference(c.a, c.b), c.cost) << c.a << " " << c.b;
        EXPECT_EQ(tides::typoCost(c.a, c.b, 8), c.cost) << c.a << " " << c.b;
        EXPECT_EQ(tides::typoCost(c.b, c.a, 8), c.cost) << c.b << " " << c.a;
    }

    // Texts of a few letters, so that near ones and doubled letters are
    // common, against the plain table at every limit.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    const auto text = [&] {
        std::string t(next() % 10, ' ');
        for (char& c : t) {
            c = "aeksst"[next() % 6];
        }
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string a = text();
        const std::string b = text();
        const int limit = int(next() % 6);
        EXPECT_EQ(tides::typoCost(a, b, limit), std::min(reference(a, b), limit + 1))
            << a << " " << b << " within " << limit;
    }
    const std::string longest(tides::maxTypoLength, 'a');
    EXPECT_EQ(tides::typoCost(longest, longest, 4), 0);
    EXPECT_EQ(tides::typoCost(longest + "a", longest + "a", 4), 5);
}

TEST(StationSearch, TyposAllowedGrowWithTheQuery) {
    const struct {
        std::size_t length;
        int limit;
    } cases[] = {{0, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {13, 4}, {60, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(tides::typoLimit(c.length), c.limit) << c.length;
    }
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
