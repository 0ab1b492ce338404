#include "tide_chart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "harbour_texts.h"
#include "shown_time.h"
#include "tide_days.h"

namespace {

constexpr double TickLength = 6;
constexpr double MarkRadius = 4;
constexpr double MazumeBar = 3;

// Shades [from, to) of the plot in `color`.
void Shade(QPainter& painter, const TTideChart& chart, std::int64_t from, std::int64_t to,
           const QColor& color) {
    const QRectF plot = chart.Plot();
    const double left = std::clamp(chart.X(from), plot.left(), plot.right());
    const double right = std::clamp(chart.X(to), plot.left(), plot.right());
    if (right > left) {
        painter.fillRect(QRectF(left, plot.top(), right - left, plot.height()), color);
    }
}

// Each day's sun: night outside the civil twilight, twilight between it and
// the sunrise or sunset, daylight between them.
void PaintSky(QPainter& painter, const TTideChart& chart, const THarbourDay& day) {
    const std::vector<sky::SunDay> suns = DaySuns(day);
    for (std::size_t i = 0; i < suns.size(); ++i) {
        const std::int64_t from = i == 0 ? day.Start : day.Midnights[i - 1];
        const std::int64_t to = i + 1 < suns.size() ? day.Midnights[i] : day.End;
        painter.save();
        const QRectF plot = chart.Plot();
        painter.setClipRect(
            QRectF(QPointF(chart.X(from), plot.top()), QPointF(chart.X(to), plot.bottom())));
        const sky::SunCrossing& civil = suns[i].civil;
        const sky::SunCrossing& light = suns[i].daylight;
        const std::int64_t before = from - 86400;
        const std::int64_t after = to + 86400;
        Shade(painter, chart, before, after,
              civil.path == sky::SunPath::AlwaysBelow ? TideNightColor : TideTwilightColor);
        if (civil.path == sky::SunPath::Crosses) {
            Shade(painter, chart, before, civil.rise, TideNightColor);
            Shade(painter, chart, civil.set, after, TideNightColor);
        }
        if (light.path == sky::SunPath::AlwaysAbove) {
            Shade(painter, chart, before, after, TideDayColor);
        } else if (light.path == sky::SunPath::Crosses) {
            Shade(painter, chart, light.rise, light.set, TideDayColor);
        }
        painter.restore();
    }
}

void PaintGrid(QPainter& painter, const TTideChart& chart, const THarbourDay& day) {
    const QRectF plot = chart.Plot();
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (const double h : chart.HeightTicks()) {
        painter.drawLine(QPointF(plot.left(), chart.Y(h)), QPointF(plot.right(), chart.Y(h)));
    }
    // The datum is the dashed line.
    if (chart.Y(0) >= plot.top() && chart.Y(0) <= plot.bottom()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), chart.Y(0)), QPointF(plot.right(), chart.Y(0)));
    }
    // A tick at every hour of the clock, longer where its label may stand.
    painter.setPen(QPen(Qt::white, 1));
    for (const TClockHour& hour : day.Hours) {
        const double x = chart.X(hour.Time);
        const double length = hour.Hour % 3 == 0 ? TickLength : TickLength / 2;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + length));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    // The days of a span apart.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    for (const std::int64_t midnight : day.Midnights) {
        painter.drawLine(QPointF(chart.X(midnight), plot.top()),
                         QPointF(chart.X(midnight), plot.bottom()));
    }
    // A change of the clock: a dotted line where the hour is skipped or
    // repeated.
    painter.setPen(QPen(TideClockChangeColor, 1.5, Qt::DotLine));
    for (const TClockChange& change : day.Changes) {
        const double x = chart.X(change.Time);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

void PaintCurve(QPainter& painter, const TTideChart& chart) {
    const std::vector<QPointF>& points = chart.Curve();
    painter.setPen(QPen(TideCurveColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// The clock's reading at a change: to the minute, or to the second where an
// offset with seconds (an old local mean time, Tokyo's +09:18:59 until 1888)
// leaves the clock between minutes, as rounding would show the minute after.
QString ClockAtChange(std::int64_t clockSeconds) {
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(clockSeconds, QTimeZone::utc());
    return clock.toString(clockSeconds % 60 == 0 ? QStringLiteral("HH:mm")
                                                 : QStringLiteral("HH:mm:ss"));
}

QString ClockChangeText(const TClockChange& change) {
    return QCoreApplication::translate("TideChart", "時計 %1→%2")
        .arg(ClockAtChange(change.Time + change.OffsetBefore),
             ClockAtChange(change.Time + change.OffsetAfter));
}

// The step between height labels in the unit: the first round one that
// leaves room between them.
double HeightStep(double pixelsPerCm, double lineHeight, THeightUnit unit) {
    static constexpr std::array<double, 12> Metric{5,   10,  20,  25,   50,   100,
                                                   200, 250, 500, 1000, 2000, 5000};
    static constexpr std::array<double, 9> Feet{0.5, 1, 2, 5, 10, 20, 50, 100, 200};
    const double cmPerUnit = HeightIn(1.0, THeightUnit::Cm) / HeightIn(1.0, unit);
    const auto first = [&](const auto& steps, double scale) {
        for (const double step : steps) {
            if (step * scale * cmPerUnit * pixelsPerCm >= 1.6 * lineHeight) {
                return step * scale;
            }
        }
        return steps.back() * scale;
    };
    switch (unit) {
    case THeightUnit::M:
        return first(Metric, 0.01);
    case THeightUnit::Ft:
        return first(Feet, 1);
    case THeightUnit::Cm:
        break;
    }
    return first(Metric, 1);
}

// Decimals a height label needs at this step in the unit: "0.05", "2.5", "3".
int StepDecimals(double step) {
    int decimals = 0;
    while (decimals < 2 && std::abs(step - std::round(step)) > 1e-9) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

// The まずめ of every day of a span.
// A bar along the top of the plot under each まずめ.
void PaintMazume(QPainter& painter, const TTideChart& chart, const THarbourDay& day) {
    const QRectF plot = chart.Plot();
    for (const TMazume& span : DayMazume(day)) {
        const double left = std::clamp(chart.X(span.From), plot.left(), plot.right());
        const double right = std::clamp(chart.X(span.To), plot.left(), plot.right());
        painter.fillRect(QRectF(left, plot.top(), right - left, MazumeBar), TideMazumeColor);
    }
}

} // namespace

QString MazumeLegendText() {
    return QCoreApplication::translate("TideChart", "橙の帯: 朝まずめ・夕まずめ");
}

QString MazumeName(const TMazume& span) {
    return span.Morning ? QCoreApplication::translate("TideChart", "朝まずめ")
                        : QCoreApplication::translate("TideChart", "夕まずめ");
}

double ChartTextScale(const QRectF& area) {
    const double grow = std::min(area.width() / 620, area.height() / 240);
    // In quarter steps, so that a window being resized does not lay its
    // texts out anew at every pixel.
    return std::clamp(std::floor(grow * 4) / 4, 1.0, 2.5);
}

TTideChart::TTideChart(const THarbourDay& day, const QRectF& area, const QFont& font,
                       const QString& datumName)
    : Day(day), Bounds(area), TextFont(font), Unit(ShownHeightUnit()) {
    const double scale = ChartTextScale(area);
    if (TextFont.pointSizeF() > 0) {
        TextFont.setPointSizeF(TextFont.pointSizeF() * scale);
    } else {
        TextFont.setPixelSize(static_cast<int>(std::lround(TextFont.pixelSize() * scale)));
    }
    const QFontMetricsF metrics(TextFont);
    LineHeight = metrics.height();
    // The row of the dates and the まずめ names under the bars at the top.
    const double nameRow = MazumeBar + 1 + LineHeight + 1;

    const TTideRange heights = day.Scale();
    const double low = heights.LowCm;
    const double high = std::max(heights.HighCm, low + 10);
    // Room on the left for the widest height label the scale can reach.
    const double reach = HeightIn(std::max(std::abs(low), std::abs(high)) / 100, Unit) * 2 + 10;
    const QString widest = Unit == THeightUnit::Cm ? QString::number(static_cast<int>(reach))
                                                   : QString::number(reach, 'f', 2);
    const double axis = metrics.horizontalAdvance(QLatin1Char('-') + widest) + 8;
    const double right = std::max(6.0, metrics.horizontalAdvance(QStringLiteral("24")) / 2 + 2);
    PlotArea = area.adjusted(axis, LineHeight + 4, -right, -(TickLength + LineHeight + 2));
    // Between the harbour's lowest and highest water and the plot's edges,
    // room for the labels of the waters, and above them the row of names:
    // the curve never reaches into that row.
    const double room = LineHeight + 2 * MarkRadius + 2;
    const double pixelsPerCm = std::max(1.0, PlotArea.height() - 2 * room - nameRow) / (high - low);
    Low = low - room / pixelsPerCm;
    High = high + (room + nameRow) / pixelsPerCm;
    Middle = (low + high) / 2;
    TickStepUnit = HeightStep(pixelsPerCm, LineHeight, Unit);
    TickStep = TickStepUnit * HeightIn(1.0, THeightUnit::Cm) / HeightIn(1.0, Unit);
    CurvePoints.reserve(day.Samples.size());
    for (std::size_t i = 0; i < day.Samples.size(); ++i) {
        CurvePoints.emplace_back(X(day.SampleTime(i)), Y(day.Samples[i]));
    }

    // The first placed keeps its room: the axes, the dates, the まずめ
    // names, the waters by rank; the caption, outside the plot, last, as it
    // carries the まずめ legend when a name was left out.
    PlaceHeights();
    PlaceHours();
    PlaceDates();
    PlaceMazume();
    PlaceMarks();
    PlaceCaption(datumName);
}

double TTideChart::X(std::int64_t time) const {
    return PlotArea.left() + PlotArea.width() * static_cast<double>(time - Day.Start) /
                                 static_cast<double>(Day.End - Day.Start);
}

double TTideChart::Y(double heightCm) const {
    return PlotArea.bottom() - PlotArea.height() * (heightCm - Low) / (High - Low);
}

bool TTideChart::Free(const QRectF& rect) const {
    return Bounds.contains(rect) &&
           std::none_of(Placed.begin(), Placed.end(),
                        [&rect](const TChartText& text) { return text.Rect.intersects(rect); });
}

std::pair<double, double> TTideChart::CurveRows(double left, double right) const {
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    if (CurvePoints.empty()) {
        return {top, bottom};
    }
    // The samples stand evenly spaced but for the last, which may be
    // nearer: the segments over [left, right] start at most one before the
    // sample under `left`.
    const double perSample =
        PlotArea.width() * THarbourDay::SampleStep / static_cast<double>(Day.End - Day.Start);
    const auto last = static_cast<std::ptrdiff_t>(CurvePoints.size()) - 1;
    const auto index = [&](double x) {
        return std::clamp<std::ptrdiff_t>(
            static_cast<std::ptrdiff_t>(std::floor((x - PlotArea.left()) / perSample)), 0, last);
    };
    const auto yAt = [](const QPointF& a, const QPointF& b, double x) {
        return b.x() == a.x() ? a.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    };
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, index(left) - 1);
         i < std::min(last, index(right) + 1); ++i) {
        const QPointF& a = CurvePoints[static_cast<std::size_t>(i)];
        const QPointF& b = CurvePoints[static_cast<std::size_t>(i) + 1];
        const double from = std::max(left, a.x());
        const double to = std::min(right, b.x());
        if (from > to) {
            continue;
        }
        for (const double y : {yAt(a, b, from), yAt(a, b, to)}) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {top, bottom};
}

bool TTideChart::RankedFirst(const TWaterMark& a, const TWaterMark& b) const {
    const double ra = std::abs(a.HeightCm - Middle);
    const double rb = std::abs(b.HeightCm - Middle);
    return ra != rb ? ra > rb : a.Time < b.Time;
}

QRectF TTideChart::NameRow() const {
    return {PlotArea.left(), PlotArea.top() + MazumeBar + 1, PlotArea.width(), LineHeight};
}

QRectF TTideChart::ReadingBox(double x, QSizeF size) const {
    const double right = x + 4;
    const double left = std::max(PlotArea.left(), x - 4 - size.width());
    const std::vector<double> lefts = right + size.width() <= PlotArea.right()
                                          ? std::vector<double>{right, left}
                                          : std::vector<double>{left};
    for (double top = PlotArea.top() + 2; top + size.height() <= PlotArea.bottom();
         top += size.height()) {
        for (const double l : lefts) {
            const QRectF box(QPointF(l, top), size);
            if (std::none_of(Placed.begin(), Placed.end(), [&box](const TChartText& text) {
                    return text.Rect.intersects(box);
                })) {
                return box;
            }
        }
    }
    // Crowded all the way down: under the row of names, which stay readable.
    return {QPointF(lefts.front(), NameRow().bottom() + 1), size};
}

// The unit and the datum on the left above the plot, any change of the clock
// and the まずめ legend on the right; the datum's name shortens where they do
// not fit.
void TTideChart::PlaceCaption(const QString& datumName) {
    const QFontMetricsF metrics(TextFont);
    QStringList changes;
    for (const TClockChange& change : Day.Changes) {
        changes << ClockChangeText(change);
    }
    const QString changeText = changes.join(QStringLiteral("  "));
    const double changeWidth = changeText.isEmpty() ? 0 : metrics.horizontalAdvance(changeText) + 2;
    const QRectF changeRect(Bounds.right() - changeWidth, Bounds.top(), changeWidth, LineHeight);
    const QString legendText = MazumeLegendText();
    const double legendWidth = Legend ? metrics.horizontalAdvance(legendText) + 2 : 0;
    const double gap = changeText.isEmpty() ? 0 : LineHeight;
    const QRectF legendRect(changeRect.left() - gap - legendWidth, Bounds.top(), legendWidth,
                            LineHeight);
    const double rightEnd = Legend ? legendRect.left() : changeRect.left();
    for (const QString& caption :
         {QCoreApplication::translate("TideChart", "%1  (0 = %2, 破線)")
              .arg(HeightUnitName(Unit), datumName),
          QStringLiteral("%1 (0 = %2)").arg(HeightUnitName(Unit), datumName),
          HeightUnitName(Unit)}) {
        const QRectF rect(Bounds.left(), Bounds.top(), metrics.horizontalAdvance(caption) + 2,
                          LineHeight);
        if ((changeText.isEmpty() && !Legend) || rect.right() + LineHeight <= rightEnd ||
            caption == HeightUnitName(Unit)) {
            Datum = rect;
            Placed.push_back({rect, caption, Qt::white, Qt::AlignLeft | Qt::AlignVCenter});
            break;
        }
    }
    if (!changeText.isEmpty() && Free(changeRect)) {
        Placed.push_back(
            {changeRect, changeText, TideClockChangeColor, Qt::AlignRight | Qt::AlignVCenter});
    }
    if (Legend && Free(legendRect)) {
        Placed.push_back(
            {legendRect, legendText, TideMazumeColor, Qt::AlignRight | Qt::AlignVCenter});
    }
}

// Labels every Step cm, each whole beside the plot.
void TTideChart::PlaceHeights() {
    const int decimals = StepDecimals(TickStepUnit);
    for (int n = static_cast<int>(std::ceil(Low / TickStep)); n * TickStep <= High; ++n) {
        const double h = n * TickStep;
        Ticks.push_back(h);
        const QRectF rect(Bounds.left(), Y(h) - LineHeight / 2, PlotArea.left() - 4 - Bounds.left(),
                          LineHeight);
        if (rect.top() >= PlotArea.top() && rect.bottom() <= PlotArea.bottom() && Free(rect)) {
            Placed.push_back({rect, QString::number(n * TickStepUnit, 'f', decimals), Qt::white,
                              Qt::AlignRight | Qt::AlignVCenter});
        }
    }
}

// The clock's hours under the plot, every one, two, three, six or twelve
// hours: the first that keeps them apart.
void TTideChart::PlaceHours() {
    const QFontMetricsF metrics(TextFont);
    const double width = metrics.horizontalAdvance(QStringLiteral("24")) + 2;
    const double perHour = PlotArea.width() * 3600 / static_cast<double>(Day.End - Day.Start);
    int step = 12;
    for (const int s : {1, 2, 3, 6}) {
        if (s * perHour >= width + LineHeight) {
            step = s;
            break;
        }
    }
    for (const TClockHour& hour : Day.Hours) {
        if (hour.Hour % step != 0) {
            continue;
        }
        const QString text = QString::number(hour.Hour);
        const double w = metrics.horizontalAdvance(text) + 2;
        const QRectF rect(X(hour.Time) - w / 2, PlotArea.bottom() + TickLength, w, LineHeight);
        if (Free(rect)) {
            Placed.push_back({rect, text, Qt::white, Qt::AlignCenter});
        }
    }
}

// In a span of days, each day's date at the top of its part of the plot.
void TTideChart::PlaceDates() {
    if (Day.Midnights.empty()) {
        return;
    }
    const QFontMetricsF metrics(TextFont);
    for (std::size_t i = 0; i <= Day.Midnights.size(); ++i) {
        const QDate date = Day.Date.addDays(static_cast<qint64>(i));
        const QString text = QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
        const double from = X(i == 0 ? Day.Start : Day.Midnights[i - 1]);
        const double to = X(i < Day.Midnights.size() ? Day.Midnights[i] : Day.End);
        const double width = metrics.horizontalAdvance(text) + 2;
        const QRectF rect((from + to - width) / 2, NameRow().top(), width, LineHeight);
        if (PlotArea.contains(rect) && Free(rect)) {
            Placed.push_back({rect, text, Qt::white, Qt::AlignCenter});
        }
    }
}

// Each water's time and height above a high water or below a low one, clear
// of the curve over the label's width: next to the water, else further out,
// or a little to either side, then on the other side of the curve. The
// waters are labelled by rank, so that where two labels would overlap the
// one of lower rank finds another place or is left out (the lines under the
// chart list every water).
void TTideChart::PlaceMarks() {
    const QFontMetricsF metrics(TextFont);
    const double gap = MarkRadius + 2;
    const double step = LineHeight / 2;
    std::vector<std::size_t> order(Day.Marks.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return RankedFirst(Day.Marks[a], Day.Marks[b]);
    });
    Labels.assign(Day.Marks.size(), std::nullopt);
    for (const std::size_t i : order) {
        const TWaterMark& mark = Day.Marks[i];
        const QString text =
            ClockText(Day, mark.Time) + QLatin1Char(' ') + MarkHeightText(mark, Unit);
        const double width = metrics.horizontalAdvance(text) + 2;
        const double x = X(mark.Time);
        // Where the label may stand across: centred on the water, or shifted
        // by up to half its width, the water still under it.
        std::array<double, 5> lefts{};
        std::array<std::pair<double, double>, 5> rows{};
        const std::array<double, 5> shifts{0, -width / 4, width / 4, -width / 2, width / 2};
        for (std::size_t s = 0; s < shifts.size(); ++s) {
            lefts[s] =
                std::clamp(x - width / 2 + shifts[s], PlotArea.left(), PlotArea.right() - width);
            // A little beyond the label's ends too, where the curve may be
            // steep.
            rows[s] = CurveRows(lefts[s] - MarkRadius, lefts[s] + width + MarkRadius);
        }
        for (const bool up : mark.High ? std::array{true, false} : std::array{false, true}) {
            for (int k = 0; !Labels[i]; ++k) {
                bool inside = false;
                for (std::size_t s = 0; s < shifts.size() && !Labels[i]; ++s) {
                    const double top = up ? rows[s].first - gap - LineHeight - k * step
                                          : rows[s].second + gap + k * step;
                    const QRectF rect(lefts[s], top, width, LineHeight);
                    if (!PlotArea.contains(rect)) {
                        continue;
                    }
                    inside = true;
                    if (Free(rect)) {
                        Labels[i] = rect;
                        Placed.push_back({rect, text, mark.High ? TideHighColor : TideLowColor,
                                          Qt::AlignCenter});
                    }
                }
                if (!inside) {
                    break;
                }
            }
            if (Labels[i]) {
                break;
            }
        }
    }
}

// Each まずめ named in the row of names under its bar: over the bar's middle,
// or else over either end of it. Where one finds no room (next to a date or
// another name, in a span of many days) the caption line names the bars
// instead.
void TTideChart::PlaceMazume() {
    const QFontMetricsF metrics(TextFont);
    for (const TMazume& span : DayMazume(Day)) {
        const double from = std::max(X(span.From), PlotArea.left());
        const double to = std::min(X(span.To), PlotArea.right());
        if (to <= from) {
            continue;
        }
        const double width = metrics.horizontalAdvance(MazumeName(span)) + 2;
        bool named = false;
        for (const double centre : {(from + to) / 2, from, to}) {
            const double left =
                std::clamp(centre - width / 2, PlotArea.left(), PlotArea.right() - width);
            const QRectF rect(left, NameRow().top(), width, LineHeight);
            if (PlotArea.contains(rect) && Free(rect)) {
                Placed.push_back({rect, MazumeName(span), TideMazumeColor, Qt::AlignCenter});
                named = true;
                break;
            }
        }
        Legend = Legend || !named;
    }
}

void PaintTideChart(QPainter& painter, const TTideChart& chart, const THarbourDay& day,
                    std::optional<std::int64_t> now) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(chart.Area(), Qt::black);
    PaintSky(painter, chart, day);
    PaintGrid(painter, chart, day);
    PaintMazume(painter, chart, day);
    if (now && *now >= day.Start && *now < day.End) {
        const double x = chart.X(*now);
        painter.setPen(QPen(TideNowColor, 1.5));
        painter.drawLine(QPointF(x, chart.Plot().top()), QPointF(x, chart.Plot().bottom()));
    }
    painter.save();
    painter.setClipRect(chart.Plot());
    PaintCurve(painter, chart);
    painter.restore();
    for (const TWaterMark& mark : day.Marks) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(mark.High ? TideHighColor : TideLowColor);
        painter.drawEllipse(QPointF(chart.X(mark.Time), chart.Y(mark.HeightCm)), MarkRadius,
                            MarkRadius);
    }
    painter.setFont(chart.Font());
    for (const TChartText& text : chart.Texts()) {
        painter.setPen(text.Color);
        painter.drawText(text.Rect, text.Flags, text.Text);
    }
    painter.restore();
}

void PaintTideChart(QPainter& painter, const QRectF& area, const THarbourDay& day,
                    const QString& datumName, std::optional<std::int64_t> now) {
    PaintTideChart(painter, TTideChart(day, area, painter.font(), datumName), day, now);
}
