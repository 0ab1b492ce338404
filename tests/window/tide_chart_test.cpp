// The tide window's day: the curve, the high and low waters and the sun as
// drawn, and the texts beside them.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "harbour_day.h"
#include "harbour_texts.h"
#include "tide_chart.h"
#include "tide_chart_view.h"
#include "tide_stage.h"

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

    TTideChart Chart() const { return TTideChart(Day, Area, QFont(), QStringLiteral("LAT")); }
};

TDrawn Draw(const tides::Station& station, QDate date) {
    TDrawn drawn{ComputeHarbourDay(station, tides::Predictor(station), date)};
    drawn.Image.fill(Qt::magenta);
    QPainter painter(&drawn.Image);
    PaintTideChart(painter, drawn.Chart(), drawn.Day, std::nullopt);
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

QDate Date2027() {
    return {2027, 1, 12};
}

class TideChart : public testing::Test {
protected:
    const tides::Station& Kagoshima = StationNear(31.6, 130.6);
    tides::Predictor Predictor{Kagoshima};
    QDate Date{2026, 3, 20};
};

TEST_F(TideChart, CurvePassesThroughTheComputedHeights) {
    const TDrawn drawn = Draw(Kagoshima, Date);
    const TTideChart frame = drawn.Chart();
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
    const TTideChart frame = drawn.Chart();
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
#ifdef _WIN32
    GTEST_SKIP() << "the row it reads crosses the evening label, whose glyphs are drawn otherwise "
                    "without fontconfig";
#endif
    const TDrawn drawn = Draw(Kagoshima, Date);
    const TTideChart frame = drawn.Chart();
    const sky::SunDay& sun = drawn.Day.Sun;
    ASSERT_EQ(sun.daylight.path, sky::SunPath::Crosses);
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

// 朝まずめ and 夕まずめ: a bar over their hours at the top of the plot and
// their names over the bars' middles; none at midnight sun.
TEST_F(TideChart, MazumeNamedOverItsHours) {
    const TDrawn drawn = Draw(StationNear(31.6, 130.6), QDate(2026, 3, 20));
    const sky::SunDay& sun = drawn.Day.Sun;
    const std::vector<TMazume> spans = MazumeSpans(sun);
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(MazumeName(spans[0]), QStringLiteral("朝まずめ"));
    EXPECT_EQ(spans[0].From, sun.civil.rise);
    EXPECT_EQ(spans[0].To, sun.daylight.rise + 3600);
    EXPECT_EQ(MazumeName(spans[1]), QStringLiteral("夕まずめ"));
    EXPECT_EQ(spans[1].From, sun.daylight.set - 3600);
    EXPECT_EQ(spans[1].To, sun.civil.set);
    const TTideChart chart = drawn.Chart();
    for (const TMazume& span : spans) {
        SCOPED_TRACE(MazumeName(span).toStdString());
        const double middle = (chart.X(span.From) + chart.X(span.To)) / 2;
        EXPECT_TRUE(
            ColourAround(drawn.Image, QPointF(middle, chart.Plot().top() + 1), TideMazumeColor, 0));
        EXPECT_FALSE(ColourAround(drawn.Image,
                                  QPointF(chart.X(span.To) + 3, chart.Plot().top() + 1),
                                  TideMazumeColor, 0));
        const auto named =
            std::find_if(chart.Texts().begin(), chart.Texts().end(),
                         [&span](const TChartText& t) { return t.Text == MazumeName(span); });
        ASSERT_NE(named, chart.Texts().end());
        EXPECT_NEAR(named->Rect.center().x(), middle, 1);
        EXPECT_EQ(named->Color, TideMazumeColor);
    }
    const THarbourDay polar = ComputeHarbourDay(
        StationNear(69.65, 18.96), tides::Predictor(StationNear(69.65, 18.96)), QDate(2027, 6, 21));
    EXPECT_TRUE(MazumeSpans(polar.Sun).empty());
}

TEST(TideChartPolar, PolarNightHasOnlyTwilightAndNight) {
    const tides::Station& tromso = StationNear(69.65, 18.96);
    ASSERT_GT(tromso.latitude, 66.6);
    const TDrawn drawn = Draw(tromso, QDate(2026, 12, 21));
    const TTideChart frame = drawn.Chart();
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

// Every text the chart draws has room of its own, whole inside the chart, at
// the smallest chart the window allows and at full screen, on days with few
// and many waters and on clock-change days.
TEST(TideChartLayout, TextsNeverOverlapNorLeaveTheChart) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Station& sanFrancisco = StationNear(37.806, -122.465);
    const tides::Station& tromso = StationNear(69.65, 18.96);
    const struct {
        const tides::Station& Station;
        QDate Date;
    } days[] = {
        {kagoshima, QDate(2026, 3, 20)},    {kagoshima, QDate(2027, 1, 1)},
        {sanFrancisco, QDate(2027, 3, 14)}, {sanFrancisco, QDate(2027, 11, 7)},
        {tromso, QDate(2027, 6, 21)},
    };
    const QRectF areas[] = {{0, 0, 320, 150}, {0, 0, 628, 236}, {0, 0, 1900, 860}};
    for (const auto& d : days) {
        const THarbourDay day = ComputeHarbourDay(d.Station, tides::Predictor(d.Station), d.Date);
        for (const QRectF& area : areas) {
            const TTideChart chart(day, area, QFont(), QStringLiteral("基準面 (NLLW)"));
            const std::string name = std::string(d.Station.name) + " " +
                                     d.Date.toString().toStdString() + " at " +
                                     std::to_string(int(area.width()));
            const QFontMetricsF metrics(chart.Font());
            const auto& texts = chart.Texts();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(area.contains(texts[i].Rect))
                    << name << ": " << texts[i].Text.toStdString();
                EXPECT_GE(texts[i].Rect.width(), metrics.horizontalAdvance(texts[i].Text))
                    << name << ": " << texts[i].Text.toStdString();
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i].Rect.intersects(texts[j].Rect))
                        << name << ": " << texts[i].Text.toStdString() << " and "
                        << texts[j].Text.toStdString();
                }
            }
            // The height labels thin out: at least one line of text apart.
            EXPECT_GE(chart.Y(0) - chart.Y(chart.Step()), metrics.height()) << name;
            // Hours stay labelled, and the waters that have room.
            const auto count = [&texts](const QColor& colour) {
                return std::count_if(texts.begin(), texts.end(),
                                     [&colour](const TChartText& t) { return t.Color == colour; });
            };
            EXPECT_GE(count(Qt::white), 6) << name;
            EXPECT_GE(count(TideHighColor) + count(TideLowColor), 2) << name;
        }
    }
}

