#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "currents.h"

namespace {

using tides::CurrentEvent;
using tides::CurrentEventKind;
using tides::CurrentOffsets;
using tides::CurrentPredictor;
using tides::Harmonic;
using tides::Instant;

Instant at(long long seconds) {
    return Instant{std::chrono::seconds{seconds}};
}

long long secondsOf(Instant t) {
    return t.time_since_epoch().count();
}

// --- XTide on the same constants --------------------------------------------

struct Window {
    long long from = 0, to = 0;
    std::vector<CurrentEvent> events;
    std::vector<std::pair<long long, double>> speeds;
};

struct FixtureStation {
    std::string id;
    bool hydraulic = false;
    double meanFlow = 0;
    std::vector<Harmonic> harmonics;
    std::optional<CurrentOffsets> offsets;
    std::vector<Window> windows;

    CurrentPredictor predictor() const {
        return offsets ? CurrentPredictor(harmonics, meanFlow, hydraulic, *offsets)
                       : CurrentPredictor(harmonics, meanFlow, hydraulic);
    }
};

CurrentEventKind kindNamed(const std::string& name) {
    static const std::map<std::string, CurrentEventKind> kinds = {
        {"slack", CurrentEventKind::Slack},   {"maxflood", CurrentEventKind::MaxFlood},
        {"maxebb", CurrentEventKind::MaxEbb}, {"minflood", CurrentEventKind::MinFlood},
        {"minebb", CurrentEventKind::MinEbb},
    };
    return kinds.at(name);
}

std::vector<FixtureStation> readFixture() {
    std::ifstream in(TIDES_XTIDE_CURRENTS_FILE);
    std::vector<FixtureStation> stations;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string tag;
        f >> tag;
        if (tag == "station") {
            stations.emplace_back();
            std::getline(f >> std::ws, stations.back().id);
            continue;
        }
        FixtureStation& s = stations.back();
        if (tag == "hydraulic") {
            f >> s.hydraulic;
        } else if (tag == "mean") {
            f >> s.meanFlow;
        } else if (tag == "constant") {
            Harmonic h;
            f >> h.name >> h.amplitude >> h.phase;
            s.harmonics.push_back(h);
        } else if (tag == "offsets") {
            CurrentOffsets o;
            f >> o.slackBeforeFloodMinutes >> o.maxFloodMinutes >> o.slackBeforeEbbMinutes >>
                o.maxEbbMinutes >> o.floodRatio >> o.ebbRatio;
            s.offsets = o;
        } else if (tag == "window") {
            Window w;
            f >> w.from >> w.to;
            s.windows.push_back(w);
        } else if (tag == "event") {
            long long t = 0;
            std::string kind;
            double knots = 0;
            f >> t >> kind >> knots;
            s.windows.back().events.push_back({at(t), kindNamed(kind), knots, false});
        } else if (tag == "speed") {
            long long t = 0;
            double knots = 0;
            f >> t >> knots;
            s.windows.back().speeds.emplace_back(t, knots);
        }
    }
    return stations;
}

const std::vector<FixtureStation>& fixture() {
    static const std::vector<FixtureStation> stations = readFixture();
    return stations;
}

TEST(CurrentsAgainstXtide, FixtureHoldsTenStationsOfEveryKind) {
    ASSERT_EQ(fixture().size(), 10u);
    const auto count = [](auto pred) {
        return std::count_if(fixture().begin(), fixture().end(), pred);
    };
    EXPECT_GE(count([](const FixtureStation& s) { return !s.offsets; }), 5);
    EXPECT_GE(count([](const FixtureStation& s) { return s.offsets.has_value(); }), 4);
    EXPECT_GE(count([](const FixtureStation& s) { return s.hydraulic; }), 2);
}

// Every event XTide lists is found, of the same kind, within a minute and
// 0.01 knot (XTide prints two decimals; its constants are single floats),
// and no other; the hourly speeds
// agree within 0.05 knot RMS.
TEST(CurrentsAgainstXtide, EventsAndSpeedsAgree) {
    for (const FixtureStation& s : fixture()) {
        SCOPED_TRACE(s.id);
        const CurrentPredictor p = s.predictor();
        for (const Window& w : s.windows) {
            ASSERT_FALSE(w.events.empty());
            const std::vector<CurrentEvent> ours = p.events(at(w.from), at(w.to));
            ASSERT_EQ(ours.size(), w.events.size());
            std::vector<long long> gaps;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                SCOPED_TRACE(secondsOf(w.events[i].time));
                EXPECT_EQ(ours[i].kind, w.events[i].kind);
                const long long gap =
                    std::llabs(secondsOf(ours[i].time) - secondsOf(w.events[i].time));
                EXPECT_LE(gap, 60);
                gaps.push_back(gap);
                // At slack XTide's instants are seconds from the crossing,
                // a hundredth of a knot at a strong current, and more for
                // the signed root of a hydraulic one, which is steep there.
                const double tolerance = ours[i].kind != CurrentEventKind::Slack ? 0.011
                                         : s.hydraulic                           ? 0.06
                                                                                 : 0.02;
                EXPECT_NEAR(ours[i].knots, w.events[i].knots, tolerance);
            }
            std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
            EXPECT_LE(gaps[gaps.size() / 2], 30);
            std::vector<Instant> times;
            for (const auto& [t, knots] : w.speeds) {
                times.push_back(at(t));
            }
            const std::vector<double> speeds = p.knotsAt(times);
            double squares = 0;
            for (std::size_t i = 0; i < speeds.size(); ++i) {
                squares += std::pow(speeds[i] - w.speeds[i].second, 2);
            }
            EXPECT_LE(std::sqrt(squares / static_cast<double>(speeds.size())), 0.05);
        }
    }
}

// The table's stations predict what the fixture's constants do: the
// comparison above is of the shipped data.
TEST(CurrentsAgainstXtide, TableStationsCarryTheFixtureConstants) {
    for (const FixtureStation& s : fixture()) {
        if (s.id.starts_with("xtide:")) {
            continue;
        }
        SCOPED_TRACE(s.id);
        const tides::CurrentStation* station = tides::findCurrentStation(s.id);
        ASSERT_NE(station, nullptr);
        const CurrentPredictor fromTable(*station);
        const CurrentPredictor fromFixture = s.predictor();
        for (const Window& w : s.windows) {
            for (long long t = w.from; t < w.to; t += 1800) {
                EXPECT_NEAR(fromTable.knotsAt(at(t)), fromFixture.knotsAt(at(t)), 1e-4);
            }
        }
    }
}

} // namespace
