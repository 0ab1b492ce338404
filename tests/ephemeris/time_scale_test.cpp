#include <cstring>

#include <gtest/gtest.h>

#include "ephemeris.h"

namespace {

TCivilTime At(int year, int month, int day, int hour, int minute, int second, float longitude = 0) {
    return TCivilTime{year, month, day, hour, minute, second, 0.0f, longitude};
}

struct JulianDayCase {
    const char* name;
    TCivilTime time;
    double expected;
};

class JulianDayTest : public testing::TestWithParam<JulianDayCase> {};

// Every value here is exactly representable, or the exact double the two
// single-precision roundings produce, so equality is the right test.
TEST_P(JulianDayTest, GivesTheExactJulianDay) {
    EXPECT_EQ(JulianDay(GetParam().time), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, JulianDayTest,
    testing::Values(
        JulianDayCase{"J2000Noon", At(2000, 1, 1, 12, 0, 0), 2451545.0},
        JulianDayCase{"J2000Midnight", At(2000, 1, 1, 0, 0, 0), 2451544.5},
        JulianDayCase{"MarchNotShifted", At(2000, 3, 1, 0, 0, 0), 2451604.5},
        JulianDayCase{"Feb28LeapYear", At(2000, 2, 28, 12, 0, 0), 2451603.0},
        JulianDayCase{"Feb29LeapYear", At(2000, 2, 29, 12, 0, 0), 2451604.0},
        JulianDayCase{"Feb29Of2024", At(2024, 2, 29, 12, 0, 0), 2460370.0},
        // 1900 is no leap year: 28 February and 1 March are consecutive days.
        JulianDayCase{"Feb28Of1900", At(1900, 2, 28, 0, 0, 0), 2415078.5},
        JulianDayCase{"Mar1Of1900", At(1900, 3, 1, 0, 0, 0), 2415079.5},
        JulianDayCase{"FirstDayOfYear1", At(1, 1, 1, 0, 0, 0), 1721425.5},
        JulianDayCase{"LastDayOfYear9999", At(9999, 12, 31, 12, 0, 0), 5373484.0},
        // Out-of-range fields carry over linearly.
        JulianDayCase{"DayZeroIsDayBefore", At(2000, 1, 0, 12, 0, 0), 2451544.0},
        JulianDayCase{"Dec31Of1999", At(1999, 12, 31, 12, 0, 0), 2451544.0},
        JulianDayCase{"Hour24IsNextMidnight", At(1999, 12, 31, 24, 0, 0), 2451544.5},
        JulianDayCase{"Month13IsNextJanuary", At(1999, 13, 1, 12, 0, 0), 2451545.0},
        JulianDayCase{"Month0IsDecemberBefore", At(2000, 0, 31, 12, 0, 0), 2451544.0},
        // 23:59:59: the day fraction rounds to float (0.99998843669891357),
        // then day + fraction rounds to float again.
        JulianDayCase{"LastSecondOfJan1", At(2000, 1, 1, 23, 59, 59), 2451545.4999884366989136},
        JulianDayCase{"LastSecondOfJan31", At(2000, 1, 31, 23, 59, 59), 2451575.499988555908203}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JulianDay, IgnoresLongitudeAndCallerDayFraction) {
    TCivilTime t = At(2000, 1, 1, 12, 0, 0, 135);
    t.DayFraction = 0.25f;
    EXPECT_EQ(JulianDay(t), 2451545.0);
}

TEST(TimeScale, CallersRecordIsNeverChanged) {
    TCivilTime t = At(2000, 2, 29, 23, 59, 59, 135);
    t.DayFraction = -7.5f;
    TCivilTime before;
    std::memcpy(&before, &t, sizeof t);
    (void)JulianDay(t);
    (void)UniversalJulianDay(t);
    (void)DynamicalJulianDay(t);
    (void)LunarDayNumber(t);
    (void)LunarDayText(t);
    (void)TideNameText(t);
    (void)ComputeTideDay(t);
    EXPECT_EQ(std::memcmp(&before, &t, sizeof t), 0);
}

struct UniversalCase {
    float longitude;
    double expected;
};

TEST(UniversalJulianDay, SubtractsLongitudeAsFractionOfDay) {
    const UniversalCase cases[] = {
        {0, 2451545.0}, {90, 2451544.75}, {135, 2451544.625}, {-90, 2451545.25}, {360, 2451544.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UniversalJulianDay(At(2000, 1, 1, 12, 0, 0, c.longitude)), c.expected)
            << "longitude " << c.longitude;
    }
    EXPECT_NEAR(UniversalJulianDay(At(2000, 1, 1, 12, 0, 0, 15)), 2451544.95833333, 5e-9);
}

TEST(JulianCenturies, CountsFromJ2000) {
    EXPECT_EQ(JulianCenturies(2451545.0), 0.0);
    EXPECT_EQ(JulianCenturies(2451545.0 + 36525), 1.0);
    EXPECT_EQ(JulianCenturies(2451545.0 - 36525), -1.0);
    EXPECT_NEAR(JulianCenturies(2460370.0), 0.2416153319644, 1e-13);
}

struct DynamicalCase {
    const char* name;
    TCivilTime time;
    double expected;
};

// Delta T is a quadratic in T taken from the universal day: 24.349 s at
// J2000, -18.019 s at T = -1, 126.617 s at T = 1.
TEST(DynamicalJulianDay, AddsDeltaT) {
    const DynamicalCase cases[] = {
        {"J2000", At(2000, 1, 1, 12, 0, 0), 2451545.0 + 24.349 / 86400},
        {"T=-1", At(1899, 12, 31, 12, 0, 0), 2415020.0 - 18.019 / 86400},
        {"T=+1", At(2100, 1, 1, 12, 0, 0), 2488070.0 + 126.617 / 86400},
        {"Leap2024", At(2024, 2, 29, 12, 0, 0), 2460370.00050429},
        {"Longitude90", At(2000, 1, 1, 12, 0, 0, 90), 2451544.75028181},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DynamicalJulianDay(c.time), c.expected, 1e-8) << c.name;
    }
}

TEST(DynamicalJulianDay, DeltaTAtTheCenturyMarks) {
    // Differences from the universal day, in seconds, to the printed digits.
    const auto seconds = [](TCivilTime t) {
        return (DynamicalJulianDay(t) - UniversalJulianDay(t)) * 86400;
    };
    EXPECT_NEAR(seconds(At(2000, 1, 1, 12, 0, 0)), 24.349, 1e-4);
    EXPECT_NEAR(seconds(At(1899, 12, 31, 12, 0, 0)), -18.019, 1e-4);
    EXPECT_NEAR(seconds(At(2100, 1, 1, 12, 0, 0)), 126.617, 1e-4);
    EXPECT_NEAR(seconds(At(2024, 2, 29, 12, 0, 0)), 43.5706, 1e-4);
    EXPECT_NEAR(seconds(At(2000, 1, 1, 12, 0, 0, 90)), 24.348505, 1e-4);
}

} // namespace