// Several days side by side: one span from the first day's 00:00 to the
// last one's 24:00, each day's curve, waters, hours and sun as on its own,
// also across a change of the clock; the texts apart at every size.
TEST(TideChartLayout, DaysSideBySide) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Station& sanFrancisco = StationNear(37.806, -122.465);
    for (const auto& [station, date, count] : {std::tuple{&kagoshima, QDate(2026, 3, 20), 3},
                                               std::tuple{&kagoshima, QDate(2026, 12, 28), 7},
                                               std::tuple{&sanFrancisco, QDate(2027, 3, 13), 3}}) {
        SCOPED_TRACE(std::string(station->id) + " " + std::to_string(count));
        const tides::Predictor predictor(*station);
        const THarbourDay span = ComputeHarbourDays(
            *station, predictor, ComputeHarbourDay(*station, predictor, date), count);
        ASSERT_EQ(span.Suns.size(), std::size_t(count));
        ASSERT_EQ(span.Midnights.size(), std::size_t(count - 1));
        std::vector<TWaterMark> marks;
        std::size_t hours = 1;
        for (int i = 0; i < count; ++i) {
            const THarbourDay day = ComputeHarbourDay(*station, predictor, date.addDays(i));
            EXPECT_EQ(i == 0 ? span.Start : span.Midnights[std::size_t(i - 1)], day.Start);
            EXPECT_EQ(span.Suns[std::size_t(i)].daylight.rise, day.Sun.daylight.rise);
            if (i == count - 1) {
                EXPECT_EQ(span.End, day.End);
            }
            marks.insert(marks.end(), day.Marks.begin(), day.Marks.end());
            hours += day.Hours.size() - 1;
        }
        ASSERT_EQ(span.Marks.size(), marks.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(span.Marks[i].Time, marks[i].Time);
        }
        ASSERT_EQ(span.Hours.size(), hours);
        EXPECT_EQ(span.Hours.back().Hour, 24);
        for (const std::int64_t midnight : span.Midnights) {
            const auto at =
                std::find_if(span.Hours.begin(), span.Hours.end(),
                             [midnight](const TClockHour& h) { return h.Time == midnight; });
            ASSERT_NE(at, span.Hours.end());
            EXPECT_EQ(at->Hour, 0);
        }
        ASSERT_EQ(span.Samples.size(),
                  std::size_t((span.End - span.Start) / THarbourDay::SampleStep + 1));
        for (const std::size_t i :
             {std::size_t(0), span.Samples.size() / 2, span.Samples.size() - 1}) {
            EXPECT_NEAR(span.Samples[i], predictor.heightAt(At(span.SampleTime(i))) * 100, 1e-6);
        }
        for (std::int64_t t = span.Start; t <= span.End; t += 1800) {
            ASSERT_FALSE(TideStage(span.Turns, t).isEmpty()) << t - span.Start;
        }
        for (const QRectF& area :
             {QRectF(0, 0, 320, 150), QRectF(0, 0, 628, 236), QRectF(0, 0, 1900, 860)}) {
            const TTideChart chart(span, area, QFont(), QStringLiteral("LAT"));
            const auto& texts = chart.Texts();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(area.contains(texts[i].Rect)) << texts[i].Text.toStdString();
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i].Rect.intersects(texts[j].Rect))
                        << texts[i].Text.toStdString() << " and " << texts[j].Text.toStdString();
                }
            }
            if (area.width() > 600) {
                const QString last = QStringLiteral("%1/%2")
                                         .arg(date.addDays(count - 1).month())
                                         .arg(date.addDays(count - 1).day());
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&last](const TChartText& t) {
                    return t.Text == last;
                })) << "the last day's date";
            }
        }
    }
}

