// The tide window's day: the curve, the high and low waters and the sun as
// drawn, and the texts beside them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <cmath>

#include "harbour_day.h"
#include "tide_chart.h"

namespace {

const tides::Station& StationNear(double latitude, double longitude) {
    const auto near = tides::nearestStations(latitude, longitude, 1);
    EXPECT_FALSE(near.empty());
    return *near.front().station;
}

tides::Instant At(std::int64_t seconds) {
    return tides::Instant(std::chrono::seconds(seconds));
}

struct TDrawn {
    THarbourDay Day;
    QRectF Area{0, 0, 640, 300};
    QImage Image{640, 300, QImage::Format_RGB32};
};

TDrawn Draw(const tides::Station& station, QDate date) {
    TDrawn drawn{ComputeHarbourDay(station, tides::Predictor(station), date)};
    drawn.Image.fill(Qt::magenta);
    QPainter painter(&drawn.Image);
    PaintTideChart(painter, drawn.Area, drawn.Day, QStringLiteral("LAT"), std::nullopt);
    return drawn;
}

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel within `radius` of the point has about the colour.
bool ColourAround(const QImage& image, QPointF at, const QColor& colour, int radius = 1) {
    const QPoint centre = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.rect().contains(p) && Near(image.pixelColor(p), colour, 40)) {
                return true;
            }
        }
    }
    return false;
}

class TideChart : public testing::Test {
protected:
    const tides::Station& Kagoshima = StationNear(31.6, 130.6);
    tides::Predictor Predictor{Kagoshima};
    QDate Date{2026, 3, 20};
};

TEST_F(TideChart, CurvePassesThroughTheComputedHeights) {
    const TDrawn drawn = Draw(Kagoshima, Date);
    const TTideChartFrame frame(drawn.Day, drawn.Area);
    const QRectF plot = frame.Plot();
    int checked = 0;
    for (int hour = 1; hour < 24; hour += 2) {
        // Away from the markers, which cover the curve where they stand.
        const bool nearMark = std::any_of(
            drawn.Day.Marks.begin(), drawn.Day.Marks.end(), [&](const TWaterMark& mark) {
                return std::abs(mark.Time - (drawn.Day.Start + hour * 3600)) < 3600;
            });
        if (nearMark) {
            continue;
        }
        ++checked;
        const std::int64_t t = drawn.Day.Start + hour * 3600;
        const double cm = Predictor.heightAt(At(t)) * 100;
        // Hours spread evenly from the left edge (00:00) to the right (24:00).
        const double x = plot.left() + plot.width() * hour / 24.0;
        const QPointF on(x, frame.Y(cm));
        EXPECT_TRUE(ColourAround(drawn.Image, on, TideCurveColor)) << "hour " << hour;
        // Nowhere else in that column: 15 px above and below is background.
        EXPECT_FALSE(ColourAround(drawn.Image, on + QPointF(0, 15), TideCurveColor, 0))
            << "hour " << hour;
        EXPECT_FALSE(ColourAround(drawn.Image, on - QPointF(0, 15), TideCurveColor, 0))
            << "hour " << hour;
    }
    EXPECT_GE(checked, 4);
    // Higher water is drawn higher up.
    EXPECT_LT(frame.Y(200), frame.Y(100));
    // The datum line is within the plot.
    EXPECT_TRUE(plot.contains(QPointF(plot.center().x(), frame.Y(0))));
}

TEST_F(TideChart, MarkersStandAtTheHighAndLowWaters) {
    const TDrawn drawn = Draw(Kagoshima, Date);
    const TTideChartFrame frame(drawn.Day, drawn.Area);
    const auto extremes = Predictor.extremes(At(drawn.Day.Start), At(drawn.Day.End));
    ASSERT_GE(extremes.size(), 3u) << "a semidiurnal harbour has three or four a day";
    ASSERT_EQ(drawn.Day.Marks.size(), extremes.size());
    for (std::size_t i = 0; i < extremes.size(); ++i) {
        const TWaterMark& mark = drawn.Day.Marks[i];
        EXPECT_EQ(mark.Time, extremes[i].time.time_since_epoch().count());
        EXPECT_EQ(mark.High, extremes[i].high);
        EXPECT_EQ(mark.HeightCm, std::lround(extremes[i].height * 100));
        const double x = frame.Plot().left() + frame.Plot().width() *
                                                   double(mark.Time - drawn.Day.Start) /
                                                   double(drawn.Day.End - drawn.Day.Start);
        const QPointF at(x, frame.Y(mark.HeightCm));
        EXPECT_TRUE(ColourAround(drawn.Image, at, mark.High ? TideHighColor : TideLowColor))
            << "water " << i;
    }
}

