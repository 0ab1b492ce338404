// High and low waters: every turning point of the curve, found to the
// second and the millimetre, including double lows, and none lost or doubled
// where one range ends and the next begins.
#include "offsets.h"
#include "station_data.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tides::Extreme;
using tides::Instant;

Instant at(std::int64_t s) {
    return Instant{std::chrono::seconds{s}};
}

constexpr std::int64_t jan2026 = 1767225600; // 2026-01-01 00:00 UTC

// A shallow-water port: the quarter-diurnal overtide is strong enough to
// split every low water in two, on a mixed diurnal inequality.
const std::vector<tides::Harmonic> doubleLows = {
    {"M2", 1.0, 0.0}, {"M4", 0.4, 0.0}, {"S2", 0.1, 20.0}, {"K1", 0.05, 100.0}, {"M6", 0.02, 30.0},
};

// Turning points found by brute force: the curve every 5 seconds.
std::vector<Extreme> scanned(const tides::Predictor& p, std::int64_t from, std::int64_t to) {
    std::vector<Extreme> found;
    double before = p.heightAt(at(from - 5));
    double now = p.heightAt(at(from));
    for (std::int64_t t = from; t < to; t += 5) {
        const double next = p.heightAt(at(t + 5));
        if ((now > before && now >= next) || (now < before && now <= next)) {
            found.push_back({at(t), now > before, now});
        }
        before = now;
        now = next;
    }
    return found;
}

TEST(Extremes, EveryTurningPointIsFoundToHalfAMinuteAndAMillimetre) {
    struct Case {
        const char* name;
        std::vector<tides::Harmonic> harmonics;
    };
    const Case cases[] = {
        {"double lows", doubleLows},
        {"diurnal", {{"K1", 0.6, 10.0}, {"O1", 0.45, 350.0}, {"M2", 0.08, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tides::Predictor p(c.harmonics, 1.0);
        const std::int64_t from = jan2026 + 5 * 3600;
        const std::int64_t to = from + 4 * 86400;
        const auto expected = scanned(p, from, to);
        const auto found = p.extremes(at(from), at(to));
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].high, expected[i].high);
            EXPECT_LE(std::abs((found[i].time - expected[i].time).count()), 30);
            EXPECT_NEAR(found[i].height, expected[i].height, 0.001);
            EXPECT_NEAR(found[i].height, p.heightAt(found[i].time), 1e-6);
        }
    }
}

TEST(Extremes, DoubleLowWatersAreBothReported) {
    const tides::Predictor p(doubleLows, 1.0);
    const auto found = p.extremes(at(jan2026), at(jan2026 + 2 * 86400));
    // The stand between two lows is a high water below mean sea level,
    // with a low water on either side a few hours apart.
    int stands = 0;
    for (std::size_t i = 1; i + 1 < found.size(); ++i) {
        EXPECT_NE(found[i].high, found[i + 1].high);
        if (found[i].high && found[i].height < 1.0) {
            ++stands;
            EXPECT_FALSE(found[i - 1].high);
            EXPECT_FALSE(found[i + 1].high);
            EXPECT_LT(found[i + 1].time - found[i - 1].time, std::chrono::hours{5});
        }
    }
    EXPECT_GE(stands, 3);
}

TEST(Extremes, RangeEndsNeitherLoseNorRepeatATurningPoint) {
    const tides::Predictor p(doubleLows, 0.0);
    const std::int64_t from = jan2026;
    const std::int64_t to = jan2026 + 3 * 86400;
    const auto whole = p.extremes(at(from), at(to));
    ASSERT_FALSE(whole.empty());
    std::vector<std::int64_t> splits = {from + 86400, from + 86400 - 1, from + 40000};
    for (const Extreme& e : whole) {
        const auto t = e.time.time_since_epoch().count();
        splits.insert(splits.end(), {t, t + 1, t - 299, t + 301});
    }
    for (const std::int64_t mid : splits) {
        SCOPED_TRACE(mid);
        auto joined = p.extremes(at(from), at(mid));
        const auto second = p.extremes(at(mid), at(to));
        joined.insert(joined.end(), second.begin(), second.end());
        ASSERT_EQ(joined.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(joined[i].time, whole[i].time);
            EXPECT_EQ(joined[i].high, whole[i].high);
        }
    }
    // A range of one second holds exactly the turning point at its start.
    for (const Extreme& e : whole) {
        const auto one = p.extremes(e.time, e.time + std::chrono::seconds{1});
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0].time, e.time);
    }
    EXPECT_TRUE(p.extremes(at(to), at(from)).empty());
}

