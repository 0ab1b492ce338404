// The shipped station table: lookup, search, nearest stations, what was
// left out, and the reader's refusal of a damaged table.
#include "station_data.h"
#include "station_search.h"
#include "text_fold.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Stations, LookupIsByExactId) {
    const tides::Station* kagoshima = tides::findStation("ticon/kagoshima-ma42-jpn-jodc_jma");
    ASSERT_NE(kagoshima, nullptr);
    EXPECT_EQ(kagoshima->name, "Kagoshima");
    EXPECT_EQ(kagoshima->country, "JP");
    EXPECT_EQ(kagoshima->timeZone, "Asia/Tokyo");
    EXPECT_EQ(kagoshima->datumName, "NLLW");
    EXPECT_NEAR(kagoshima->datumBelowMsl, 1.56, 0.005);
    EXPECT_NEAR(kagoshima->latitude, 31.6, 0.1);
    EXPECT_NEAR(kagoshima->longitude, 130.56, 0.1);
    EXPECT_FALSE(kagoshima->subordinate);
    EXPECT_NE(kagoshima->attribution.find("TICON-4"), std::string::npos);

    const tides::Station* sf = tides::findStation("noaa/9414290");
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(sf->timeZone, "America/Los_Angeles");
    EXPECT_EQ(sf->datumName, "MLLW");
    EXPECT_EQ(sf->licence, "public domain");

    for (const char* near : {"noaa/941429", "NOAA/9414290", "noaa/9414290 ", ""}) {
        EXPECT_EQ(tides::findStation(near), nullptr) << near;
    }
}

TEST(Stations, SearchIgnoresCaseAndLooksAtNameLocalityAndRegion) {
    const tides::StationSearch& search = tides::stationSearch();
    const auto lower = search.find("kagoshima", false);
    const auto upper = search.find("KAGOSHIMA", false);
    ASSERT_EQ(lower.size(), upper.size());
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(lower[i].station, upper[i].station);
    }
    // JMA's station is listed; the TICON gauge at the same place is not, and
    // stays reachable by its id.
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(lower[0].station->id, "jma/KG");
    EXPECT_TRUE(std::none_of(lower.begin(), lower.end(), [](const tides::StationMatch& m) {
        return m.station->id == "ticon/kagoshima-ma42-jpn-jodc_jma";
    }));
    const auto byId = search.find("ticon/kagoshima-ma42-jpn-jodc_jma", false);
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_FALSE(byId[0].station->listed);
    const auto hokkaido = search.find("hokkaido", false);
    ASSERT_FALSE(hokkaido.empty());
    for (const tides::StationMatch& m : hokkaido) {
        EXPECT_EQ(m.station->country, "JP") << m.station->id;
    }
    EXPECT_TRUE(search.find("no such harbour anywhere", false).empty());
}

// Over the whole table, the typos found are every listed station whose
// whole name, locality or region is within the limit: what the quick
// tests before the full comparison pass over is truly too far.
TEST(Stations, TyposFindEveryStationWithinTheLimit) {
    const auto compacted = [](std::string_view text) {
        std::string out;
        for (const char c : tides::foldText(text)) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                out += c;
            }
        }
        return out;
    };
    const tides::StationSearch& search = tides::stationSearch();
    for (const char* query : {"sanfransisco", "kagoshma", "sietle", "hakodatte", "brset", "wakayma",
                              "portlnd", "nagasakki", "osloo", "bodoo", "kagozhima", "brext"}) {
        const std::vector<tides::StationMatch> found = search.find(query, false);
        if (std::any_of(found.begin(), found.end(), [](const tides::StationMatch& m) {
                return m.byName && m.rank < tides::MatchRank::Contains;
            })) {
            ADD_FAILURE() << query << " is a name as typed";
            continue;
        }
        const std::string q = compacted(query);
        const int limit = tides::typoLimit(q.size());
        std::size_t near = 0;
        for (const tides::Station& s : tides::allStations()) {
            if (!s.listed) {
                continue;
            }
            const std::string_view texts[] = {s.name, s.locality, s.region};
            const bool close =
                std::any_of(std::begin(texts), std::end(texts), [&](std::string_view text) {
                    const std::string t = compacted(text);
                    return t.size() >= 4 && tides::typoCost(q, t, limit) <= limit;
                });
            if (!close) {
                continue;
            }
            ++near;
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](const tides::StationMatch& m) { return m.station == &s; }))
                << query << ": " << s.id;
        }
        EXPECT_GT(near, 0u) << query;
    }
}

