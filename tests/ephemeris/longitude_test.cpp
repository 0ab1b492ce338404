#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ephemeris.h"
#include "series.h"

namespace {

TEST(CosDeg, UsesTheFifteenDigitPi) {
    EXPECT_EQ(CosDeg(0), 1.0);
    EXPECT_EQ(CosDeg(180), -1.0);
    EXPECT_EQ(CosDeg(60), 0.5000000000000009);
    EXPECT_EQ(CosDeg(45), 0.7071067811865481);
    // With the double nearest to pi these would be 6.1e-17 and -1.8e-16.
    EXPECT_NEAR(CosDeg(90), 1.6155e-15, 1e-19);
    EXPECT_NEAR(CosDeg(270), -4.6246e-15, 1e-19);
}

struct NormalizeCase {
    double input;
    double expected;
};

TEST(NormalizeAngle, ReducesToZeroTo360) {
    const NormalizeCase cases[] = {
        {370.5, 10.5},
        {-10.5, 349.5},
        {720, 0},
        {360, 0},
        {-360, 0},
        {359.75, 359.75},
        {1e-20, 1e-20},
        {-725.25, 354.75},
        // Just below a multiple of 360 the sum rounds up to 360 itself.
        {-1e-20, 360.0},
        {720 - std::ldexp(1.0, -43), 360.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeAngle(c.input), c.expected) << "input " << c.input;
    }
}

TEST(SeriesTables, KeepSummationOrder) {
    // Rows with equal coefficients stay in their given order; spot-check
    // the rows where a sort by coefficient or rate would differ.
    EXPECT_EQ(kSunTerms[3].Rate, 19);
    EXPECT_EQ(kSunTerms[4].Rate, 445267);
    EXPECT_EQ(kMoonTerms[23].Rate, 1331734);
    EXPECT_EQ(kMoonTerms[24].Rate, 1844932);
    EXPECT_EQ(kMoonTerms[25].Rate, 133);
    EXPECT_EQ(kMoonTerms[60].Phase, 191);
}

struct LongitudeCase {
    const char* name;
    double jd;
    double sunSum; // NaN where no value is checked
    double sun;
    double moonSum;
    double moon;
};

constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

TEST(Longitudes, AtKnownInstants) {
    const LongitudeCase cases[] = {
        {"J2000", 2451545.0, kUnchecked, 280.3774, kUnchecked, 223.3139},
        {"Leap2024", 2460370.0, 8980.3938675, 340.3939, 116494.4232567, 214.4233},
        // T = -1: the sums are negative before the reduction.
        {"T=-1", 2415020.0, -35720.3557849, 279.6442, -481054.7008655, 265.2991},
        {"T=+1", 2488070.0, kUnchecked, 281.1165, kUnchecked, 164.4125},
        {"J2000Dynamical", 2451545.00028182, kUnchecked, 280.3776, kUnchecked, 223.3173},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double T = JulianCenturies(c.jd);
        if (!std::isnan(c.sunSum)) {
            EXPECT_NEAR(SunSeriesSum(T), c.sunSum, 5e-8);
        }
        if (!std::isnan(c.moonSum)) {
            EXPECT_NEAR(MoonSeriesSum(T), c.moonSum, 5e-8);
        }
        EXPECT_NEAR(SunLongitude(c.jd), c.sun, 5e-5);
        EXPECT_NEAR(MoonLongitude(c.jd), c.moon, 5e-5);
    }
}

TEST(Longitudes, AreAlwaysReduced) {
    for (double jd = 2415020.0; jd < 2488070.0; jd += 997.3) {
        const double sun = SunLongitude(jd);
        const double moon = MoonLongitude(jd);
        EXPECT_GE(sun, 0);
        EXPECT_LE(sun, 360);
        EXPECT_GE(moon, 0);
        EXPECT_LE(moon, 360);
    }
}

} // namespace
