// The engine against predictions computed by independent implementations
// from the same harmonic constants (tools/tides-fixture/): XTide, which
// follows NOAA's conventions, for NOAA's reference and subordinate
// stations, and a JavaScript predictor for a Japanese gauge.
#include "station_data.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using tides::Extreme;
using tides::Instant;

struct Window {
    std::int64_t from = 0, to = 0;
    std::vector<Extreme> extremes;
};

struct ReferenceStation {
    std::string id;
    double datum = 0;
    std::vector<tides::Harmonic> harmonics;
    bool subordinate = false;
    tides::Offsets offsets;
    std::vector<Window> windows;
};

Instant at(std::int64_t s) {
    return Instant{std::chrono::seconds{s}};
}

std::vector<ReferenceStation> readReference() {
    std::ifstream in(TIDES_REFERENCE_FILE);
    std::vector<ReferenceStation> stations;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "station") {
            stations.emplace_back();
            words >> stations.back().id >> stations.back().datum;
        } else if (kind == "harmonic") {
            tides::Harmonic h;
            words >> h.name >> h.amplitude >> h.phase;
            stations.back().harmonics.push_back(h);
        } else if (kind == "offsets") {
            tides::Offsets& o = stations.back().offsets;
            std::string type;
            words >> o.highMinutes >> o.lowMinutes >> o.highHeight >> o.lowHeight >> type;
            o.ratio = type == "ratio";
            stations.back().subordinate = true;
        } else if (kind == "window") {
            Window w;
            words >> w.from >> w.to;
            stations.back().windows.push_back(w);
        } else if (kind == "extreme") {
            std::int64_t t = 0;
            std::string which;
            double height = 0;
            words >> t >> which >> height;
            stations.back().windows.back().extremes.push_back({at(t), which == "high", height});
        }
    }
    return stations;
}

// Subordinate corrections applied to reference extremes, as NOAA defines them.
std::vector<Extreme> corrected(std::vector<Extreme> list, const tides::Offsets& o) {
    for (Extreme& e : list) {
        e.time += std::chrono::minutes{e.high ? o.highMinutes : o.lowMinutes};
        const double k = e.high ? o.highHeight : o.lowHeight;
        e.height = o.ratio ? e.height * k : e.height + k;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Extreme& a, const Extreme& b) { return a.time < b.time; });
    return list;
}

TEST(Reference, HighAndLowWatersAgreeWithAnIndependentPrediction) {
    const auto stations = readReference();
    ASSERT_EQ(stations.size(), 3u);
    for (const ReferenceStation& s : stations) {
        SCOPED_TRACE(s.id);
        // NOAA's stations are predicted with NOAA's conventions, which the
        // independent predictor does not follow (see the XTide comparison).
        if (tides::findStation(s.id)->convention == tides::NodalConvention::Yearly) {
            continue;
        }
        // The independent predictor follows the nodal corrections through
        // the year, and counts M3's argument from 180 degrees where NOAA's
        // counts it from 0: its M3 is ours turned half a cycle.
        std::vector<tides::Harmonic> theirs = s.harmonics;
        for (tides::Harmonic& h : theirs) {
            if (h.name == "M3") {
                h.phase += 180;
            }
        }
        const tides::Predictor predictor(theirs, s.datum, tides::NodalConvention::Continuous);
        EXPECT_TRUE(predictor.unknownConstituents().empty());
        for (const Window& w : s.windows) {
            ASSERT_FALSE(w.extremes.empty());
            // A day either side, so that subordinate offsets cannot push an
            // extreme out of reach.
            auto mine = predictor.extremes(at(w.from - 86400), at(w.to + 86400));
            if (s.subordinate) {
                mine = corrected(mine, s.offsets);
            }
            for (const Extreme& expected : w.extremes) {
                const auto near = std::min_element(
                    mine.begin(), mine.end(), [&](const Extreme& a, const Extreme& b) {
                        return std::abs((a.time - expected.time).count()) <
                               std::abs((b.time - expected.time).count());
                    });
                ASSERT_NE(near, mine.end());
                SCOPED_TRACE(expected.time.time_since_epoch().count());
                EXPECT_EQ(near->high, expected.high);
                EXPECT_LE(std::abs((near->time - expected.time).count()), 120);
                EXPECT_NEAR(near->height, expected.height, 0.02);
            }
        }
    }
}