// Each station's locality is its own place's: the database's nearest
// district of a city is not given to the gauges named for the city, while a
// locality that says where a station named for water lies stays.
TEST(Stations, LocalitiesAreTheStationsOwnPlaces) {
    const tides::StationSearch& search = tides::stationSearch();
    const struct {
        const char* id;
        const char* locality;
        const char* label;
    } cases[] = {
        {"noaa/9414290", "", "San Francisco (Golden Gate) (CA, US)"},
        {"noaa/9414305", "", "San Francisco (CA, US)"},
        {"ticon/sanfrancisco_fort_point-9414920-usa-da_sat", "",
         "San Francisco Fort Point (CA, US)"},
        {"noaa/1778000", "", "Apia (Observatory) (AS, WS)"},
        {"noaa/8459338", "New Shoreham", "Block Island (Old Harbor) (New Shoreham, RI, US)"},
        {"noaa/9414817", "Tiburon", "Angel Island (West Side) (Tiburon, CA, US)"},
        {"noaa/9414391", "Brisbane", "South San Francisco (Brisbane, CA, US)"},
        {"kartverket/TOS", "Tromso", "Tromsø (Troms, NO)"},
    };
    for (const auto& c : cases) {
        const tides::Station* s = tides::findStation(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->locality, c.locality) << c.id;
        EXPECT_EQ(search.label(*s), c.label) << c.id;
    }

    // The name picks the reference gauge, not the pier predicted from it.
    const auto found = search.find("san francisco", false);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].station->id, "noaa/9414290");
    EXPECT_EQ(found[0].rank, tides::MatchRank::Exact);
    EXPECT_NE(found[1].rank, tides::MatchRank::Exact);
}

TEST(Stations, NearestComeClosestFirst) {
    const auto near = tides::nearestStations(31.59, 130.56, 5);
    ASSERT_EQ(near.size(), 5u);
    EXPECT_EQ(near[0].station->name, "Kagoshima");
    EXPECT_LT(near[0].distanceKm, 5.0);
    for (std::size_t i = 1; i < near.size(); ++i) {
        EXPECT_LE(near[i - 1].distanceKm, near[i].distanceKm);
    }
    // San Francisco to Kagoshima across the Pacific, about 9,000 km.
    const auto far = tides::nearestStations(37.8063, -122.4659, 1);
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].station->id, "noaa/9414290");
    EXPECT_LT(far[0].distanceKm, 0.01);
}

TEST(Stations, TableKeepsOnlyTideStationsFreeForCommercialUse) {
    const auto& all = tides::allStations();
    EXPECT_GT(all.size(), 5000u);
    std::set<std::string> licences;
    std::size_t japanese = 0;
    for (const tides::Station& s : all) {
        licences.insert(std::string(s.licence));
        japanese += s.country == "JP";
        EXPECT_FALSE(s.timeZone.empty()) << s.id;
        // A station without harmonic constants would predict a flat line.
        EXPECT_TRUE(tides::hasConstants(s)) << s.id;
        if (s.subordinate) {
            const tides::Station* ref = tides::findStation(s.referenceId);
            ASSERT_NE(ref, nullptr) << s.id;
            EXPECT_FALSE(ref->subordinate) << s.id;
        }
    }
    EXPECT_EQ(licences.count("cc-by-nc-4.0"), 0u);
    EXPECT_EQ(japanese, 216u + 239u); // TICON's Japanese gauges and JMA's stations
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));
}

// Stations are decoded as they are asked for. One found before the whole
// list is made is the very one the list holds, and so is a subordinate
// station's reference; threads asking at once get the same stations.
TEST(Stations, OneFoundBeforeTheListIsTheOneTheListHolds) {
    const tides::Station* sanFrancisco = tides::findStation("noaa/9414290");
    ASSERT_NE(sanFrancisco, nullptr);
    EXPECT_EQ(sanFrancisco->name, "San Francisco (Golden Gate)");
    const tides::Station* lockheed = tides::findStation("noaa/9447110");
    ASSERT_NE(lockheed, nullptr);
    ASSERT_TRUE(lockheed->subordinate);
    EXPECT_EQ(lockheed->referenceId, "noaa/9447130");
    EXPECT_EQ(tides::findStation("noaa/9414290x"), nullptr);
    EXPECT_EQ(tides::findStation(""), nullptr);

    const tides::StationTable& table = tides::stationTable();
    std::vector<const tides::Station*> upward(table.size());
    std::vector<const tides::Station*> downward(table.size());
    std::thread up([&] {
        for (std::size_t k = 0; k < table.size(); ++k) {
            upward[k] = &table.station(k);
        }
    });
    std::thread down([&] {
        for (std::size_t k = table.size(); k-- > 0;) {
            downward[k] = &table.station(k);
        }
    });
    up.join();
    down.join();
    const auto all = tides::allStations();
    ASSERT_EQ(all.size(), table.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
        ASSERT_EQ(upward[k], &all[k]) << k;
        ASSERT_EQ(downward[k], &all[k]) << k;
        ASSERT_EQ(tides::findStation(all[k].id), &all[k]) << all[k].id;
    }
    EXPECT_EQ(tides::findStation("noaa/9414290"), sanFrancisco);
    EXPECT_EQ(tides::findStation("noaa/9447110"), lockheed);
    EXPECT_THROW(table.station(table.size()), std::out_of_range);
}

