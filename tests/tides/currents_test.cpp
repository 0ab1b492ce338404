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

namespace {

// --- The table --------------------------------------------------------------

TEST(CurrentStations, TableIsSortedApartFromTheTideStationsAndComplete) {
    const auto stations = tides::allCurrentStations();
    ASSERT_EQ(stations.size(), 2561u);
    std::size_t subordinates = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const tides::CurrentStation& s = stations[i];
        SCOPED_TRACE(std::string(s.id));
        if (i > 0) {
            EXPECT_LT(stations[i - 1].id, s.id);
        }
        EXPECT_EQ(tides::findCurrentStation(s.id), &s);
        EXPECT_EQ(tides::findStation(s.id), nullptr);
        EXPECT_FALSE(s.name.empty());
        EXPECT_FALSE(s.timeZone.empty());
        for (const double bearing : {s.floodDirection, s.ebbDirection}) {
            EXPECT_TRUE(std::isnan(bearing) || (bearing >= 0 && bearing <= 360)) << bearing;
        }
        if (s.subordinate) {
            ++subordinates;
            const tides::CurrentStation* reference = tides::findCurrentStation(s.referenceId);
            ASSERT_NE(reference, nullptr);
            EXPECT_FALSE(reference->subordinate);
            EXPECT_EQ(&tides::constantsOf(s), &tides::constantsOf(*reference));
        } else {
            EXPECT_FALSE(tides::constantsOf(s).harmonics.empty());
        }
    }
    EXPECT_EQ(subordinates, 1705u);
}

TEST(CurrentStations, CarriesTheSourceFacts) {
    const tides::CurrentStation* pollock = tides::findCurrentStation("noaa/ACT1616");
    ASSERT_NE(pollock, nullptr);
    EXPECT_EQ(pollock->name, "Pollock Rip Channel (Butler Hole)");
    EXPECT_EQ(pollock->timeZone, "America/New_York");
    EXPECT_DOUBLE_EQ(pollock->floodDirection, 37);
    EXPECT_DOUBLE_EQ(pollock->ebbDirection, 217);
    EXPECT_NEAR(tides::constantsOf(*pollock).meanFlow, 0.15, 1e-6);
    EXPECT_EQ(pollock->licence, "public domain");

    const tides::CurrentStation* western = tides::findCurrentStation("noaa/ACT0101");
    ASSERT_NE(western, nullptr);
    ASSERT_TRUE(western->subordinate);
    const CurrentOffsets o = tides::offsetsOf(*western);
    EXPECT_EQ(western->referenceId, "noaa/EPT0003@11");
    EXPECT_EQ(o.slackBeforeFloodMinutes, 27);
    EXPECT_EQ(o.maxFloodMinutes, 11);
    EXPECT_EQ(o.slackBeforeEbbMinutes, 13);
    EXPECT_EQ(o.maxEbbMinutes, 40);
    EXPECT_NEAR(o.floodRatio, 1.4, 1e-6);
    EXPECT_NEAR(o.ebbRatio, 1.3, 1e-6);

    EXPECT_EQ(tides::findCurrentStation("noaa/9414290"), nullptr);
    EXPECT_EQ(tides::findCurrentStation("noaa/act1616"), nullptr);
}

TEST(CurrentStations, NearestAreClosestFirst) {
    const auto near = tides::nearestCurrentStations(41.55, -69.9833, 5);
    ASSERT_EQ(near.size(), 5u);
    EXPECT_EQ(near.front().station->id, "noaa/ACT1616");
    EXPECT_LT(near.front().distanceKm, 0.1);
    for (std::size_t i = 1; i < near.size(); ++i) {
        EXPECT_LE(near[i - 1].distanceKm, near[i].distanceKm);
    }
}

// --- The engine -------------------------------------------------------------

const Instant kStart = at(1796083200); // 2026-12-01 00:00 UTC

// Between each two events the speed runs one way: at slack it changes sign,
// a maximum or minimum is the speed there, flood positive and ebb negative.
void expectConsistentEvents(const CurrentPredictor& p, const std::vector<CurrentEvent>& events) {
    ASSERT_GT(events.size(), 10u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const CurrentEvent& e = events[i];
        SCOPED_TRACE(secondsOf(e.time));
        if (i > 0) {
            EXPECT_LT(events[i - 1].time, e.time);
        }
        switch (e.kind) {
        case CurrentEventKind::Slack: {
            const double before = p.knotsAt(e.time - std::chrono::minutes{2});
            const double after = p.knotsAt(e.time + std::chrono::minutes{2});
            EXPECT_EQ(after > 0, e.floodBegins);
            EXPECT_LT(before * after, 0);
            EXPECT_NEAR(p.knotsAt(e.time), 0, 0.01);
            break;
        }
        case CurrentEventKind::MaxFlood:
        case CurrentEventKind::MinFlood:
            EXPECT_GT(e.knots, 0);
            EXPECT_NEAR(p.knotsAt(e.time), e.knots, 1e-3);
            break;
        case CurrentEventKind::MaxEbb:
        case CurrentEventKind::MinEbb:
            EXPECT_LT(e.knots, 0);
            EXPECT_NEAR(p.knotsAt(e.time), e.knots, 1e-3);
            break;
        }
    }
}

TEST(CurrentPredictor, EventsAgreeWithTheSpeedsAtReferenceAndSubordinateStations) {
    for (const char* id : {"noaa/ACT1616", "noaa/ACT0101", "noaa/ACT0591", "noaa/PCT0281"}) {
        SCOPED_TRACE(id);
        const CurrentPredictor p(*tides::findCurrentStation(id));
        expectConsistentEvents(p, p.events(kStart, kStart + std::chrono::days{10}));
    }
}

