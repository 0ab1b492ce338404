#include "sun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using sky::SunPath;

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
    const char* rise; // nullptr where the sun does not cross the horizon, or
    const char* set;  // where the source gives only the other time
    SunPath path;
};

// The Japanese almanacs reckon Tokyo at the former observatory in Azabu and
// the other cities at their prefectural offices, as the places above do. The
// United States Naval Observatory's Tromso rows are for the rounded position
// it printed.
constexpr Place kTromsoUsno{"Tromso (USNO)", 69.5, 19.0};

// Sunrise and sunset as almanacs print them: the upper limb on the horizon
// with about 35' of refraction, rounded to the minute. Each row names its
// source; rows marked "computed" are not published figures but PyEphem 4.1
// (an independent VSOP87 ephemeris, 34' of refraction), kept where no
// published time for that place and day was found.
const Published kPublished[] = {
    // Tokyo, National Astronomical Observatory of Japan (NAOJ) 2024 extremes
    // as quoted at https://r7-kagaku.gakuto-plus.jp/2025/04/09/ (2025):
    // earliest sunrise 04:25 from 5 to 20 June, latest sunset 19:01 from 23
    // June to 4 July, earliest sunset 16:28 from 28 November to 12 December,
    // latest sunrise 06:51 from 2 to 13 January.
    {kTokyo, 2024, 6, 10, 9, "04:25", nullptr, SunPath::Crosses},
    {kTokyo, 2024, 6, 28, 9, nullptr, "19:01", SunPath::Crosses},
    {kTokyo, 2024, 12, 5, 9, nullptr, "16:28", SunPath::Crosses},
    {kTokyo, 2024, 1, 8, 9, "06:51", nullptr, SunPath::Crosses},
    // Tokyo and Sapporo on the equinoxes and solstices of 2009 ("日の出、日の入り
    // 時刻は2009年のデータ"), listed at http://saboten.sakura.ne.jp/~suzu/nichibotsu.htm
    {kTokyo, 2009, 3, 20, 9, "05:45", "17:53", SunPath::Crosses},
    {kTokyo, 2009, 6, 21, 9, "04:25", "19:00", SunPath::Crosses},
    {kTokyo, 2009, 9, 23, 9, "05:29", "17:37", SunPath::Crosses},
    {kTokyo, 2009, 12, 21, 9, "06:47", "16:31", SunPath::Crosses},
    {kSapporo, 2009, 3, 20, 9, "05:38", "17:47", SunPath::Crosses},
    {kSapporo, 2009, 6, 21, 9, "03:55", "19:18", SunPath::Crosses},
    {kSapporo, 2009, 9, 23, 9, "05:22", "17:31", SunPath::Crosses},
    {kSapporo, 2009, 12, 21, 9, "07:03", "16:03", SunPath::Crosses},
    // Tokyo, NAOJ 2020 table for 35.6581 N 139.7414 E as quoted at
    // https://blog.goo.ne.jp/nickk/e/21457a3d2361700fe61cbff2cf4bc41c (2020):
    // the March equinox and the day before the June solstice.
    {kTokyo, 2020, 3, 20, 9, "05:45", "17:53", SunPath::Crosses},
    {kTokyo, 2020, 6, 20, 9, "04:25", "19:00", SunPath::Crosses},
    // Tokyo on the June solstice of 2020, Japan Weather Association (tenki.jp),
    // https://tenki.jp/lite/forecaster/a_aoyama/2020/06/19/8693.html
    {kTokyo, 2020, 6, 21, 9, "04:26", "19:00", SunPath::Crosses},
    // Kagoshima, NAOJ figures for 9 January quoted at
    // http://nouka2010.blog83.fc2.com/blog-entry-44.html. The post gives no
    // year; 2011 is assumed, and the times of that date move by well under a
    // minute from year to year.
    {kKagoshima, 2011, 1, 9, 9, "07:18", "17:31", SunPath::Crosses},
    // Kagoshima's first sunrise of 2017, as published at
    // https://luna-handmade.shopinfo.jp/posts/1729520 (2016); the same 07:17
    // is in the prefectural-capital list at https://tabi-mag.jp/firstsunrise-fukuoka
    {kKagoshima, 2017, 1, 1, 9, "07:17", nullptr, SunPath::Crosses},
    // Kagoshima on the equinoxes and solstices: computed (PyEphem); no
    // published figure for these days was found.
    {kKagoshima, 2024, 3, 20, 9, "06:22", "18:29", SunPath::Crosses},
    {kKagoshima, 2024, 6, 21, 9, "05:13", "19:26", SunPath::Crosses},
    {kKagoshima, 2024, 9, 22, 9, "06:06", "18:14", SunPath::Crosses},
    {kKagoshima, 2024, 12, 21, 9, "07:13", "17:19", SunPath::Crosses},
    // Tromso, USNO "Sun and Moon Data for One Day" for E19.0 N69.5 at
    // Universal Time + 1h, 2014, quoted at
    // https://www.answers.com/Q/How_many_hour_of_daylight_in_north_Norway_in_April
    // 1 April is the published day nearest the March equinox. 17 May is the
    // last day with a sunset (23:06, an hour short of midnight); the sun then
    // stays up from 18 May to 25 July, which takes in the June solstice.
    {kTromsoUsno, 2014, 4, 1, 1, "04:50", "18:49", SunPath::Crosses},
    {kTromsoUsno, 2014, 4, 30, 1, "02:29", "20:58", SunPath::Crosses},
    {kTromsoUsno, 2014, 5, 17, 1, "00:29", "23:06", SunPath::Crosses},
    {kTromsoUsno, 2014, 6, 21, 1, nullptr, nullptr, SunPath::AlwaysAbove},
    // Tromso (the city's position), Almanakk for Norge 2020 (University of
    // Oslo), 6 May in summer time, quoted in the worked example at
    // https://www.mn.uio.no/astro/tjenester/publikum/almanakken/innhold/soloppgang-og-solnedgang-i-nord-norge-2021.html
    {kTromso, 2020, 5, 6, 2, "02:50", "22:37", SunPath::Crosses},
    // Tromso in the polar night: "The sun will fall completely below the
    // horizon on November 25 and won't rise again until January 17",
    // https://www.newsinenglish.no/2010/11/17/sun-sets-for-the-year-up-north/ (2010).
    {kTromso, 2010, 12, 21, 1, nullptr, nullptr, SunPath::AlwaysBelow},
    // Tromso at the September equinox: computed (PyEphem), in summer time; no
    // published figure near this day was found.
    {kTromso, 2024, 9, 22, 2, "06:26", "18:45", SunPath::Crosses},
    // McMurdo Station in the southern winter and summer.
    {{"McMurdo", -77.85, 166.67}, 2024, 6, 21, 12, nullptr, nullptr, SunPath::AlwaysBelow},
    {{"McMurdo", -77.85, 166.67}, 2024, 12, 21, 13, nullptr, nullptr, SunPath::AlwaysAbove},
};

