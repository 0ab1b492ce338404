#include "current_chart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "tides_clock.h"

namespace {

// Grid lines every whole knot, every half knot on a weak stream, every two
// knots on a strong one.
double TickStep(double reach) {
    return reach <= 1.5 ? 0.5 : reach <= 5 ? 1 : 2;
}

QString TickText(double knots) {
    const QString number = QString::number(knots, 'f', std::fmod(knots, 1) == 0 ? 0 : 1);
    return knots > 0 ? QLatin1Char('+') + number : number;
}

} // namespace

TCurrentChart::TCurrentChart(const TCurrentDay& day, const QRectF& area, const QFont& font)
    : Day(day), Bounds(area), TextFont(font) {
    const double scale = ChartTextScale(area);
    if (TextFont.pointSizeF() > 0) {
        TextFont.setPointSizeF(TextFont.pointSizeF() * scale);
    } else {
        TextFont.setPixelSize(static_cast<int>(std::lround(TextFont.pixelSize() * scale)));
    }
    const QFontMetricsF metrics(TextFont);
    LineHeight = metrics.height();
    const double axis = metrics.horizontalAdvance(QStringLiteral("+88.8")) + 6;
    // Room above and below the curve for a label of two lines at a peak.
    PlotArea = QRectF(area.left() + axis, area.top() + LineHeight + 2,
                      std::max(1.0, area.width() - axis - 4),
                      std::max(1.0, area.height() - 2 * LineHeight - 4));
    // The peaks stand a label's height inside the plot, where it has room.
    const double label = 2 * LineHeight + 4;
    Reach = day.Peak / std::max(0.3, 1 - 2 * label / PlotArea.height());
    const double step = TickStep(Reach);
    for (double k = -std::floor(Reach / step) * step; k <= Reach; k += step) {
        Ticks.push_back(std::fabs(k) < 1e-9 ? 0.0 : k);
    }
    for (std::size_t i = 0; i < day.Samples.size(); ++i) {
        const std::int64_t time =
            std::min(day.End, day.Start + static_cast<std::int64_t>(i) * TCurrentDay::SampleStep);
        CurvePoints.emplace_back(X(time), Y(day.Samples[i]));
    }
    for (const TCurrentMark& mark : day.Marks) {
        if (mark.Kind == tides::CurrentEventKind::Slack) {
            Slacks.emplace_back(X(mark.Time), Y(0));
        }
    }
    PlaceMarks();
    PlaceAxis();
    PlaceHours();
}

double TCurrentChart::X(std::int64_t time) const {
    const double span = static_cast<double>(std::max<std::int64_t>(1, Day.End - Day.Start));
    return PlotArea.left() + PlotArea.width() * static_cast<double>(time - Day.Start) / span;
}

double TCurrentChart::Y(double knots) const {
    return PlotArea.center().y() - knots / Reach * PlotArea.height() / 2;
}

bool TCurrentChart::Free(const QRectF& rect) const {
    return Bounds.contains(rect) &&
           std::none_of(Placed.begin(), Placed.end(),
                        [&rect](const TChartText& text) { return text.Rect.intersects(rect); });
}

// The peaks first: their labels stand just above a flood's and below an
// ebb's, and give way where an earlier one took the room.
void TCurrentChart::PlaceMarks() {
    const QFontMetricsF metrics(TextFont);
    for (const TCurrentMark& mark : Day.Marks) {
        if (mark.Kind == tides::CurrentEventKind::Slack) {
            continue;
        }
        const bool flood = mark.Kind == tides::CurrentEventKind::MaxFlood;
        const QString text =
            CurrentClockText(Day, mark.Time) + QLatin1Char('\n') + KnotsText(mark.Knots);
        const double width = metrics.horizontalAdvance(KnotsText(-88.88)) + 4;
        const double height = 2 * LineHeight;
        const double x =
            std::clamp(X(mark.Time) - width / 2, PlotArea.left(), PlotArea.right() - width);
        const double y = Y(mark.Knots);
        const QRectF rect(x, flood ? y - height - 3 : y + 3, width, height);
        if (Free(rect)) {
            Placed.push_back(
                {rect, text, flood ? CurrentFloodColor : CurrentEbbColor, Qt::AlignCenter});
        }
    }
}

void TCurrentChart::PlaceAxis() {
    const QFontMetricsF metrics(TextFont);
    for (const double knots : Ticks) {
        const QRectF rect(Bounds.left(), Y(knots) - LineHeight / 2,
                          PlotArea.left() - Bounds.left() - 3, LineHeight);
        if (Free(rect)) {
            Placed.push_back({rect, TickText(knots), Qt::white, Qt::AlignRight | Qt::AlignVCenter});
        }
    }
    const QString caption =
        QCoreApplication::translate("TCurrentChart", "上げ潮 ↑  下げ潮 ↓  (ノット)");
    const QRectF rect(PlotArea.left(), Bounds.top(), metrics.horizontalAdvance(caption) + 4,
                      LineHeight);
    if (Free(rect)) {
        Placed.push_back({rect, caption, Qt::white, Qt::AlignLeft | Qt::AlignVCenter});
    }
}