// Ranges that meet list each event once: none is lost or doubled at the
// boundary, also where a subordinate station's offsets move events across it.
TEST(CurrentPredictor, RangesThatMeetListEachEventOnce) {
    for (const char* id : {"noaa/ACT1616", "noaa/ACT0591"}) {
        SCOPED_TRACE(id);
        const CurrentPredictor p(*tides::findCurrentStation(id));
        const auto whole = p.events(kStart, kStart + std::chrono::days{4});
        std::vector<CurrentEvent> pieces;
        for (int hours = 0; hours < 96; hours += 7) {
            const auto part = p.events(
                kStart + std::chrono::hours{hours},
                std::min(kStart + std::chrono::hours{hours + 7}, kStart + std::chrono::days{4}));
            pieces.insert(pieces.end(), part.begin(), part.end());
        }
        ASSERT_EQ(pieces.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(pieces[i].time, whole[i].time);
            EXPECT_EQ(pieces[i].kind, whole[i].kind);
        }
    }
}

const std::vector<Harmonic> kSemidiurnal = {{"M2", 2.0, 40}, {"S2", 0.5, 70}, {"K1", 0.3, 200}};

// A subordinate station's events are the reference station's, each moved by
// the offset of its kind and its speed scaled by the ratio of its sign.
TEST(CurrentPredictor, SubordinateOffsetsMoveAndScaleEachKind) {
    const CurrentPredictor reference(kSemidiurnal, 0.1, false);
    const CurrentOffsets cases[] = {
        {0, 0, 0, 0, 1, 1},
        {30, 0, 0, 0, 1, 1},
        {0, -45, 0, 0, 1, 1},
        {0, 0, 25, 0, 1, 1},
        {0, 0, 0, 80, 1, 1},
        {0, 0, 0, 0, 1.5, 0.5},
        {-61, -34, -92, -34, 1.56, 1.7},
    };
    const auto from = kStart + std::chrono::days{1};
    const auto to = kStart + std::chrono::days{3};
    const auto expected =
        reference.events(from - std::chrono::hours{3}, to + std::chrono::hours{3});
    for (const CurrentOffsets& o : cases) {
        SCOPED_TRACE(::testing::Message()
                     << o.slackBeforeFloodMinutes << ' ' << o.maxFloodMinutes << ' '
                     << o.slackBeforeEbbMinutes << ' ' << o.maxEbbMinutes << ' ' << o.floodRatio);
        const CurrentPredictor subordinate(kSemidiurnal, 0.1, false, o);
        std::vector<CurrentEvent> moved;
        for (CurrentEvent e : expected) {
            const bool flood =
                e.kind == CurrentEventKind::MaxFlood || e.kind == CurrentEventKind::MinFlood;
            const int minutes =
                e.kind == CurrentEventKind::Slack
                    ? (e.floodBegins ? o.slackBeforeFloodMinutes : o.slackBeforeEbbMinutes)
                    : (flood ? o.maxFloodMinutes : o.maxEbbMinutes);
            e.time += std::chrono::minutes{minutes};
            e.knots *= e.knots > 0 ? o.floodRatio : o.ebbRatio;
            if (e.time >= from && e.time < to) {
                moved.push_back(e);
            }
        }
        const auto got = subordinate.events(from, to);
        ASSERT_EQ(got.size(), moved.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].time, moved[i].time);
            EXPECT_EQ(got[i].kind, moved[i].kind);
            EXPECT_NEAR(got[i].knots, moved[i].knots, 1e-9);
        }
        expectConsistentEvents(subordinate, got);
    }
}

// The constants of a hydraulic current are in knots squared: the speed is
// the signed root of their sum, the mean flow added after it.
TEST(CurrentPredictor, HydraulicCurrentIsTheSignedRootOfTheSum) {
    const CurrentPredictor plain(kSemidiurnal, 0, false);
    const CurrentPredictor hydraulic(kSemidiurnal, 0, true);
    const CurrentPredictor withMean(kSemidiurnal, -0.6, true);
    for (int minutes = 0; minutes < 3 * 1440; minutes += 37) {
        const Instant t = kStart + std::chrono::minutes{minutes};
        const double sum = plain.knotsAt(t);
        EXPECT_NEAR(hydraulic.knotsAt(t), std::copysign(std::sqrt(std::fabs(sum)), sum), 1e-9);
        EXPECT_NEAR(withMean.knotsAt(t), hydraulic.knotsAt(t) - 0.6, 1e-9);
    }
    const auto events = withMean.events(kStart, kStart + std::chrono::days{3});
    expectConsistentEvents(withMean, events);
}

// A stream whose mean flow is stronger than its tide never turns: it has no
// slack, only its strongest and weakest flood in turn.
TEST(CurrentPredictor, StreamThatNeverTurnsHasMinimaInsteadOfSlack) {
    const CurrentPredictor river(kSemidiurnal, 3.5, false);
    const auto events = river.events(kStart, kStart + std::chrono::days{2});
    ASSERT_GT(events.size(), 4u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NE(events[i].kind, CurrentEventKind::Slack);
        EXPECT_GT(events[i].knots, 0);
        if (i > 0) {
            EXPECT_NE(events[i].kind, events[i - 1].kind);
        }
    }
}

TEST(CurrentPredictor, KnotsInMetresPerSecond) {
    EXPECT_NEAR(tides::metresPerSecond(1), 0.514444, 1e-6);
    EXPECT_NEAR(tides::metresPerSecond(-3.6), -1.852, 1e-12);
}

} // namespace
