// The one rounding rule for shown times.
#include <gtest/gtest.h>

#include "shown_time.h"

namespace {

TEST(ShownTime, NearestMinuteHalfUp) {
    const struct {
        std::int64_t Seconds;
        std::int64_t Expected;
    } cases[] = {
        {0, 0},
        {29, 0},
        {30, 60},
        {59, 60},
        {60, 60},
        {89, 60},
        {90, 120},
        {-29, 0},
        {-30, 0},
        {-31, -60},
        {-90, -60},
        {-91, -120},
        {1798800029, 1798800000},
        {1798800030, 1798800060},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestMinute(c.Seconds), c.Expected) << c.Seconds;
    }
}

TEST(ShownTime, ClockOnTheZonesTimeRoundedNotCut) {
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    // 2027-01-01 13:39:40 JST: cut to the minute it would read 13:39.
    const std::int64_t highWater =
        QDateTime(QDate(2027, 1, 1), QTime(13, 39, 40), tokyo).toSecsSinceEpoch();
    EXPECT_EQ(ShownClock(highWater, tokyo), QStringLiteral("13:40"));
    EXPECT_EQ(ShownClock(highWater - 11, tokyo), QStringLiteral("13:39"));
    // 23:59:30 is shown on the next day.
    const std::int64_t late =
        QDateTime(QDate(2027, 1, 1), QTime(23, 59, 30), tokyo).toSecsSinceEpoch();
    EXPECT_EQ(ShownTime(late, tokyo), QDateTime(QDate(2027, 1, 2), QTime(0, 0), tokyo));
}

TEST(ShownTime, ClockWithSecondsInItsOffsetIsRoundedOnItsOwnTime) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' zone data, which Qt reads there, has no local mean time";
#endif
    // Tokyo's local mean time, +09:18:59 until 1888: 00:00 stays 00:00, and
    // 06:20:40 is 06:21 (rounded in UTC, they read 23:59 and 06:20).
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    const QDateTime midnight(QDate(1887, 12, 31), QTime(0, 0), tokyo);
    ASSERT_EQ(midnight.offsetFromUtc(), 33539);
    EXPECT_EQ(ShownClock(midnight.toSecsSinceEpoch(), tokyo), QStringLiteral("00:00"));
    EXPECT_EQ(ShownTime(midnight.toSecsSinceEpoch(), tokyo), midnight);
    const std::int64_t high = midnight.toSecsSinceEpoch() + 6 * 3600 + 20 * 60 + 40;
    EXPECT_EQ(ShownClock(high, tokyo), QStringLiteral("06:21"));
    EXPECT_EQ(ShownClock(high - 11, tokyo), QStringLiteral("06:20"));
    EXPECT_EQ(NearestClockMinute(high, 33539), high + 20);
}

} // namespace