// Every third hour of the local clock under the plot.
void TCurrentChart::PlaceHours() {
    const TTidesClock clock(Day.Zone);
    const QFontMetricsF metrics(TextFont);
    for (const std::int64_t time : clock.Hours(Day.Date)) {
        const int hour = clock.Reading(time).Minute / 60;
        if (hour % 3 != 0 || time < Day.Start || time >= Day.End) {
            continue;
        }
        const QString text = QString::number(hour);
        const double width = metrics.horizontalAdvance(QStringLiteral("88")) + 4;
        const QRectF rect(X(time) - width / 2, PlotArea.bottom() + 1, width, LineHeight);
        if (Free(rect)) {
            Placed.push_back({rect, text, Qt::white, Qt::AlignCenter});
        }
    }
}

void PaintCurrentChart(QPainter& painter, const TCurrentChart& chart, const TCurrentDay& day,
                       std::optional<std::int64_t> now) {
    const QRectF plot = chart.Plot();
    painter.fillRect(chart.Area(), Qt::black);
    painter.fillRect(plot, TideNightColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 50), 1));
    for (const double knots : chart.KnotTicks()) {
        painter.drawLine(QPointF(plot.left(), chart.Y(knots)),
                         QPointF(plot.right(), chart.Y(knots)));
    }
    const TTidesClock clock(day.Zone);
    for (const std::int64_t time : clock.Hours(day.Date)) {
        if (clock.Reading(time).Minute / 60 % 3 == 0 && time > day.Start && time < day.End) {
            painter.drawLine(QPointF(chart.X(time), plot.top()),
                             QPointF(chart.X(time), plot.bottom()));
        }
    }
    // The stream's area from the zero line: flood and ebb in colours of
    // their own, clipped at the zero line.
    const double zero = chart.Y(0);
    if (!chart.Curve().empty()) {
        QPainterPath area;
        area.moveTo(chart.Curve().front().x(), zero);
        for (const QPointF& p : chart.Curve()) {
            area.lineTo(p);
        }
        area.lineTo(chart.Curve().back().x(), zero);
        area.closeSubpath();
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setClipRect(QRectF(plot.left(), plot.top(), plot.width(), zero - plot.top()));
        painter.setBrush(QColor(CurrentFloodColor.red(), CurrentFloodColor.green(),
                                CurrentFloodColor.blue(), 70));
        painter.drawPath(area);
        painter.setClipRect(QRectF(plot.left(), zero, plot.width(), plot.bottom() - zero));
        painter.setBrush(
            QColor(CurrentEbbColor.red(), CurrentEbbColor.green(), CurrentEbbColor.blue(), 70));
        painter.drawPath(area);
        painter.restore();
    }
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    painter.setPen(QPen(TideCurveColor, 2));
    painter.drawPolyline(chart.Curve().data(), static_cast<int>(chart.Curve().size()));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(CurrentSlackColor);
    for (const QPointF& slack : chart.SlackPoints()) {
        painter.drawEllipse(slack, 4, 4);
    }
    for (const TCurrentMark& mark : day.Marks) {
        if (mark.Kind != tides::CurrentEventKind::Slack) {
            painter.setBrush(mark.Kind == tides::CurrentEventKind::MaxFlood ? CurrentFloodColor
                                                                            : CurrentEbbColor);
            painter.drawEllipse(QPointF(chart.X(mark.Time), chart.Y(mark.Knots)), 3.5, 3.5);
        }
    }
    painter.setFont(chart.Font());
    for (const TChartText& text : chart.Texts()) {
        painter.setPen(text.Color);
        painter.drawText(text.Rect, text.Flags, text.Text);
    }
    if (now && *now >= day.Start && *now < day.End) {
        painter.setPen(QPen(TideNowColor, 1.5));
        painter.drawLine(QPointF(chart.X(*now), plot.top()), QPointF(chart.X(*now), plot.bottom()));
    }
}

TCurrentChartView::TCurrentChartView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
}

void TCurrentChartView::SetDay(const TCurrentDay* day) {
    Day = day;
    update();
}

void TCurrentChartView::paintEvent(QPaintEvent*) {
    if (Day == nullptr) {
        return;
    }
    QPainter painter(this);
    const TCurrentChart chart(*Day, rect(), font());
    PaintCurrentChart(painter, chart, *Day, Now ? std::optional(Now()) : std::nullopt);
}