// Whether the curve, drawn 2 px wide, passes through the rectangle: every
// segment walked in half-pixel steps.
bool CurveCrosses(const TTideChart& chart, const QRectF& rect) {
    const QRectF wide = rect.adjusted(-1, -1, 1, 1);
    const std::vector<QPointF>& curve = chart.Curve();
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const QPointF d = curve[i + 1] - curve[i];
        const int steps = 1 + int(2 * std::hypot(d.x(), d.y()));
        for (int k = 0; k <= steps; ++k) {
            if (wide.contains(curve[i] + d * (double(k) / steps))) {
                return true;
            }
        }
    }
    return false;
}

struct TLabelCase {
    const tides::Station& Station;
    QDate Date;
    int Days;
};

// Kagoshima's January spring tides, San Francisco's mixed tides across the
// start of summer time, Tromsø under the midnight sun.
std::vector<TLabelCase> LabelCases() {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Station& sanFrancisco = StationNear(37.806, -122.465);
    const tides::Station& tromso = StationNear(69.65, 18.96);
    std::vector<TLabelCase> cases;
    for (const int days : {1, 3, 7}) {
        cases.push_back({kagoshima, QDate(2027, 1, 12), days});
        cases.push_back({sanFrancisco, QDate(2027, 3, 12), days});
        cases.push_back({tromso, QDate(2027, 6, 18), days});
    }
    return cases;
}

