// What the panel writes for a date: the three lines, their padding, the
// decimal separator and the picture index.
#include "tide_panel.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct TDateCase {
    QDate Date;
    const char* AgeLine;
    const char* LunarDayLine;
    const char* TideName;
    int PhaseFrame;
};

void PrintTo(const TDateCase& c, std::ostream* out) {
    *out << c.Date.toString(Qt::ISODate).toStdString();
}

class PanelContentForDate : public ::testing::TestWithParam<TDateCase> {};

TEST_P(PanelContentForDate, MatchesTheAlmanac) {
    const TDateCase& c = GetParam();
    const TPanelContent content = ComputePanelContent(c.Date, 0.0f, QStringLiteral("."));
    EXPECT_EQ(content.AgeLine, QString::fromUtf8(c.AgeLine));
    EXPECT_EQ(content.LunarDayLine, QString::fromUtf8(c.LunarDayLine));
    EXPECT_EQ(content.TideName, QString::fromUtf8(c.TideName));
    EXPECT_EQ(content.PhaseFrame, c.PhaseFrame);
}

// New moon in the afternoon of the 6th: age near a whole lunation at noon,
// yet lunar day 1 by the end of the day.
INSTANTIATE_TEST_SUITE_P(
    January2000, PanelContentForDate,
    ::testing::Values(TDateCase{QDate(2000, 1, 6), "月齢 29.6", "旧暦  1日", "大潮", 18},
                      TDateCase{QDate(2000, 1, 14), "月齢  7.7", "旧暦  9日", "小潮", 9},
                      TDateCase{QDate(2000, 1, 21), "月齢 14.7", "旧暦 16日", "大潮", 0},
                      TDateCase{QDate(2000, 1, 15), "月齢  8.7", "旧暦 10日", "長潮", 8},
                      TDateCase{QDate(2000, 1, 7), "月齢  0.7", "旧暦  2日", "大潮", 17}),
    [](const ::testing::TestParamInfo<TDateCase>& info) {
        return info.param.Date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    });

TEST(PanelContent, LongitudeMovesTheEndOfTheDay) {
    // Nine hours east, the 6th ends before that day's new moon.
    const auto lunarDay = [](int day) {
        return ComputePanelContent(QDate(2000, 1, day), 135.0f, QStringLiteral(".")).LunarDayLine;
    };
    EXPECT_EQ(lunarDay(5), QStringLiteral("旧暦 29日"));
    EXPECT_EQ(lunarDay(6), QStringLiteral("旧暦 30日"));
    EXPECT_EQ(lunarDay(7), QStringLiteral("旧暦  1日"));
}

TEST(PanelContent, CommaSeparator) {
    EXPECT_EQ(ComputePanelContent(QDate(2000, 1, 14), 0.0f, QStringLiteral(",")).AgeLine,
              QStringLiteral("月齢  7,7"));
    EXPECT_EQ(AgeLine(9.94, QStringLiteral(",")), QStringLiteral("月齢  9,9"));
}

TEST(PanelLines, AgeIsPaddedToFourCharacters) {
    const struct {
        double Age;
        const char* Line;
    } cases[] = {
        {0.04, "月齢  0.0"}, {0.06, "月齢  0.1"},  {9.94, "月齢  9.9"},
        {9.96, "月齢 10.0"}, {12.25, "月齢 12.3"}, {29.96, "月齢 30.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeLine(c.Age, QStringLiteral(".")), QString::fromUtf8(c.Line)) << c.Age;
    }
}

TEST(PanelLines, LunarDayIsPaddedToTwoCharacters) {
    const struct {
        const char* Day;
        const char* Line;
    } cases[] = {{"1", "旧暦  1日"}, {"9", "旧暦  9日"}, {"10", "旧暦 10日"}, {"30", "旧暦 30日"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LunarDayLine(c.Day), QString::fromUtf8(c.Line)) << c.Day;
    }
}

} // namespace
