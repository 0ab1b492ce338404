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
    const auto byName = FindStations(QStringLiteral("kago"), false);
    EXPECT_TRUE(std::any_of(byName.begin(), byName.end(), [](const TStationMatch& m) {
        return m.Station->name.find("Kagoshima") != std::string::npos;
    }));
    // The search's order; under a Japanese locale Japanese stations lead
    // each rank (an exact name, a name begun, any other match).
    const auto all = FindStations(QStringLiteral("a"), true);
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
        const auto found = FindStations(QString::fromUtf8(p.Text), false);
        EXPECT_EQ(!found.empty() && found.front().Label.endsWith(QStringLiteral(" km")), p.Place)
            << p.Text;
        if (p.Place) {
            EXPECT_EQ(found.front().Station, Kagoshima()) << p.Text;
        }
    }
    // A reading in kana finds the romanised name.
    const auto tokyo = FindStations(QStringLiteral("トウキョウ"), false);
    ASSERT_FALSE(tokyo.empty());
    EXPECT_EQ(tokyo.front().Station->name, "Tokyo");
    // No two entries look alike.
    // (Esashi: 枝幸 and 江差, two harbours of Hokkaido read alike.)
    for (const char* text : {"esashi", "baldwin", "lafitte", "aburatsu"}) {
        QStringList labels;
        for (const TStationMatch& m : FindStations(QString::fromUtf8(text), false)) {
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
        const std::vector<TStationMatch> found = FavouriteStations(c.Ids);
        ASSERT_EQ(found.size(), c.Found.size()) << c.Ids.join(u' ').toStdString();
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Station->id, c.Found[i]);
            EXPECT_EQ(found[i].Label, StationLabel(*found[i].Station));
        }
    }
}

} // namespace
