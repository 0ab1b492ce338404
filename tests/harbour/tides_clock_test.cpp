// The clock a harbour's times are read on: readings to the nearest minute
// of the clock, ISO texts, offsets' texts, its changes, and a station's zone.
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>

#include "station_data.h"
#include "tide_days.h"
#include "tides_clock.h"

namespace {

TEST(TidesClock, ReadingIsRoundedToTheNearestMinuteBefore1970Too) {
    const struct {
        int Offset;
        std::int64_t Time;
        const char* Text;
    } cases[] = {
        {0, -100, "1969-12-31T23:58+00:00"}, // 23:58:20
        {0, -80, "1969-12-31T23:59+00:00"},  // 23:58:40
        {0, -20, "1970-01-01T00:00+00:00"},
        {0, 29, "1970-01-01T00:00+00:00"},
        {0, 30, "1970-01-01T00:01+00:00"},
        {9 * 3600, -2209018440 - 25, "1900-01-01T00:46+09:00"}, // 00:45:35
        {-18 * 3600, 0, "1969-12-31T06:00-18:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTidesClock(c.Offset).Reading(c.Time).IsoText(), c.Text) << c.Time;
    }
}

TEST(TidesClock, ReadingRoundsTheClocksOwnTimeWhenTheOffsetHasSeconds) {
    // Tokyo kept local mean time, +09:18:59, until 1888; Los Angeles
    // -07:52:58 until 1883. A whole hour of such a clock reads HH:00, and a
    // time is rounded on the clock, not in UTC: rounded in UTC, local 00:00
    // would read 23:59 of the day before.
    const std::int64_t midnight = UtcMidnight(QDate(1887, 12, 31));
    const struct {
        int Offset;
        std::int64_t Local; // seconds after local 00:00 of 1887-12-31
        const char* Text;
    } cases[] = {
        {33539, 0, "1887-12-31T00:00+09:18:59"},
        {33539, 23 * 3600, "1887-12-31T23:00+09:18:59"},
        {33539, 6 * 3600 + 20 * 60 + 40, "1887-12-31T06:21+09:18:59"},
        {33539, 6 * 3600 + 20 * 60 + 29, "1887-12-31T06:20+09:18:59"},
        {33539, -31, "1887-12-30T23:59+09:18:59"},
        {-28378, 0, "1887-12-31T00:00-07:52:58"},
        {-28378, 12 * 3600 - 30, "1887-12-31T12:00-07:52:58"},
        {-28378, 12 * 3600 - 31, "1887-12-31T11:59-07:52:58"},
    };
    for (const auto& c : cases) {
        const TClockReading reading = TTidesClock(c.Offset).Reading(midnight + c.Local - c.Offset);
        EXPECT_EQ(reading.IsoText(), c.Text) << c.Offset << " " << c.Local;
    }
}

TEST(TidesClock, IsoTextWritesYearsAsIso8601Does) {
    // Qt counts 1 BC as year -1; ISO 8601 as 0000.
    const struct {
        QDate Date;
        const char* Text;
    } cases[] = {
        {QDate(1, 1, 1), "0001-01-01T09:05+09:00"},
        {QDate(999, 12, 31), "0999-12-31T09:05+09:00"},
        {QDate(9999, 12, 31), "9999-12-31T09:05+09:00"},
        {QDate(-1, 12, 31), "0000-12-31T09:05+09:00"},
        {QDate(-2, 1, 1), "-0001-01-01T09:05+09:00"},
        {QDate(10000, 1, 1), "+10000-01-01T09:05+09:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((TClockReading{c.Date, 9 * 60 + 5, 9 * 3600}).IsoText(), c.Text);
    }
}

TEST(TidesClock, HighAndLowWatersReadWithinHalfAMinuteOfTheirInstant) {
    const struct {
        const char* Station;
        QDate Date;
    } cases[] = {
        {"jma/TK", QDate(1887, 12, 31)},
        {"jma/TK", QDate(1, 1, 1)},
        {"noaa/9410660", QDate(1883, 11, 17)}, // Los Angeles
        {"jma/KG", QDate(2026, 1, 1)},
    };
    for (const auto& c : cases) {
        const tides::Station* station = tides::findStation(c.Station);
        ASSERT_NE(station, nullptr) << c.Station;
        const TTidesClock clock(*StationZone(*station));
        const std::vector<TTideRow> rows = ExtremeRows(*station, clock, c.Date, c.Date);
        ASSERT_GE(rows.size(), 3U) << c.Station;
        for (const TTideRow& row : rows) {
            const std::int64_t shown =
                UtcMidnight(row.Reading.Date) + row.Reading.Minute * 60 - row.Reading.Offset;
            EXPECT_LE(std::abs(shown - row.Time), 30) << c.Station << " " << row.Reading.IsoText();
            EXPECT_EQ(row.Reading.Date, c.Date) << row.Reading.IsoText();
        }
    }
}

TEST(TidesClock, OffsetTextShowsSecondsOnlyWhereAskedAndPresent) {
    const struct {
        int Seconds;
        TOffsetSeconds Shown;
        const char* Text;
    } cases[] = {
        {9 * 3600, TOffsetSeconds::Shown, "+09:00"},
        {0, TOffsetSeconds::Shown, "+00:00"},
        {-(3 * 3600 + 30 * 60), TOffsetSeconds::Shown, "-03:30"},
        {33539, TOffsetSeconds::Shown, "+09:18:59"},
        {33539, TOffsetSeconds::Dropped, "+09:18"},
        {-28378, TOffsetSeconds::Dropped, "-07:52"},
        // Accra's local mean time, less than a minute west of UTC, keeps
        // its sign when its seconds are dropped.
        {-52, TOffsetSeconds::Dropped, "-00:00"},
        {-52, TOffsetSeconds::Shown, "-00:00:52"},
        {18 * 3600, TOffsetSeconds::Shown, "+18:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OffsetText(c.Seconds, c.Shown), c.Text) << c.Seconds;
    }
    EXPECT_EQ(TTidesClock(-(9 * 3600 + 30 * 60)).Name(), QStringLiteral("UTC-09:30"));
}

TEST(TidesClock, ChangesAreThoseThatMoveTheClock) {
    const QTimeZone newYork("America/New_York");
    const QTimeZone tokyo("Asia/Tokyo");
    ASSERT_TRUE(newYork.isValid() && tokyo.isValid());
    // 2026-03-08 07:00 UTC: New York's summer time begins at 02:00 EST.
    const std::int64_t spring = 1772953200;
    const struct {
        const QTimeZone* Zone; // null: a fixed offset of +09:00
        std::int64_t From, To;
        std::vector<TClockChange> Changes;
    } cases[] = {
        {&newYork, spring - 3600, spring + 3600, {{spring, -5 * 3600, -4 * 3600}}},
        // The bounds are left out.
        {&newYork, spring, spring + 3600, {}},
        {&newYork, spring - 3600, spring, {}},
        {&tokyo, spring - 86400 * 200, spring + 86400 * 200, {}},
        {nullptr, spring - 86400 * 200, spring + 86400 * 200, {}},
    };
    for (const auto& c : cases) {
        const TTidesClock clock = c.Zone ? TTidesClock(*c.Zone) : TTidesClock(9 * 3600);
        const std::vector<TClockChange> changes = clock.Changes(c.From, c.To);
        ASSERT_EQ(changes.size(), c.Changes.size()) << c.From;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].Time, c.Changes[i].Time);
            EXPECT_EQ(changes[i].OffsetBefore, c.Changes[i].OffsetBefore);
            EXPECT_EQ(changes[i].OffsetAfter, c.Changes[i].OffsetAfter);
        }
    }
}

TEST(TidesClock, StationZoneIsEmptyForAZoneThisSystemLacks) {
    tides::Station station = *tides::findStation("jma/KG");
    ASSERT_TRUE(StationZone(station).has_value());
    EXPECT_EQ(StationZone(station)->id(), QByteArray("Asia/Tokyo"));
    station.timeZone = "Mars/Olympus_Mons";
    EXPECT_FALSE(StationZone(station).has_value());
}

} // namespace