// A subordinate station's curve passes through its corrected high and low
// waters and runs monotonically between them, as its reference does.
TEST(Extremes, SubordinateCurveRunsFromEachHighAndLowWaterToTheNext) {
    const tides::Station* brunswick = tides::findStation("noaa/8417527");
    ASSERT_NE(brunswick, nullptr);
    ASSERT_TRUE(brunswick->subordinate);
    const tides::Predictor p(*brunswick);
    const auto found = p.extremes(at(jan2026), at(jan2026 + 2 * 86400));
    ASSERT_GE(found.size(), 6u);
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        EXPECT_NE(found[i].high, found[i + 1].high);
        EXPECT_NEAR(p.heightAt(found[i].time), found[i].height, 1e-6);
        std::vector<Instant> between;
        for (auto t = found[i].time; t <= found[i + 1].time; t += std::chrono::minutes{5}) {
            between.push_back(t);
        }
        const auto heights = p.heightsAt(between);
        for (std::size_t k = 1; k < heights.size(); ++k) {
            if (found[i].high) {
                EXPECT_LE(heights[k], heights[k - 1] + 1e-4);
            } else {
                EXPECT_GE(heights[k], heights[k - 1] - 1e-4);
            }
        }
    }
}

// With the same time offset at high and low water and no height correction
// a subordinate station's curve is its reference station's, moved in time.
TEST(Extremes, SubordinateWithPlainOffsetsIsItsReferenceMoved) {
    struct Case {
        const char* subordinate;
        const char* reference;
        int minutes;
    };
    const Case cases[] = {
        {"noaa/9410650", "noaa/9410660", 0},   // Cabrillo Beach, San Pedro
        {"noaa/9447110", "noaa/9447130", -1},  // Lockheed Shipyard, Seattle
        {"noaa/TPT2687", "noaa/1820000", -19}, // Bikini Atoll, Kwajalein (metres added)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subordinate);
        const tides::Predictor sub(*tides::findStation(c.subordinate));
        const tides::Predictor ref(*tides::findStation(c.reference));
        std::vector<Instant> times, shifted;
        for (std::int64_t t = jan2026 + 1800; t < jan2026 + 3 * 86400; t += 3600) {
            times.push_back(at(t));
            shifted.push_back(at(t - 60 * c.minutes));
        }
        const auto mine = sub.heightsAt(times);
        const auto theirs = ref.heightsAt(shifted);
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(mine[i], theirs[i], 1e-6);
            EXPECT_NEAR(sub.heightAt(times[i]), mine[i], 1e-9);
        }
    }
}

// Between two waters a subordinate station's level goes through its
// corrected range as its reference's goes through its own: where the
// reference stands half-way between a high and a low water's heights, the
// subordinate station, at the matching instant, stands half-way between
// their corrected heights, whatever the shape of the rise or the fall.
TEST(Extremes, SubordinateLevelGoesThroughItsRangeAsItsReferenceDoes) {
    struct Case {
        const char* subordinate;
        const char* reference;
    };
    const Case cases[] = {
        {"noaa/9450158", "noaa/9451600"}, // Elbow Bay: unequal metres added
        {"noaa/8724557", "noaa/8724580"}, // Key West: unequal time offsets and ratios
        {"noaa/8535001", "noaa/8534720"}, // Cedar Swamp Creek: the low water's ratio the larger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subordinate);
        const tides::Station* station = tides::findStation(c.subordinate);
        ASSERT_NE(station, nullptr);
        const tides::Offsets offsets =
            tides::stationTable().source(tides::entryOf(*station)).offsets;
        const tides::Predictor sub(*station);
        const tides::Predictor ref(*tides::findStation(c.reference));
        const auto waters = ref.extremes(at(jan2026), at(jan2026 + 3 * 86400));
        ASSERT_GE(waters.size(), 10u);
        for (std::size_t i = 0; i + 1 < waters.size(); ++i) {
            const Extreme& a = waters[i];
            const Extreme& b = waters[i + 1];
            // The first second at which the reference has gone half-way.
            const double mid = (a.height + b.height) / 2;
            std::int64_t lo = a.time.time_since_epoch().count();
            std::int64_t hi = b.time.time_since_epoch().count();
            while (hi - lo > 1) {
                const std::int64_t m = lo + (hi - lo) / 2;
                ((ref.heightAt(at(m)) - mid > 0) == a.high ? lo : hi) = m;
            }
            const Extreme movedA = offsets.apply(a);
            const Extreme movedB = offsets.apply(b);
            const double share = static_cast<double>(hi - a.time.time_since_epoch().count()) /
                                 static_cast<double>((b.time - a.time).count());
            const auto when =
                movedA.time +
                std::chrono::seconds{
                    std::llround(share * static_cast<double>((movedB.time - movedA.time).count()))};
            EXPECT_NEAR(sub.heightAt(when), (movedA.height + movedB.height) / 2, 0.001);
        }
    }
}

} // namespace