// Each water's label stands over its water, above a high or below a low
// where there is room, and never on the curve nor on a water's dot. Every
// water of 1 and 3 days is labelled at the window's ordinary size and
// larger, and of 7 days at full screen; where not all fit, a label left out
// is one that gave way: beside its water on either side of the curve stands
// a text placed before it, never the label of a water of lower rank.
TEST(TideChartLabels, EveryWaterLabelledClearOfTheCurve) {
    const QRectF areas[] = {{0, 0, 320, 150}, {0, 0, 628, 236}, {0, 0, 1900, 860}};
    for (const TLabelCase& c : LabelCases()) {
        const THarbourDay day = ComputeHarbourDays(
            c.Station, tides::Predictor(c.Station),
            ComputeHarbourDay(c.Station, tides::Predictor(c.Station), c.Date), c.Days);
        for (const QRectF& area : areas) {
            SCOPED_TRACE(std::string(c.Station.name) + " " + std::to_string(c.Days) + " days at " +
                         std::to_string(int(area.width())));
            const TTideChart chart(day, area, QFont(), QStringLiteral("LAT"));
            ASSERT_EQ(chart.WaterLabels().size(), day.Marks.size());
            ASSERT_EQ(chart.Curve().size(), day.Samples.size());
            const double lineHeight = QFontMetricsF(chart.Font()).height();
            std::size_t labelled = 0;
            for (std::size_t i = 0; i < day.Marks.size(); ++i) {
                const TWaterMark& mark = day.Marks[i];
                const std::string name = ClockText(day, mark.Time).toStdString();
                const QPointF at(chart.X(mark.Time), chart.Y(mark.HeightCm));
                const std::optional<QRectF>& label = chart.WaterLabels()[i];
                if (label) {
                    ++labelled;
                    EXPECT_FALSE(CurveCrosses(chart, *label)) << name;
                    EXPECT_GE(at.x(), label->left()) << name;
                    EXPECT_LE(at.x(), label->right()) << name;
                    for (const TWaterMark& other : day.Marks) {
                        const QPointF dot(chart.X(other.Time), chart.Y(other.HeightCm));
                        EXPECT_FALSE(label->adjusted(-4, -4, 4, 4).contains(dot)) << name;
                    }
                    const QString text = ClockText(day, mark.Time) + QLatin1Char(' ') +
                                         QString::number(mark.HeightCm) + QStringLiteral("cm");
                    EXPECT_TRUE(std::any_of(
                        chart.Texts().begin(), chart.Texts().end(),
                        [&](const TChartText& t) { return t.Rect == *label && t.Text == text; }))
                        << name;
                    continue;
                }
                EXPECT_TRUE(area.width() < 600 || (c.Days == 7 && area.width() < 1000))
                    << name << " left out";
                // Next to the water on either side, where the curve leaves
                // room, a text that came before it: no label of a water of
                // lower rank.
                const double width =
                    QFontMetricsF(chart.Font())
                        .horizontalAdvance(ClockText(day, mark.Time) + QStringLiteral(" ") +
                                           QString::number(mark.HeightCm) + QStringLiteral("cm"));
                for (const double top : {at.y() - 6 - lineHeight, at.y() + 6}) {
                    const QRectF beside(at.x() - width / 2, top, width, lineHeight);
                    if (!chart.Plot().contains(beside) || CurveCrosses(chart, beside)) {
                        continue;
                    }
                    const bool byHigher = std::any_of(
                        chart.Texts().begin(), chart.Texts().end(), [&](const TChartText& t) {
                            if (!t.Rect.intersects(beside)) {
                                return false;
                            }
                            for (std::size_t j = 0; j < day.Marks.size(); ++j) {
                                if (chart.WaterLabels()[j] == t.Rect) {
                                    return chart.RankedFirst(day.Marks[j], mark);
                                }
                            }
                            return true;
                        });
                    EXPECT_TRUE(byHigher) << name << " left out where it had room";
                }
            }
        }
    }
}

