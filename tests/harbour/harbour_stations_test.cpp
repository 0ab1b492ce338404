// Finding a harbour's station: by name, reading or position, and by the ids
// the settings keep.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

#include "harbour_stations.h"
#include "station_data.h"
#include "station_search.h"

namespace {

const tides::Station* Kagoshima() {
    return tides::nearestStations(31.6, 130.6, 1).front().station;
}

TEST(HarbourStations, FoundByNameAndPlace) {
    // Romanised names by any part and letter case.
    const auto byName = FindStations(QStringLiteral("kago"), false, TLanguage::English);
    EXPECT_TRUE(std::any_of(byName.begin(), byName.end(), [](const TStationMatch& m) {
        return m.Station->name.find("Kagoshima") != std::string::npos;
    }));
    // The search's order; under a Japanese locale Japanese stations lead
    // each rank (an exact name, a name begun, any other match).
    const auto all = FindStations(QStringLiteral("a"), true, TLanguage::Japanese);
    const auto ranked = tides::stationSearch().find("a", true);
    ASSERT_EQ(all.size(), ranked.size());
    for (const auto rank :
         {tides::MatchRank::Exact, tides::MatchRank::Prefix, tides::MatchRank::Contains}) {
        std::vector<const tides::Station*> stations;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].Station, ranked[i].station);
            if (ranked[i].rank == rank) {
                stations.push_back(ranked[i].station);
            }
        }
        EXPECT_TRUE(std::is_partitioned(stations.begin(), stations.end(),
                                        [](const auto* s) { return s->country == "JP"; }));
    }

    // A position in any of its forms lists the nearest harbours, Kagoshima first.
    const struct {
        const char* Text;
        bool Place;
    } places[] = {{"31.6, 130.6", true}, {"31.6 130.6", true},       {"３１．６，１３０．６", true},
                  {"31.6，130.6", true}, {"31°36′N 130°36′E", true}, {"31 36 N 130 36 E", true},
                  {"91, 130", false},    {"Kagoshima", false}};
    for (const auto& p : places) {
        const auto found = FindStations(QString::fromUtf8(p.Text), false, TLanguage::English);
        EXPECT_EQ(!found.empty() && found.front().Label.endsWith(QStringLiteral(" km")), p.Place)
            << p.Text;
        if (p.Place) {
            EXPECT_EQ(found.front().Station, Kagoshima()) << p.Text;
        }
    }
    // A reading in kana finds the romanised name.
    const auto tokyo = FindStations(QStringLiteral("トウキョウ"), false, TLanguage::Japanese);
    ASSERT_FALSE(tokyo.empty());
    EXPECT_EQ(tokyo.front().Station->name, "Tokyo");
    // No two entries look alike.
    // (Esashi: 枝幸 and 江差, two harbours of Hokkaido read alike.)
    for (const char* text : {"esashi", "baldwin", "lafitte", "aburatsu"}) {
        QStringList labels;
        for (const TStationMatch& m :
             FindStations(QString::fromUtf8(text), false, TLanguage::English)) {
            labels << m.Label;
        }
        EXPECT_GE(labels.size(), 2) << text;
        EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(HarbourStations, FavouritesAreTheKnownIdsEachOnceInTheirOrder) {
    const struct {
        QStringList Ids;
        std::vector<const char*> Found;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("jma/TK"), QStringLiteral("jma/KG")}, {"jma/TK", "jma/KG"}},
        {{QStringLiteral("jma/KG"), QStringLiteral("nowhere/1"), QStringLiteral("jma/KG")},
         {"jma/KG"}},
        // Ids are kept as the data spells them.
        {{QStringLiteral("JMA/tk")}, {}},
    };
    for (const auto& c : cases) {
        for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
            const std::vector<TStationMatch> found = FavouriteStations(c.Ids, language);
            ASSERT_EQ(found.size(), c.Found.size()) << c.Ids.join(u' ').toStdString();
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(found[i].Station->id, c.Found[i]);
                EXPECT_EQ(found[i].Label, StationLabel(*found[i].Station, language));
            }
        }
    }
}

// A harbour's own name in Japanese where it has one and is in Japan; the
// romanised one in English and wherever else.
TEST(HarbourStations, NamesAsTheirUsersKnowThem) {
    tides::Station busan;
    busan.id = "elsewhere/busan";
    busan.name = "Busan";
    busan.localName = "부산";
    busan.country = "KR";
    tides::Station unnamed;
    unnamed.id = "elsewhere/jp";
    unnamed.name = "Hamlet";
    unnamed.country = "JP";
    const struct {
        const tides::Station* Station;
        const char* Japanese;
        const char* English;
    } cases[] = {
        {tides::findStation("jma/KG"), "鹿児島", "Kagoshima"},
        {tides::findStation("jma/MK"), "枕崎", "Makurazaki"},
        // Two harbours read alike keep their two names.
        {tides::findStation("jma/ES"), "江差", "Esashi"},
        {tides::findStation("jma/KE"), "枝幸", "Esashi"},
        {tides::findStation("noaa/9414290"), "San Francisco (Golden Gate)",
         "San Francisco (Golden Gate)"},
        {tides::findStation("ticon/wakkanai-360-jpn-uhslc_fd"), "Wakkanai", "Wakkanai"},
        {&unnamed, "Hamlet", "Hamlet"},
        {&busan, "Busan", "Busan"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Station, nullptr) << c.English;
        EXPECT_EQ(ShownName(*c.Station, TLanguage::Japanese), QString::fromUtf8(c.Japanese));
        EXPECT_EQ(ShownName(*c.Station, TLanguage::English), QString::fromUtf8(c.English));
    }
}

// The lists show both names, the one the language knows first.
TEST(HarbourStations, LabelsLeadWithTheShownName) {
    const struct {
        const char* Id;
        const char* Japanese;
        const char* English;
    } cases[] = {
        {"jma/QJ", "名瀬 Naze (Kagoshima, JP)", "Naze 名瀬 (Kagoshima, JP)"},
        {"jma/KG", "鹿児島 Kagoshima (JP)", "Kagoshima 鹿児島 (JP)"},
        {"noaa/9414305", "San Francisco (CA, US)", "San Francisco (CA, US)"},
    };
    for (const auto& c : cases) {
        const tides::Station* station = tides::findStation(c.Id);
        ASSERT_NE(station, nullptr) << c.Id;
        EXPECT_EQ(StationLabel(*station, TLanguage::Japanese), QString::fromUtf8(c.Japanese));
        EXPECT_EQ(StationLabel(*station, TLanguage::English), QString::fromUtf8(c.English));
    }
    // The search's matches and the favourites are labelled alike.
    for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
        const auto found = FindStations(QStringLiteral("naze"), false, language);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().Label, StationLabel(*found.front().Station, language));
        const auto near = FindStations(QStringLiteral("28.4, 129.5"), false, language);
        ASSERT_FALSE(near.empty());
        EXPECT_TRUE(near.front().Label.startsWith(StationLabel(*near.front().Station, language)))
            << near.front().Label.toStdString();
    }
}

} // namespace