TEST_F(TideChart, ShadingFollowsTheSun) {
    const TDrawn drawn = Draw(Kagoshima, Date);
    const TTideChartFrame frame(drawn.Day, drawn.Area);
    const tides::SunDay& sun = drawn.Day.Sun;
    ASSERT_EQ(sun.daylight.path, tides::SunPath::Crosses);
    // A row just under the plot's top edge, clear of the curve and the labels.
    const double y = frame.Plot().top() + 3;
    const struct {
        std::int64_t Time;
        QColor Sky;
    } cases[] = {
        {sun.civil.rise - 600, TideNightColor},       {sun.civil.rise + 300, TideTwilightColor},
        {sun.daylight.rise - 300, TideTwilightColor}, {sun.daylight.rise + 600, TideDayColor},
        {sun.daylight.set - 600, TideDayColor},       {sun.daylight.set + 300, TideTwilightColor},
        {sun.civil.set + 600, TideNightColor},
    };
    for (const auto& c : cases) {
        const QPointF at(frame.X(c.Time), y);
        EXPECT_TRUE(Near(drawn.Image.pixelColor(at.toPoint()), c.Sky, 2))
            << ClockText(drawn.Day, c.Time).toStdString();
    }
    // Sunrise and sunset in the text are the harbour's local times.
    EXPECT_EQ(SunLine(drawn.Day), QStringLiteral("日の出 %1  日の入 %2")
                                      .arg(ClockText(drawn.Day, sun.daylight.rise),
                                           ClockText(drawn.Day, sun.daylight.set)));
}

TEST(TideChartPolar, PolarNightHasOnlyTwilightAndNight) {
    const tides::Station& tromso = StationNear(69.65, 18.96);
    ASSERT_GT(tromso.latitude, 66.6);
    const TDrawn drawn = Draw(tromso, QDate(2026, 12, 21));
    const TTideChartFrame frame(drawn.Day, drawn.Area);
    const double y = frame.Plot().top() + 3;
    bool twilight = false;
    for (int x = int(frame.Plot().left()) + 2; x < int(frame.Plot().right()) - 2; ++x) {
        const QColor sky = drawn.Image.pixelColor(x, int(y));
        EXPECT_FALSE(Near(sky, TideDayColor, 2)) << "daylight at x " << x;
        twilight = twilight || Near(sky, TideTwilightColor, 2);
    }
    EXPECT_TRUE(twilight) << "civil twilight around noon";
    EXPECT_EQ(SunLine(drawn.Day), QStringLiteral("極夜 (日の出なし)"));
    EXPECT_EQ(SunLine(ComputeHarbourDay(tromso, tides::Predictor(tromso), QDate(2026, 6, 21))),
              QStringLiteral("白夜 (日没なし)"));
}

// A hand-made day at a harbour on Japan Standard Time.
THarbourDay TokyoDay(std::vector<TWaterMark> marks) {
    THarbourDay day;
    day.Date = QDate(2026, 12, 15);
    day.Zone = QTimeZone(QByteArrayLiteral("Asia/Tokyo"));
    day.Start = QDateTime(day.Date, QTime(0, 0), day.Zone).toSecsSinceEpoch();
    day.End = day.Start + 86400;
    day.Marks = std::move(marks);
    return day;
}

TEST(TideTexts, WaterLinesInTideTableStyle) {
    const std::int64_t midnight = TokyoDay({}).Start;
    const auto at = [midnight](int h, int m) { return midnight + h * 3600 + m * 60; };
    const struct {
        const char* Name;
        std::vector<TWaterMark> Marks;
        const char* High;
        const char* Low;
    } cases[] = {
        {"two of each",
         {{at(0, 40), false, 62},
          {at(6, 51), true, 275},
          {at(12, 58), false, -5},
          {at(19, 2), true, 248}},
         "満潮 06:51 275cm 19:02 248cm",
         "干潮 00:40 62cm 12:58 -5cm"},
        {"one high only", {{at(23, 59), true, 101}}, "満潮 23:59 101cm", "干潮 なし"},
    };
    for (const auto& c : cases) {
        const THarbourDay day = TokyoDay(c.Marks);
        EXPECT_EQ(HighWaterLine(day), QString::fromUtf8(c.High)) << c.Name;
        EXPECT_EQ(LowWaterLine(day), QString::fromUtf8(c.Low)) << c.Name;
    }
}

TEST(TideTexts, HeadingHasDateWeekdayMoonAgeAndTideName) {
    // On Universal Time the moon's figures are those of the results column's
    // known dates: full moon on 21 January 2000, new moon on 6 January.
    const QTimeZone london(QByteArrayLiteral("Europe/London"));
    EXPECT_EQ(HeadingText(QDate(2000, 1, 21), london, QStringLiteral(".")),
              QStringLiteral("2000年1月21日(金)  月齢 14.7  大潮"));
    EXPECT_EQ(HeadingText(QDate(2000, 1, 6), london, QStringLiteral(",")),
              QStringLiteral("2000年1月6日(木)  月齢 29,6  大潮"));
}

TEST(TideTexts, FootNamesHarbourAttributionAndCaution) {
    const tides::Station& station = StationNear(31.6, 130.6);
    const QString foot = FootText(station);
    EXPECT_TRUE(foot.startsWith(QString::fromStdString(station.name))) << foot.toStdString();
    EXPECT_TRUE(foot.contains(QString::fromStdString(station.attribution)));
    EXPECT_TRUE(foot.contains(QStringLiteral("航海には使わないでください")));
}

} // namespace
