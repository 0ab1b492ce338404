#include "tide_chart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double AxisWidth = 44;
constexpr double HourLabelHeight = 18;
constexpr double TopMargin = 20;     // the unit and datum line of text
constexpr double MarkLabelRoom = 30; // above the highest and below the lowest water

// Round steps for the height axis, the first that gives at most six labels.
int HeightStep(double span) {
    for (const int step : {10, 20, 25, 50, 100, 200, 250, 500, 1000}) {
        if (span / step <= 6) {
            return step;
        }
    }
    return 2000;
}

// Shades [from, to) of the plot in `color`.
void Shade(QPainter& painter, const TTideChartFrame& frame, std::int64_t from, std::int64_t to,
           const QColor& color) {
    const QRectF plot = frame.Plot();
    const double left = std::clamp(frame.X(from), plot.left(), plot.right());
    const double right = std::clamp(frame.X(to), plot.left(), plot.right());
    if (right > left) {
        painter.fillRect(QRectF(left, plot.top(), right - left, plot.height()), color);
    }
}

// Night outside the civil twilight, twilight between it and the sunrise or
// sunset, daylight between them.
void PaintSky(QPainter& painter, const TTideChartFrame& frame, const THarbourDay& day) {
    const tides::SunCrossing& civil = day.Sun.civil;
    const tides::SunCrossing& light = day.Sun.daylight;
    const std::int64_t before = day.Start - 86400;
    const std::int64_t after = day.End + 86400;
    Shade(painter, frame, before, after,
          civil.path == tides::SunPath::AlwaysBelow ? TideNightColor : TideTwilightColor);
    if (civil.path == tides::SunPath::Crosses) {
        Shade(painter, frame, before, civil.rise, TideNightColor);
        Shade(painter, frame, civil.set, after, TideNightColor);
    }
    if (light.path == tides::SunPath::AlwaysAbove) {
        Shade(painter, frame, before, after, TideDayColor);
    } else if (light.path == tides::SunPath::Crosses) {
        Shade(painter, frame, light.rise, light.set, TideDayColor);
    }
}

void PaintAxes(QPainter& painter, const TTideChartFrame& frame, const THarbourDay& day,
               const QString& datumName) {
    const QRectF plot = frame.Plot();
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int h = frame.Bottom(); h <= frame.Top(); h += frame.Step()) {
        const double y = frame.Y(h);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(Qt::white);
    for (int h = frame.Bottom(); h <= frame.Top(); h += frame.Step()) {
        const QRectF label(plot.left() - AxisWidth, frame.Y(h) - metrics.height() / 2,
                           AxisWidth - 4, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(h));
    }
    // The unit and the datum above the axis; the datum is the dashed line.
    painter.drawText(QRectF(plot.left() - AxisWidth, plot.top() - metrics.height() - 3,
                            plot.width() + AxisWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("cm  (0 = %1, 破線)").arg(datumName));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    const double zero = frame.Y(0);
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));

    // Hour ticks on the local clock; labels every three hours.
    painter.setPen(QPen(Qt::white, 1));
    for (int hour = 0; hour <= 24; ++hour) {
        const std::int64_t t = hour == 24 ? day.End : day.Start + hour * 3600;
        const double x = frame.X(t);
        const double length = hour % 3 == 0 ? 6 : 3;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + length));
        if (hour % 3 == 0) {
            painter.drawText(QRectF(x - 20, plot.bottom() + 4, 40, HourLabelHeight - 4),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(hour));
        }
    }
    painter.drawRect(plot);
}

void PaintCurve(QPainter& painter, const TTideChartFrame& frame, const THarbourDay& day) {
    QPainterPath path;
    for (std::size_t i = 0; i < day.Samples.size(); ++i) {
        const QPointF p(frame.X(day.SampleTime(i)), frame.Y(day.Samples[i]));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    painter.setPen(QPen(TideCurveColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void PaintMarks(QPainter& painter, const TTideChartFrame& frame, const THarbourDay& day) {
    const QFontMetricsF metrics(painter.font());
    const QRectF plot = frame.Plot();
    for (const TWaterMark& mark : day.Marks) {
        const QPointF at(frame.X(mark.Time), frame.Y(mark.HeightCm));
        const QColor color = mark.High ? TideHighColor : TideLowColor;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(color);
        painter.drawEllipse(at, 4, 4);

        const QString text = ClockText(day, mark.Time) + QLatin1Char(' ') +
                             QString::number(mark.HeightCm) + QStringLiteral("cm");
        const double width = metrics.horizontalAdvance(text) + 2;
        const double left = std::clamp(at.x() - width / 2, plot.left(), plot.right() - width);
        const double top = mark.High ? at.y() - 8 - metrics.height() : at.y() + 8;
        painter.setPen(color);
        painter.drawText(QRectF(left, top, width, metrics.height()), Qt::AlignCenter, text);
    }
}

} // namespace

TTideChartFrame::TTideChartFrame(const THarbourDay& day, const QRectF& area)
    : PlotArea(area.adjusted(AxisWidth, TopMargin, -10, -HourLabelHeight)), Start(day.Start),
      End(day.End) {
    double low = 0;
    double high = 0;
    for (const double h : day.Samples) {
        low = std::min(low, h);
        high = std::max(high, h);
    }
    TickStep = HeightStep(high - low);
    Low = static_cast<int>(std::floor(low / TickStep)) * TickStep;
    High = static_cast<int>(std::ceil(high / TickStep)) * TickStep;
    if (High == Low) {
        High = Low + TickStep;
    }
    // Room for the labels of the waters above and below the curve.
    const double scale = (PlotArea.height() - 2 * MarkLabelRoom) / (High - Low);
    Low = static_cast<int>(std::floor((Low - MarkLabelRoom / scale) / TickStep)) * TickStep;
    High = static_cast<int>(std::ceil((High + MarkLabelRoom / scale) / TickStep)) * TickStep;
}

double TTideChartFrame::X(std::int64_t time) const {
    return PlotArea.left() +
           PlotArea.width() * static_cast<double>(time - Start) / static_cast<double>(End - Start);
}

double TTideChartFrame::Y(double heightCm) const {
    return PlotArea.bottom() - PlotArea.height() * (heightCm - Low) / (High - Low);
}

void PaintTideChart(QPainter& painter, const QRectF& area, const THarbourDay& day,
                    const QString& datumName, std::optional<std::int64_t> now) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::black);
    const TTideChartFrame frame(day, area);
    PaintSky(painter, frame, day);
    PaintAxes(painter, frame, day, datumName);
    if (now && *now >= day.Start && *now < day.End) {
        const double x = frame.X(*now);
        painter.setPen(QPen(TideNowColor, 1.5));
        painter.drawLine(QPointF(x, frame.Plot().top()), QPointF(x, frame.Plot().bottom()));
    }
    painter.setClipRect(frame.Plot().adjusted(-6, -6, 6, 6));
    PaintCurve(painter, frame, day);
    PaintMarks(painter, frame, day);
    painter.restore();
}