TEST(Sun, RiseAndSetWithinTwoMinutesOfPublishedTimes) {
    for (const Published& p : kPublished) {
        SCOPED_TRACE(std::string(p.place.name) + " " + std::to_string(p.year) + "-" +
                     std::to_string(p.month) + "-" + std::to_string(p.day));
        const sky::SunDay sun =
            sky::sunDay(p.year, p.month, p.day, p.place.latitude, p.place.longitude);
        ASSERT_EQ(sun.daylight.path, p.path);
        if (p.rise != nullptr) {
            EXPECT_NEAR(localMinutes(sun.daylight.rise, p.year, p.month, p.day, p.offsetHours),
                        clock(p.rise), 2.0);
        }
        if (p.set != nullptr) {
            EXPECT_NEAR(localMinutes(sun.daylight.set, p.year, p.month, p.day, p.offsetHours),
                        clock(p.set), 2.0);
        }
    }
}

TEST(Sun, CivilTwilightFramesTheDay) {
    // Tromso on 1 April 2014, USNO (source above): civil twilight begins 03:46
    // and ends 19:53, sunrise 04:50, transit 11:48, sunset 18:49, UT+1.
    const sky::SunDay april = sky::sunDay(2014, 4, 1, kTromsoUsno.latitude, kTromsoUsno.longitude);
    ASSERT_EQ(april.civil.path, SunPath::Crosses);
    EXPECT_NEAR(localMinutes(april.civil.rise, 2014, 4, 1, 1), clock("03:46"), 2.0);
    EXPECT_NEAR(localMinutes(april.civil.set, 2014, 4, 1, 1), clock("19:53"), 2.0);
    EXPECT_NEAR(localMinutes(april.noon, 2014, 4, 1, 1), clock("11:48"), 2.0);
    EXPECT_LT(april.civil.rise, april.daylight.rise);
    EXPECT_LT(april.daylight.rise, april.noon);
    EXPECT_LT(april.noon, april.daylight.set);
    EXPECT_LT(april.daylight.set, april.civil.set);

    // By 30 April 2014 the same table has no twilight entries: the sun sets
    // but civil twilight lasts the night through.
    const sky::SunDay whiteNight =
        sky::sunDay(2014, 4, 30, kTromsoUsno.latitude, kTromsoUsno.longitude);
    EXPECT_EQ(whiteNight.daylight.path, SunPath::Crosses);
    EXPECT_EQ(whiteNight.civil.path, SunPath::AlwaysAbove);

    // At the midnight sun the civil twilight never ends either.
    EXPECT_EQ(sky::sunDay(2014, 6, 21, kTromsoUsno.latitude, kTromsoUsno.longitude).civil.path,
              SunPath::AlwaysAbove);

    // Tromso in the polar night still has a civil twilight around noon, with
    // no sunrise at all. The times are computed (PyEphem: 09:32 to 13:53
    // CET); no published civil twilight for this day was found.
    const sky::SunDay tromso = sky::sunDay(2024, 12, 21, kTromso.latitude, kTromso.longitude);
    EXPECT_EQ(tromso.daylight.path, SunPath::AlwaysBelow);
    ASSERT_EQ(tromso.civil.path, SunPath::Crosses);
    EXPECT_NEAR(localMinutes(tromso.civil.rise, 2024, 12, 21, 1), clock("09:32"), 2.0);
    EXPECT_NEAR(localMinutes(tromso.civil.set, 2024, 12, 21, 1), clock("13:53"), 2.0);
}

} // namespace
