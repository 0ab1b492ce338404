#include <cmath>

#include <gtest/gtest.h>

#include "ephemeris.h"

namespace {

TCivilTime Noon(int year, int month, int day, float longitude = 0) {
    return TCivilTime{year, month, day, 12, 0, 0, 0.0f, longitude};
}

struct January2000Case {
    int day;
    double age; // at 12:00:00, to four decimals
    int lunarDay;
    const char* tide;
    int frame;
};

TEST(January2000, AgeLunarDayTideAndPicture) {
    const January2000Case cases[] = {
        {3, 26.5601, 28, "中潮", 22},  {4, 27.5601, 29, "大潮", 20},  {5, 28.5601, 30, "大潮", 19},
        {6, 29.5601, 1, "大潮", 18},   {7, 0.7393, 2, "大潮", 17},    {8, 1.7393, 3, "中潮", 16},
        {14, 7.7393, 9, "小潮", 9},    {15, 8.7393, 10, "長潮", 8},   {16, 9.7393, 11, "若潮", 6},
        {18, 11.7393, 13, "中潮", 4},  {19, 12.7393, 14, "大潮", 2},  {21, 14.7393, 16, "大潮", 0},
        {22, 15.7393, 17, "大潮", 34}, {23, 16.7393, 18, "中潮", 33}, {28, 21.7393, 23, "小潮", 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "2000-01-" << c.day);
        const TCivilTime t = Noon(2000, 1, c.day);
        const double x = DynamicalJulianDay(t);
        EXPECT_NEAR(MoonAge(x), c.age, 5e-5);
        EXPECT_EQ(LunarDayNumber(t), c.lunarDay);
        EXPECT_EQ(LunarDayText(t), std::to_string(c.lunarDay));
        EXPECT_EQ(TideNameText(t), c.tide);
        EXPECT_EQ(PhaseFrameIndex(MoonLongitude(x), SunLongitude(x)), c.frame);
    }
}

TEST(January2000, TideTableBoundariesAcrossMonthEnd) {
    const struct {
        int month, day, lunarDay;
        const char* tide;
    } cases[] = {{1, 29, 24, "小潮"}, {1, 30, 25, "長潮"}, {1, 31, 26, "若潮"}, {2, 1, 27, "中潮"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LunarDayNumber(Noon(2000, c.month, c.day)), c.lunarDay);
        EXPECT_EQ(TideNameText(Noon(2000, c.month, c.day)), c.tide);
    }
}

TEST(LunarDay, CountsAtTheEndOfTheDateWhateverTheClock) {
    // On 6 January 2000 the new moon falls after noon: at noon the age is
    // nearly a whole lunation, but the lunar day is already 1.
    TCivilTime t{2000, 1, 6, 0, 0, 0, 0.0f, 0};
    EXPECT_EQ(LunarDayNumber(t), 1);
    t.Hour = 12;
    EXPECT_EQ(LunarDayNumber(t), 1);
    TCivilTime end{2000, 1, 6, 23, 59, 59, 0.0f, 0};
    EXPECT_NEAR(MoonAge(DynamicalJulianDay(end)), 0.2393, 5e-5);
    TCivilTime dayBefore{2000, 1, 5, 23, 59, 59, 0.0f, 0};
    EXPECT_NEAR(MoonAge(DynamicalJulianDay(dayBefore)), 29.0601, 5e-5);
}

TEST(LunarDay, FollowsTheRecordsLongitude) {
    // Nine hours east, the end of each date comes before that day's new moon.
    EXPECT_EQ(LunarDayNumber(Noon(2000, 1, 5, 135)), 29);
    EXPECT_EQ(LunarDayNumber(Noon(2000, 1, 6, 135)), 30);
    EXPECT_EQ(LunarDayNumber(Noon(2000, 1, 7, 135)), 1);
}

TEST(MoonAge, NearTheNewMoon) {
    // The search ends on the most recent new moon at or before x.
    const double end = DynamicalJulianDay(TCivilTime{2000, 1, 6, 23, 59, 59, 0.0f, 0});
    const double newMoon = end - MoonAge(end);
    // At the new moon itself the elongation is within the tolerance.
    EXPECT_GE(MoonAge(newMoon), 0.0);
    EXPECT_LT(MoonAge(newMoon), 0.001 / 18);
    // Shortly before it the elongation is just under 360 degrees: the age is
    // nearly a whole lunation, never negative or near zero.
    const double justBefore = MoonAge(newMoon - 0.01);
    EXPECT_GT(justBefore, 29.2);
    EXPECT_LT(justBefore, 29.9);
}

TEST(LunarDay, RunsWithoutSkipsOrRepeats1900To2100) {
    // Each date is one more than the one before, or 1 after day 29 or 30.
    for (float longitude : {0.0f, 135.0f}) {
        int previous = LunarDayNumber(Noon(1899, 12, 31, longitude));
        int days = 0;
        for (int year = 1900; year <= 2100; ++year) {
            for (int month = 1; month <= 12; ++month) {
                static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
                const int length = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
                for (int day = 1; day <= length; ++day, ++days) {
                    const int L = LunarDayNumber(Noon(year, month, day, longitude));
                    ASSERT_GE(L, 1);
                    ASSERT_LE(L, 30);
                    if (L == 1) {
                        ASSERT_TRUE(previous == 29 || previous == 30)
                            << year << "-" << month << "-" << day << " after " << previous;
                    } else {
                        ASSERT_EQ(L, previous + 1) << year << "-" << month << "-" << day;
                    }
                    previous = L;
                }
            }
        }
        EXPECT_EQ(days, 73414);
    }
}

TEST(TideName, TableByLunarDay) {
    const char* const expected[] = {
        "大潮",                                                                         // 0
        "大潮", "大潮", "中潮", "中潮", "中潮", "中潮", "小潮", "小潮", "小潮", "長潮", // 1..10
        "若潮", "中潮", "中潮", "大潮", "大潮", "大潮", "大潮", "中潮", "中潮", "中潮", // 11..20
        "中潮", "小潮", "小潮", "小潮", "長潮", "若潮", "中潮", "中潮", "大潮", "大潮", // 21..30
    };
    for (int L = 0; L <= 30; ++L) {
        EXPECT_EQ(TideNameForLunarDay(L), expected[L]) << "lunar day " << L;
    }
    // Outside the table, negative days included, the name is the spring tide.
    for (int L : {31, 1000, -1, -29, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(TideNameForLunarDay(L), "大潮") << "lunar day " << L;
    }
}

struct FrameCase {
    double moon, sun;
    int expected;
};

TEST(PhaseFrameIndex, BandsOfTenDegrees) {
    const FrameCase cases[] = {
        {100, 100, 18}, {280, 100, 0},  {190, 100, 9},  {10, 100, 27},
        {275, 100, 1},  {285, 100, 0}, // (175, 185] is frame 0, open below
        {0, 181, 0},                   // P stays 361 and k = 36 wraps to 0
        {0, 200, 2},    {355, 0, 19},   {359, 0, 18},   {0, 359, 18},
        {5, 0, 18},     {5.001, 0, 17}, {265.5, 0, 27}, {0, 90, 27},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PhaseFrameIndex(c.moon, c.sun), c.expected) << c.moon << " - " << c.sun;
    }
}

TEST(PhaseFrameIndex, DependsOnlyOnTheReducedElongation) {
    for (double e = 0.25; e < 360; e += 0.5) {
        const int k = PhaseFrameIndex(e, 0);
        EXPECT_GE(k, 0);
        EXPECT_LE(k, 35);
        EXPECT_EQ(PhaseFrameIndex(0, 360 - e), k) << "elongation " << e;
        EXPECT_EQ(PhaseFrameIndex(e + 20, 20), k) << "elongation " << e;
    }
}

void ExpectSameAsFreshCalls(const TCivilTime& t) {
    const double x = DynamicalJulianDay(t);
    const TTideDay day = ComputeTideDay(t);
    ASSERT_EQ(day.Age, MoonAge(x));
    ASSERT_EQ(day.LunarDay, LunarDayNumber(t))
        << t.Year << "-" << t.Month << "-" << t.Day << " " << t.Hour << ":" << t.Minute
        << " longitude " << t.Longitude;
    ASSERT_EQ(day.LunarDayText, LunarDayText(t));
    ASSERT_EQ(day.TideName, TideNameText(t));
    ASSERT_EQ(day.PhaseFrame, PhaseFrameIndex(MoonLongitude(x), SunLongitude(x)));
}

// The shared computation takes the lunar day from the noon search where it
// is certain to match; every seventh date of 1900-2100 covers the dates across
// a new moon and those whose age at the end of the day is near a whole
// number, where it searches afresh.
TEST(ComputeTideDay, EqualsFreshCallsAtNoon) {
    for (const float longitude : {0.0f, 135.0f, -77.5f}) {
        for (int n = 0; n < 73414; n += 7) {
            // Day n after 1 January 1900, as day numbers carry over.
            ASSERT_NO_FATAL_FAILURE(ExpectSameAsFreshCalls(Noon(1900, 1, 1 + n, longitude)));
        }
    }
}

TEST(ComputeTideDay, EqualsFreshCallsAtAnyClockTimeYearAndLongitude) {
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::int32_t>((state >> 8) % range);
    };
    for (int i = 0; i < 3000; ++i) {
        const TCivilTime t{
            1 + next(9999), 1 + next(12), 1 + next(28), next(24),
            next(60),       next(60),     0.0f,         static_cast<float>(next(5401) - 2700) / 10};
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsFreshCalls(t));
    }
}

} // namespace
