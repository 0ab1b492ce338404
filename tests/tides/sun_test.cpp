#include "sun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using tides::SunPath;

struct Place {
    const char* name;
    double latitude;
    double longitude;
};

constexpr Place kTokyo{"Tokyo", 35.6581, 139.7414}; // former Tokyo Observatory, Azabu
constexpr Place kKagoshima{"Kagoshima", 31.5603, 130.5581};
constexpr Place kSapporo{"Sapporo", 43.0642, 141.3469};
constexpr Place kTromso{"Tromso", 69.6492, 18.9553};

// Minutes after local midnight of "HH:MM".
int clock(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromEpoch(int year, int month, int day) {
    const int y = year - (month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097LL + dayOfEra - 719468;
}

// Minutes after local midnight of an instant on the given civil date, in a
// zone `offsetHours` east of UTC.
double localMinutes(std::int64_t instant, int year, int month, int day, int offsetHours) {
    const std::int64_t midnightUtc = daysFromEpoch(year, month, day) * 86400 - offsetHours * 3600;
    return static_cast<double>(instant - midnightUtc) / 60.0;
}

struct Published {
    Place place;
    int year, month, day;
    int offsetHours;
    const char* rise; // nullptr where the sun does not cross the horizon
    const char* set;
    SunPath path;
};

// Sunrise and sunset (upper limb on the horizon, standard refraction), to the
// minute as almanacs print them. The first Tokyo rows are the National
// Astronomical Observatory of Japan's published 2024 extremes for its
// reference point at Azabu (earliest sunrise 04:25 from 5 to 20 June, latest
// sunset 19:01 from 23 June to 4 July, earliest sunset 16:28 from 28 November
// to 12 December, latest sunrise 06:51 from 2 to 13 January; the other time of
// those days, and the equinox and
// solstice rows are from PyEphem 4.1, an independent VSOP87 ephemeris, with
// 34' of horizontal refraction. Tromso keeps CET/CEST.
const Published kPublished[] = {
    {kTokyo, 2024, 6, 10, 9, "04:25", "18:56", SunPath::Crosses},
    {kTokyo, 2024, 6, 28, 9, "04:28", "19:01", SunPath::Crosses},
    {kTokyo, 2024, 12, 5, 9, "06:36", "16:28", SunPath::Crosses},
    {kTokyo, 2024, 1, 8, 9, "06:51", "16:44", SunPath::Crosses},
    {kTokyo, 2024, 3, 20, 9, "05:45", "17:53", SunPath::Crosses},
    {kTokyo, 2024, 6, 21, 9, "04:26", "19:00", SunPath::Crosses},
    {kTokyo, 2024, 9, 22, 9, "05:29", "17:38", SunPath::Crosses},
    {kTokyo, 2024, 12, 21, 9, "06:47", "16:31", SunPath::Crosses},
    {kKagoshima, 2024, 3, 20, 9, "06:22", "18:29", SunPath::Crosses},
    {kKagoshima, 2024, 6, 21, 9, "05:13", "19:26", SunPath::Crosses},
    {kKagoshima, 2024, 9, 22, 9, "06:06", "18:14", SunPath::Crosses},
    {kKagoshima, 2024, 12, 21, 9, "07:13", "17:19", SunPath::Crosses},
    {kSapporo, 2024, 3, 20, 9, "05:38", "17:47", SunPath::Crosses},
    {kSapporo, 2024, 6, 21, 9, "03:55", "19:18", SunPath::Crosses},
    {kSapporo, 2024, 9, 22, 9, "05:22", "17:32", SunPath::Crosses},
    {kSapporo, 2024, 12, 21, 9, "07:03", "16:03", SunPath::Crosses},
    {kTromso, 2024, 3, 20, 1, "05:42", "18:03", SunPath::Crosses},
    {kTromso, 2024, 6, 21, 2, nullptr, nullptr, SunPath::AlwaysAbove},
    {kTromso, 2024, 9, 22, 2, "06:26", "18:45", SunPath::Crosses},
    {kTromso, 2024, 12, 21, 1, nullptr, nullptr, SunPath::AlwaysBelow},
    // Three days before the midnight sun: the set falls just before midnight.
    {kTromso, 2024, 5, 15, 2, "01:38", "23:55", SunPath::Crosses},
    // McMurdo Station in the southern winter and summer.
    {{"McMurdo", -77.85, 166.67}, 2024, 6, 21, 12, nullptr, nullptr, SunPath::AlwaysBelow},
    {{"McMurdo", -77.85, 166.67}, 2024, 12, 21, 13, nullptr, nullptr, SunPath::AlwaysAbove},
};

TEST(Sun, RiseAndSetWithinTwoMinutesOfPublishedTimes) {
    for (const Published& p : kPublished) {
        SCOPED_TRACE(std::string(p.place.name) + " " + std::to_string(p.year) + "-" +
                     std::to_string(p.month) + "-" + std::to_string(p.day));
        const tides::SunDay sun =
            tides::sunDay(p.year, p.month, p.day, p.place.latitude, p.place.longitude);
        ASSERT_EQ(sun.daylight.path, p.path);
        if (p.path != SunPath::Crosses)
            continue;
        EXPECT_NEAR(localMinutes(sun.daylight.rise, p.year, p.month, p.day, p.offsetHours),
                    clock(p.rise), 2.0);
        EXPECT_NEAR(localMinutes(sun.daylight.set, p.year, p.month, p.day, p.offsetHours),
                    clock(p.set), 2.0);
    }
}

TEST(Sun, CivilTwilightFramesTheDay) {
    // Tokyo at the June solstice: dawn and dusk about half an hour outside the
    // sunrise and sunset (PyEphem, centre at -6 degrees: 03:55 and 19:30).
    const tides::SunDay tokyo = tides::sunDay(2024, 6, 21, kTokyo.latitude, kTokyo.longitude);
    ASSERT_EQ(tokyo.civil.path, SunPath::Crosses);
    EXPECT_NEAR(localMinutes(tokyo.civil.rise, 2024, 6, 21, 9), clock("03:55"), 2.0);
    EXPECT_NEAR(localMinutes(tokyo.civil.set, 2024, 6, 21, 9), clock("19:30"), 2.0);
    EXPECT_LT(tokyo.civil.rise, tokyo.daylight.rise);
    EXPECT_LT(tokyo.daylight.rise, tokyo.noon);
    EXPECT_LT(tokyo.noon, tokyo.daylight.set);
    EXPECT_LT(tokyo.daylight.set, tokyo.civil.set);

    // At the midnight sun the civil twilight never ends either.
    EXPECT_EQ(tides::sunDay(2024, 6, 21, kTromso.latitude, kTromso.longitude).civil.path,
              SunPath::AlwaysAbove);

    // Tromso in the polar night still has a civil twilight around noon
    // (PyEphem: 09:32 to 13:53 CET), with no sunrise at all.
    const tides::SunDay tromso = tides::sunDay(2024, 12, 21, kTromso.latitude, kTromso.longitude);
    EXPECT_EQ(tromso.daylight.path, SunPath::AlwaysBelow);
    ASSERT_EQ(tromso.civil.path, SunPath::Crosses);
    EXPECT_NEAR(localMinutes(tromso.civil.rise, 2024, 12, 21, 1), clock("09:32"), 2.0);
    EXPECT_NEAR(localMinutes(tromso.civil.set, 2024, 12, 21, 1), clock("13:53"), 2.0);
}

} // namespace