namespace {

// Heights asked for many at once are those asked for one by one, whatever
// the spacing and order: evenly spaced, uneven, repeated, backwards, across
// midnight and the new year, under both nodal conventions.
TEST(Heights, ManyAtOnceAreEachOneAlone) {
    constexpr std::int64_t newYear2027 = 1798761600;
    std::vector<Instant> times;
    for (std::int64_t t = newYear2027 - 7200; t < newYear2027 + 7200; t += 600) {
        times.push_back(at(t));
    }
    for (const std::int64_t t : {jan2026 + 17, jan2026 + 17, jan2026 + 5000, jan2026 + 4000,
                                 jan2026 + 86399, jan2026 + 86400, jan2026 - 1}) {
        times.push_back(at(t));
    }
    for (const auto convention :
         {tides::NodalConvention::Yearly, tides::NodalConvention::Continuous}) {
        const tides::Predictor p(doubleLows, 1.0, convention);
        const auto heights = p.heightsAt(times);
        ASSERT_EQ(heights.size(), times.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(heights[i], p.heightAt(times[i]), 1e-9) << i;
        }
    }
    EXPECT_TRUE(tides::Predictor(doubleLows, 1.0).heightsAt({}).empty());
}

// Under the yearly convention each year has its own table, and the curve
// goes over from one to the next around midnight UTC at the new year. Here
// the old year's curve would put the year's last high water just after
// midnight and the new year's just before: the curve must run on without a
// step and list it once, as XTide 2.15 fed the same constants does (UTC, to
// the second; heights to the centimetre).
TEST(Extremes, TheNewYearNeitherStepsNorDoublesATurningPoint) {
    const struct {
        const char* Station;
        std::int64_t Time;
        double Height;
    } cases[] = {
        {"noaa/9410170", 1798761272, 0.97}, // San Diego, 2026-12-31 23:54:32
        {"noaa/1612340", 2240610127, 0.19}, // Honolulu, 2040-12-31 23:42:07
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station);
        const tides::Predictor p(*tides::findStation(c.Station));
        const std::int64_t newYear = c.Time / 86400 * 86400 + 86400;
        std::vector<Extreme> highs = p.extremes(at(newYear - 3 * 3600), at(newYear + 3 * 3600));
        std::erase_if(highs, [](const Extreme& e) { return !e.high; });
        ASSERT_EQ(highs.size(), 1u);
        EXPECT_NEAR(static_cast<double>(highs[0].time.time_since_epoch().count()),
                    static_cast<double>(c.Time), 150);
        EXPECT_NEAR(highs[0].height, c.Height, 0.006);
        // No step at midnight: a second's change, as anywhere else.
        EXPECT_NEAR(p.heightAt(at(newYear)), p.heightAt(at(newYear - 1)), 1e-4);
        // Found the same from a range that begins inside the window.
        const std::vector<Extreme> late = p.extremes(at(newYear - 600), at(newYear + 600));
        EXPECT_EQ(late.size(), static_cast<std::size_t>(highs[0].time >= at(newYear - 600)));
    }
}

// A stand with a ripple on it: at Galveston the curve turns down and up
// again within five minutes, between two of the samples the search steps
// by. XTide 2.15, fed the same constants, lists the pair (UTC, to the
// second; heights to the centimetre), and so does a search every 5 s.
TEST(Extremes, AHighAndLowWaterWithinOneStepAreBothFound) {
    const tides::Predictor p(*tides::findStation("noaa/8771450"));
    const std::int64_t high = 637695835; // 1990-03-17 17:43:55
    const std::int64_t low = 637696120;  // 1990-03-17 17:48:40
    const std::vector<Extreme> found = p.extremes(at(high - 3600), at(low + 3600));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].high);
    EXPECT_FALSE(found[1].high);
    EXPECT_NEAR(static_cast<double>(found[0].time.time_since_epoch().count()),
                static_cast<double>(high), 60);
    EXPECT_NEAR(static_cast<double>(found[1].time.time_since_epoch().count()),
                static_cast<double>(low), 60);
    for (const Extreme& e : found) {
        EXPECT_NEAR(e.height, 0.33, 0.006);
    }
    const std::vector<Extreme> brute = scanned(p, high - 3600, low + 3600);
    ASSERT_EQ(brute.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(found[i].high, brute[i].high);
        EXPECT_NEAR(static_cast<double>((found[i].time - brute[i].time).count()), 0, 10);
    }
}

} // namespace