// The rank: the water farther from the middle of the harbour's range first.
TEST(TideChartLabels, RankIsTheDistanceFromTheHarboursMiddle) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const THarbourDay day = ComputeHarbourDay(kagoshima, tides::Predictor(kagoshima), Date2027());
    const TTideChart chart(day, QRectF(0, 0, 628, 236), QFont(), QStringLiteral("LAT"));
    const TTideRange range = day.Scale();
    const double middle = (range.LowCm + range.HighCm) / 2;
    const TWaterMark spring{0, true, int(middle) + 150};
    const TWaterMark neap{0, true, int(middle) + 40};
    const TWaterMark deep{0, false, int(middle) - 100};
    EXPECT_TRUE(chart.RankedFirst(spring, deep));
    EXPECT_TRUE(chart.RankedFirst(deep, neap));
    EXPECT_FALSE(chart.RankedFirst(neap, spring));
    const TWaterMark later{60, true, spring.HeightCm};
    EXPECT_TRUE(chart.RankedFirst(spring, later)) << "of equal ones the earlier";
}

// 朝まずめ and 夕まずめ are both named on every day of 1 and 3 days, in the
// row under their bars and over them; where a span of many days leaves no
// room over a bar, the caption line names the bars.
TEST(TideChartLabels, BothMazumeNamed) {
    for (const TLabelCase& c : LabelCases()) {
        const THarbourDay day = ComputeHarbourDays(
            c.Station, tides::Predictor(c.Station),
            ComputeHarbourDay(c.Station, tides::Predictor(c.Station), c.Date), c.Days);
        for (const QRectF& area :
             {QRectF(0, 0, 320, 150), QRectF(0, 0, 628, 236), QRectF(0, 0, 1900, 860)}) {
            SCOPED_TRACE(std::string(c.Station.name) + " " + std::to_string(c.Days) + " days at " +
                         std::to_string(int(area.width())));
            const TTideChart chart(day, area, QFont(), QStringLiteral("LAT"));
            std::vector<TMazume> spans;
            for (const sky::SunDay& sun : day.Suns) {
                const std::vector<TMazume> own = MazumeSpans(sun);
                spans.insert(spans.end(), own.begin(), own.end());
            }
            bool unnamed = false;
            for (const TMazume& span : spans) {
                const bool named = std::any_of(
                    chart.Texts().begin(), chart.Texts().end(), [&](const TChartText& t) {
                        return t.Text == MazumeName(span) && t.Color == TideMazumeColor &&
                               t.Rect.top() == chart.NameRow().top() &&
                               t.Rect.right() >= chart.X(span.From) &&
                               t.Rect.left() <= chart.X(span.To);
                    });
                unnamed = unnamed || !named;
                if (area.width() > 600 && c.Days < 7) {
                    EXPECT_TRUE(named) << MazumeName(span).toStdString() << " "
                                       << ClockText(day, span.From).toStdString();
                }
            }
            EXPECT_EQ(chart.MazumeLegend(), unnamed);
            const bool legend =
                std::any_of(chart.Texts().begin(), chart.Texts().end(), [](const TChartText& t) {
                    return t.Text == MazumeLegendText() && t.Color == TideMazumeColor;
                });
            EXPECT_EQ(legend, unnamed);
            EXPECT_TRUE(MazumeLegendText().contains(QStringLiteral("朝まずめ")) &&
                        MazumeLegendText().contains(QStringLiteral("夕まずめ")));
        }
    }
}