// The same stations through the shipped data: same constants, same datum,
// and for the subordinate one the offsets applied by the predictor itself.
TEST(Reference, ShippedStationsPredictTheSameAsTheirConstants) {
    for (const ReferenceStation& s : readReference()) {
        SCOPED_TRACE(s.id);
        const tides::Station* station = tides::findStation(s.id);
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->subordinate, s.subordinate);
        const tides::Predictor shipped(*station);
        const tides::Predictor fromConstants(s.harmonics, s.datum, station->convention);
        for (const Window& w : s.windows) {
            auto expected = fromConstants.extremes(at(w.from - 86400), at(w.to + 86400));
            if (s.subordinate) {
                expected = corrected(expected, s.offsets);
            }
            std::erase_if(expected, [&](const Extreme& e) {
                return e.time < at(w.from) || e.time >= at(w.to);
            });
            const auto actual = shipped.extremes(at(w.from), at(w.to));
            ASSERT_EQ(actual.size(), expected.size());
            for (std::size_t i = 0; i < actual.size(); ++i) {
                EXPECT_EQ(actual[i].time, expected[i].time);
                EXPECT_EQ(actual[i].high, expected[i].high);
                EXPECT_NEAR(actual[i].height, expected[i].height, 1e-5);
            }
        }
    }
}

struct NoaaWindow {
    std::int64_t from = 0, to = 0;
    std::vector<Extreme> extremes;
    std::vector<std::pair<Instant, double>> heights;
};

std::map<std::string, std::vector<NoaaWindow>> readXtide() {
    std::ifstream in(TIDES_XTIDE_FILE);
    std::map<std::string, std::vector<NoaaWindow>> stations;
    std::vector<NoaaWindow>* windows = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "station") {
            std::string id;
            words >> id;
            windows = &stations[id];
        } else if (kind == "window") {
            windows->emplace_back();
            words >> windows->back().from >> windows->back().to;
        } else if (kind == "extreme") {
            std::int64_t t = 0;
            std::string which;
            double height = 0;
            words >> t >> which >> height;
            windows->back().extremes.push_back({at(t), which == "high", height});
        } else if (kind == "height") {
            std::int64_t t = 0;
            double height = 0;
            words >> t >> height;
            windows->back().heights.emplace_back(at(t), height);
        }
    }
    return stations;
}

// NOAA's stations as XTide predicts them from the same constants: the
// yearly nodal convention, Schureman's constituents and the standard
// subordinate-station method, whose curve between two corrected waters is
// the reference's level carried onto their range. XTide finds its times to
// about 15 seconds and prints the heights of high and low waters to the
// centimetre. Each station's hourly heights agree within 2.5 mm, and within
// half a centimetre RMS.
TEST(Reference, NoaaStationsAgreeWithXtide) {
    const auto stations = readXtide();
    ASSERT_EQ(stations.size(), 6u);
    for (const auto& [id, windows] : stations) {
        SCOPED_TRACE(id);
        const tides::Station* station = tides::findStation(id);
        ASSERT_NE(station, nullptr);
        const tides::Predictor predictor(*station);
        double squares = 0;
        std::size_t hours = 0;
        for (const NoaaWindow& w : windows) {
            SCOPED_TRACE(w.from);
            const auto mine = predictor.extremes(at(w.from), at(w.to));
            ASSERT_EQ(mine.size(), w.extremes.size());
            for (std::size_t i = 0; i < mine.size(); ++i) {
                EXPECT_EQ(mine[i].high, w.extremes[i].high);
                EXPECT_LE(std::abs((mine[i].time - w.extremes[i].time).count()), 45);
                EXPECT_NEAR(mine[i].height, w.extremes[i].height, 0.006);
            }
            std::vector<Instant> times;
            for (const auto& [t, height] : w.heights) {
                times.push_back(t);
            }
            const auto heights = predictor.heightsAt(times);
            ASSERT_EQ(heights.size(), w.heights.size());
            for (std::size_t i = 0; i < heights.size(); ++i) {
                EXPECT_NEAR(heights[i], w.heights[i].second, 0.0025);
                squares += std::pow(heights[i] - w.heights[i].second, 2);
            }
            hours += heights.size();
        }
        ASSERT_GT(hours, 0u);
        EXPECT_LE(std::sqrt(squares / static_cast<double>(hours)), 0.005);
    }
}

} // namespace
