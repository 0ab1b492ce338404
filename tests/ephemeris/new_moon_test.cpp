// The moon's age against the sky: published instants of new moons.
#include <gtest/gtest.h>

#include "ephemeris.h"

namespace {

constexpr double kMinute = 1.0 / 1440;

struct PublishedNewMoon {
    const char* source;
    TCivilTime clock; // Longitude unused
    double deltaT;    // seconds from UT to TT; 0 where the instant is in TT
};

// The instants stated in UT are those of Espenak's phase tables (NASA),
// to the minute, moved to TT with the observed Delta T. Those stated in TT
// to the second come from Meeus' new-moon series (Astronomical Algorithms,
// ch. 49), whose worked example is the 1977 one; that series reproduces the
// UT minutes above and agrees with a full ephemeris to a minute in 1900-2100.
const PublishedNewMoon kNewMoons[] = {
    {"1900-01-01 13:51:53 TT", {1900, 1, 1, 13, 51, 53, 0, 0}, 0},
    {"1919-01-31 23:07:00 TT", {1919, 1, 31, 23, 7, 0, 0, 0}, 0},
    {"1977-02-18 03:37:42 TT", {1977, 2, 18, 3, 37, 42, 0, 0}, 0},
    {"1999-08-11 11:08 UT, total eclipse", {1999, 8, 11, 11, 8, 0, 0, 0}, 64},
    {"2000-01-06 18:14 UT", {2000, 1, 6, 18, 14, 0, 0, 0}, 64},
    {"2017-08-21 18:30 UT, total eclipse", {2017, 8, 21, 18, 30, 0, 0, 0}, 69},
    {"2024-04-08 18:21 UT, total eclipse", {2024, 4, 8, 18, 21, 0, 0, 0}, 69},
    // The series' largest difference from Meeus' in 1900-2100, 1.6 minutes.
    {"2039-07-21 07:55:11 TT", {2039, 7, 21, 7, 55, 11, 0, 0}, 0},
    {"2072-10-11 17:57:19 TT", {2072, 10, 11, 17, 57, 19, 0, 0}, 0},
    {"2100-12-01 13:03:50 TT", {2100, 12, 1, 13, 3, 50, 0, 0}, 0},
};

TEST(NewMoon, AgeCrossesZeroWithinFiveMinutesOfPublishedInstants) {
    constexpr double kTolerance = 5 * kMinute;
    for (const auto& c : kNewMoons) {
        SCOPED_TRACE(c.source);
        const double tt = JulianDay(c.clock) + c.deltaT / 86400;
        // Before the window the last new moon is a lunation back; after it,
        // the age counts from a new moon inside the window.
        EXPECT_GT(MoonAge(tt - kTolerance), 29.0);
        const double after = MoonAge(tt + kTolerance);
        EXPECT_LT(after, 2 * kTolerance)
            << "the age crosses zero " << (kTolerance - after) / kMinute
            << " minutes after the published instant";
    }
}

} // namespace