// On a single day the cursor's reading never covers a まずめ's name (nor
// any other text of the chart) wherever the cursor stands; drawn, the name
// keeps its colour with the cursor over its bar.
TEST(TideChartLabels, ReadingLeavesTheMazumeNamesClear) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Predictor predictor(kagoshima);
    const THarbourDay day = ComputeHarbourDay(kagoshima, predictor, Date2027());
    const TTideChart chart(day, QRectF(0, 0, 628, 236), QFont(), QStringLiteral("LAT"));
    const QFontMetricsF metrics(chart.Font());
    const QSizeF size(metrics.horizontalAdvance(QStringLiteral("12:00  888cm  上げ5分")) + 8,
                      metrics.height() + 2);
    std::vector<QRectF> names;
    for (const TChartText& t : chart.Texts()) {
        if (t.Color == TideMazumeColor) {
            names.push_back(t.Rect);
        }
    }
    ASSERT_EQ(names.size(), 2U);
    for (std::int64_t t = day.Start; t <= day.End; t += 600) {
        const QRectF box = chart.ReadingBox(chart.X(t), size);
        EXPECT_TRUE(chart.Plot().contains(box)) << ClockText(day, t).toStdString();
        for (const QRectF& name : names) {
            EXPECT_FALSE(box.intersects(name)) << ClockText(day, t).toStdString();
        }
    }

    TTideChartView view(nullptr);
    view.DatumName = QStringLiteral("LAT");
    view.Now = [] { return std::int64_t(0); };
    view.HeightAt = [&predictor](std::int64_t time) { return predictor.heightAt(At(time)) * 100; };
    view.resize(628, 236);
    view.SetDay(&day);
    const TTideChart shown(day, view.rect(), view.font(), view.DatumName);
    const auto evening =
        std::find_if(shown.Texts().begin(), shown.Texts().end(),
                     [](const TChartText& t) { return t.Text == QStringLiteral("夕まずめ"); });
    ASSERT_NE(evening, shown.Texts().end());
    QTest::mouseClick(&view, Qt::LeftButton, {}, evening->Rect.center().toPoint() - QPoint(10, 0));
    ASSERT_TRUE(view.Cursor().has_value());
    const QImage image = view.grab().toImage();
    int lit = 0;
    for (int y = int(evening->Rect.top()); y < int(evening->Rect.bottom()); ++y) {
        for (int x = int(evening->Rect.left()); x < int(evening->Rect.right()); ++x) {
            lit += int(Near(image.pixelColor(x, y), TideMazumeColor, 30));
        }
    }
    EXPECT_GE(lit, 10) << "the name drawn in its own colour, not under the reading's box";
}

// The texts grow with a chart much larger than the default one.
TEST(TideChartLayout, TextsGrowAtFullScreen) {
    EXPECT_EQ(ChartTextScale(QRectF(0, 0, 320, 150)), 1.0);
    EXPECT_EQ(ChartTextScale(QRectF(0, 0, 628, 236)), 1.0);
    EXPECT_GE(ChartTextScale(QRectF(0, 0, 1900, 860)), 2.0);
    const THarbourDay day = ComputeHarbourDay(
        StationNear(31.6, 130.6), tides::Predictor(StationNear(31.6, 130.6)), QDate(2026, 3, 20));
    const QFont font;
    const TTideChart small(day, QRectF(0, 0, 628, 236), font, QStringLiteral("LAT"));
    const TTideChart large(day, QRectF(0, 0, 1900, 860), font, QStringLiteral("LAT"));
    EXPECT_GE(QFontMetricsF(large.Font()).height(), 2 * QFontMetricsF(small.Font()).height());
}

