// What each station of the table says of itself (its nodal convention, the
// rule of its tables for the smallest pairs, its moonrise), and that the same
// facts given in a constants file predict what the station does.
#include "analysis.h"
#include "constants_file.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace std::chrono;
using tides::Instant;

TEST(StationFacts, EachStationSaysHowItIsPredictedAndItsMoonRises) {
    const struct {
        const char* id;
        tides::NodalConvention convention;
        double smallestPair;
        tides::MoonriseRule moonrise;
    } cases[] = {
        {"jma/OS", tides::NodalConvention::Yearly, 0.0065, tides::MoonriseRule::Centre},
        {"noaa/9414290", tides::NodalConvention::Yearly, 0, tides::MoonriseRule::UpperLimb},
        // Subordinate: its reference station's convention.
        {"noaa/9414305", tides::NodalConvention::Yearly, 0, tides::MoonriseRule::UpperLimb},
        {"ticon/brest-822-fra-uhslc_fd", tides::NodalConvention::Continuous, 0,
         tides::MoonriseRule::UpperLimb},
        {"kartverket/BGO", tides::NodalConvention::Continuous, 0, tides::MoonriseRule::UpperLimb},
        // A Japanese harbour from another source: Japan's moonrise, the
        // source's own convention and listing.
        {"ticon/chichijima-047-jpn-uhslc_fd", tides::NodalConvention::Continuous, 0,
         tides::MoonriseRule::Centre},
    };
    for (const auto& [id, convention, smallestPair, moonrise] : cases) {
        SCOPED_TRACE(id);
        const tides::Station* station = tides::findStation(id);
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->convention, convention);
        EXPECT_EQ(station->smallestPair, smallestPair);
        EXPECT_EQ(station->moonrise, moonrise);
        EXPECT_TRUE(tides::hasConstants(*station));
    }
}

// A station made outside the table has no constants there: it is never
// taken for the table's first station or one with its id.
TEST(StationFacts, AStationMadeElsewhereIsNotOneOfTheTable) {
    tides::Station own = *tides::findStation("jma/OS");
    own.entry.reset();
    EXPECT_FALSE(tides::hasConstants(own));
    EXPECT_THROW(tides::Predictor{own}, std::invalid_argument);
    const tides::Station copy = *tides::findStation("jma/OS");
    const Instant from = sys_days{2025y / 6 / 1};
    EXPECT_EQ(
        tides::Predictor(copy).extremes(from, from + days{2}).size(),
        tides::Predictor(*tides::findStation("jma/OS")).extremes(from, from + days{2}).size());
}

// Osaka's own hourly heights of a year, analysed and read back from a
// constants file that states JMA's rule, list the waters the station
// lists: the same ones, to the minute and the centimetre; without the rule
// the tiny pairs the tables leave out come back.
TEST(StationFacts, AnalysedConstantsWithTheStationsRuleListItsWaters) {
    const tides::Station& osaka = *tides::findStation("jma/OS");
    const tides::Predictor station(osaka);
    const Instant from = sys_days{2025y / 1 / 1} - hours{9};
    const Instant to = sys_days{2026y / 1 / 1} - hours{9};
    std::vector<Instant> times;
    for (Instant t = from; t < to; t += hours{1}) {
        times.push_back(t);
    }
    const std::vector<double> heights = station.heightsAt(times);
    std::vector<tides::Sample> record;
    for (std::size_t i = 0; i < times.size(); ++i) {
        record.push_back({times[i], heights[i]});
    }
    const std::string file = tides::writeConstants(tides::analyse(record, osaka.convention));

    const auto predictorOf = [&](const std::string& text) {
        const auto read = tides::readConstants(text);
        const tides::Constants& c = std::get<tides::Constants>(read);
        return tides::Predictor(c.harmonics, c.meanLevel, c.convention, c.smallestPair);
    };
    const std::vector<tides::Extreme> listed = station.extremes(from, to);
    const std::vector<tides::Extreme> ruled =
        predictorOf(file + "smallest-pair 0.0065\n").extremes(from, to);
    ASSERT_EQ(ruled.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ruled[i].high, listed[i].high);
        EXPECT_LE(std::abs((ruled[i].time - listed[i].time).count()), 60);
        EXPECT_NEAR(ruled[i].height, listed[i].height, 0.005);
    }
    EXPECT_GT(predictorOf(file).extremes(from, to).size(), listed.size() + 20);
}

} // namespace