// A table of one reference station with `constants` constants (M2, or none),
// written the way the generator does.
std::vector<std::uint8_t> smallTable(std::uint16_t constants = 1) {
    std::vector<std::uint8_t> b;
    auto put = [&](const void* p, std::size_t n) {
        const auto* bytes = static_cast<const std::uint8_t*>(p);
        b.insert(b.end(), bytes, bytes + n);
    };
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    const char strings[] = "\0x/1\0M2";
    put("TIDS", 4);
    u32(4);
    u32(sizeof strings);
    put(strings, sizeof strings);
    const std::uint16_t names = 1;
    put(&names, 2);
    u32(5); // "M2"
    u32(1);
    for (int field = 0; field < 11; ++field) {
        u32(field == 0 ? 1 : 0);
    }
    const double lat = 35.0, lon = 139.0;
    const float datum = 1.25f, amplitude = 0.5f, phase = 120.0f;
    put(&lat, 8);
    put(&lon, 8);
    put(&datum, 4);
    b.push_back(2 | 4); // listed, nodal corrections day by day, the moon's centre
    const std::uint16_t smallestPair = 6500; // micrometres
    put(&smallestPair, 2);
    b.push_back(0); // a reference station
    const std::uint16_t name = 0;
    put(&constants, 2);
    u32(0); // its constants: the first of the table's
    u32(constants);
    if (constants == 1) {
        put(&name, 2);
        put(&amplitude, 4);
        put(&phase, 4);
    }
    return b;
}

TEST(Stations, ReaderReadsATableAndRefusesADamagedOne) {
    const auto good = smallTable();
    const tides::StationTable table(good);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.station(0).id, "x/1");
    EXPECT_EQ(table.station(0).datumBelowMsl, 1.25);
    EXPECT_TRUE(table.station(0).listed);
    EXPECT_EQ(table.station(0).convention, tides::NodalConvention::Continuous);
    EXPECT_EQ(table.station(0).moonrise, tides::MoonriseRule::Centre);
    EXPECT_EQ(table.station(0).smallestPair, 0.0065);
    EXPECT_EQ(table.station(0).entry, 0u);
    const std::vector<tides::Harmonic> harmonics = table.harmonics(0);
    ASSERT_EQ(harmonics.size(), 1u);
    EXPECT_EQ(harmonics[0].name, "M2");
    EXPECT_EQ(harmonics[0].amplitude, 0.5);
    EXPECT_EQ(harmonics[0].phase, 120.0);
    EXPECT_TRUE(table.hasConstants(0));

    // A reference station without constants reads, and says it has none.
    const auto empty = smallTable(0);
    const tides::StationTable emptyTable(empty);
    EXPECT_TRUE(emptyTable.harmonics(0).empty());
    EXPECT_FALSE(emptyTable.hasConstants(0));

    auto badMagic = good;
    badMagic[0] = 'X';
    auto truncated = good;
    truncated.resize(truncated.size() - 1);
    auto trailing = good;
    trailing.push_back(0);
    auto outOfRange = good;
    outOfRange[outOfRange.size() - 18] = 1; // the station's constants start past the last
    for (const auto* bad : {&badMagic, &truncated, &trailing, &outOfRange}) {
        EXPECT_THROW(tides::StationTable{*bad}, std::runtime_error);
    }
    // A constituent name out of range is found when the constants are read.
    auto badName = good;
    badName[badName.size() - 10] = 7;
    const tides::StationTable badNameTable(badName);
    EXPECT_THROW(badNameTable.harmonics(0), std::runtime_error);
}

} // namespace