// One scale per harbour: a spring-tide day and a neap-tide day are drawn on
// the same heights, which hold every water of the harbour's years.
TEST(TideChartLayout, OneScalePerHarbour) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Predictor predictor(kagoshima);
    const THarbourDay spring = ComputeHarbourDay(kagoshima, predictor, QDate(2026, 3, 20));
    const THarbourDay neap = ComputeHarbourDay(kagoshima, predictor, QDate(2026, 3, 27));
    const QRectF area(0, 0, 640, 260);
    const TTideChart springChart(spring, area, QFont(), QStringLiteral("LAT"));
    const TTideChart neapChart(neap, area, QFont(), QStringLiteral("LAT"));
    for (const double cm : {-50.0, 0.0, 100.0, 300.0}) {
        EXPECT_DOUBLE_EQ(springChart.Y(cm), neapChart.Y(cm)) << cm;
    }
    const auto span = [](const THarbourDay& day) {
        const auto [low, high] = std::minmax_element(day.Samples.begin(), day.Samples.end());
        return *high - *low;
    };
    EXPECT_GT(span(spring), 1.5 * span(neap)) << "the day's range shows";
    // The scale holds the waters of years outside the span it was read from.
    const TTideRange range = HarbourRange(kagoshima).get();
    for (const tides::Extreme& e : predictor.extremes(
             At(QDateTime(QDate(2030, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch()),
             At(QDateTime(QDate(2031, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch()))) {
        EXPECT_GE(e.height * 100, range.LowCm - 10);
        EXPECT_LE(e.height * 100, range.HighCm + 10);
    }
    EXPECT_GT(range.HighCm - range.LowCm, span(spring));
}

// Tokyo's clock went from local mean time (+09:18:59) to +09:00 when its
// 1 January 1888 was 18 minutes 59 seconds old: the change reads as the clock
// showed it, not rounded to a minute it never showed.
TEST(TideChartLayout, ClockChangeWithSecondsReadsToTheSecond) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' zone data, which Qt reads there, has no local mean time";
#endif
    const tides::Station& tokyo = StationNear(35.65, 139.77);
    const tides::Predictor predictor(tokyo);
    const THarbourDay day = ComputeHarbourDay(tokyo, predictor, QDate(1888, 1, 1));
    const TTideChart chart(day, QRectF(0, 0, 900, 300), QFont(), QStringLiteral("MSL"));
    QStringList changes;
    for (const TChartText& text : chart.Texts()) {
        if (text.Text.startsWith(QStringLiteral("時計"))) {
            changes << text.Text;
        }
    }
    EXPECT_EQ(changes, QStringList{QStringLiteral("時計 00:18:59→00:00")});
}

// The axis is the harbour's clock: on the days summer time begins and ends
// (23 and 25 hours) every hour label stands at that hour of the local clock,
// the skipped or repeated hour is marked, and a water at 10:50 stands at
// 10:50. The repeated hour's label stands at either of its two instants:
// which one has room depends on the font's widths.
TEST(TideChartLayout, ClockChangeDaysFollowTheLocalClock) {
    const tides::Station& sanFrancisco = StationNear(37.806, -122.465);
    const tides::Predictor predictor(sanFrancisco);
    const struct {
        QDate Date;
        std::size_t Hours; // whole hours from 00:00 to 24:00, both counted
        const char* Change;
    } cases[] = {
        {QDate(2027, 3, 14), 24, "時計 02:00→03:00"},
        {QDate(2027, 11, 7), 26, "時計 02:00→01:00"},
        {QDate(2027, 6, 1), 25, nullptr},
    };
    for (const auto& c : cases) {
        const THarbourDay day = ComputeHarbourDay(sanFrancisco, predictor, c.Date);
        const std::string name = c.Date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.Hours.size(), c.Hours) << name;
        EXPECT_EQ(day.End - day.Start, std::int64_t(c.Hours - 1) * 3600) << name;
        const TTideChart chart(day, QRectF(0, 0, 900, 300), QFont(), QStringLiteral("MLLW"));
        for (const TChartText& text : chart.Texts()) {
            bool number = false;
            const int hour = text.Text.toInt(&number);
            if (!number || text.Rect.top() < chart.Plot().bottom()) {
                continue;
            }
            std::int64_t at = hour == 24
                                  ? day.End
                                  : QDateTime(c.Date, QTime(hour, 0), day.Zone).toSecsSinceEpoch();
            const std::int64_t hourBefore = at - 3600;
            if (hour < 24 &&
                QDateTime::fromSecsSinceEpoch(hourBefore, day.Zone).time() == QTime(hour, 0) &&
                std::abs(text.Rect.center().x() - chart.X(hourBefore)) <
                    std::abs(text.Rect.center().x() - chart.X(at))) {
                at = hourBefore;
            }
            EXPECT_NEAR(text.Rect.center().x(), chart.X(at), 0.5) << name << " hour " << hour;
        }
        const auto change =
            std::find_if(chart.Texts().begin(), chart.Texts().end(), [](const TChartText& t) {
                return t.Text.startsWith(QStringLiteral("時計"));
            });
        EXPECT_EQ(change != chart.Texts().end(), c.Change != nullptr) << name;
        if (c.Change != nullptr && change != chart.Texts().end()) {
            EXPECT_EQ(change->Text, QString::fromUtf8(c.Change)) << name;
        }
        // Each water lies on the axis at its clock time: between the ticks
        // of its hour and the next, as far as its minutes say.
        for (const TWaterMark& mark : day.Marks) {
            const QTime clock =
                QTime::fromString(ClockText(day, mark.Time), QStringLiteral("HH:mm"));
            const auto tick =
                std::find_if(day.Hours.begin(), day.Hours.end(), [&](const TClockHour& h) {
                    return h.Hour == clock.hour() && h.Time <= mark.Time &&
                           mark.Time < h.Time + 3600;
                });
            ASSERT_NE(tick, day.Hours.end())
                << name << " " << ClockText(day, mark.Time).toStdString();
            const double x =
                chart.X(tick->Time) +
                (chart.X(tick->Time + 3600) - chart.X(tick->Time)) * clock.minute() / 60;
            EXPECT_NEAR(chart.X(mark.Time), x, 1.0)
                << name << " " << ClockText(day, mark.Time).toStdString();
        }
    }
    // The 10:50 low water of 14 March 2027 is at 10:50 on the axis.
    const THarbourDay spring = ComputeHarbourDay(sanFrancisco, predictor, QDate(2027, 3, 14));
    EXPECT_TRUE(LowWaterLine(spring).contains(QStringLiteral("10:5")))
        << LowWaterLine(spring).toStdString();
}

// Shown times are rounded to the nearest minute, as tidora-tides prints
// them: a water at hh:mm:30 or later reads as the next minute.
TEST(TideTexts, WaterTimesRoundToTheNearestMinute) {
    const tides::Station& kagoshima = StationNear(31.6, 130.6);
    const tides::Predictor predictor(kagoshima);
    int roundedUp = 0;
    for (QDate date(2027, 1, 1); date < QDate(2027, 1, 5); date = date.addDays(1)) {
        const THarbourDay day = ComputeHarbourDay(kagoshima, predictor, date);
        for (const TWaterMark& mark : day.Marks) {
            const QDateTime exact = QDateTime::fromSecsSinceEpoch(mark.Time, day.Zone);
            const QDateTime shown = exact.addSecs(exact.time().second() >= 30 ? 60 : 0);
            EXPECT_EQ(ClockText(day, mark.Time), shown.toString(QStringLiteral("HH:mm")));
            roundedUp += exact.time().second() >= 30 ? 1 : 0;
        }
    }
    EXPECT_GT(roundedUp, 0) << "some of the days' waters round up";
}

// In feet the scale's labels are round feet, the caption names the unit and
// every water's label is its metres / 0.3048 to the tenth; the water lines
// under the graph say the same.
TEST(TideChartUnits, FeetOnTheScaleAndTheWaters) {
    const tides::Station* station = tides::findStation("noaa/9414290");
    ASSERT_NE(station, nullptr);
    const THarbourDay day =
        ComputeHarbourDay(*station, tides::Predictor(*station), QDate(2026, 6, 15));
    SetShownHeightUnit(THeightUnit::Ft);
    const TTideChart chart(day, QRectF(0, 0, 620, 240), QFont(), QStringLiteral("MLLW"));
    const QString high = HighWaterLine(day);
    SetShownHeightUnit(THeightUnit::Cm);
    EXPECT_NEAR(std::fmod(chart.Step(), 30.48 / 2), 0, 1e-9) << chart.Step();
    bool caption = false;
    QStringList shown;
    for (const TChartText& text : chart.Texts()) {
        shown << text.Text;
        caption = caption || text.Text.startsWith(QStringLiteral("ft"));
    }
    EXPECT_TRUE(caption) << shown.join(u'|').toStdString();
    ASSERT_FALSE(day.Marks.empty());
    for (std::size_t i = 0; i < day.Marks.size(); ++i) {
        const TWaterMark& mark = day.Marks[i];
        const QString feet =
            QString::number(std::round(mark.Metres / 0.3048 * 10) / 10 + 0.0, 'f', 1) +
            QStringLiteral("ft");
        if (chart.WaterLabels()[i]) {
            EXPECT_TRUE(shown.join(u'|').contains(feet)) << feet.toStdString();
        }
        if (mark.High) {
            EXPECT_TRUE(high.contains(feet)) << high.toStdString() << " " << feet.toStdString();
        }
    }
    EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("cm")));
}

} // namespace
