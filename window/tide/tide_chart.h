// Drawing of one harbour day: night and twilight shading, hour ticks, the
// height axis with the datum line, the tide curve, the high and low waters
// with their times and heights, and a line at the present moment.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

#include "harbour_day.h"

class QPainter;

inline const QColor TideNightColor(12, 18, 38);
inline const QColor TideTwilightColor(34, 48, 88);
inline const QColor TideDayColor(70, 104, 160);
inline const QColor TideCurveColor(0, 255, 255);
inline const QColor TideHighColor(255, 220, 0);
inline const QColor TideLowColor(255, 140, 160);
inline const QColor TideNowColor(255, 80, 80);

// Where instants and heights fall in a chart drawn into `area`.
class TTideChartFrame {
public:
    TTideChartFrame(const THarbourDay& day, const QRectF& area);

    // The plotting rectangle inside `area`, left of it the height axis and
    // below it the hour labels.
    QRectF Plot() const { return PlotArea; }
    double X(std::int64_t time) const;
    double Y(double heightCm) const;
    // Height labels are drawn every Step cm from Bottom to Top.
    int Bottom() const { return Low; }
    int Top() const { return High; }
    int Step() const { return TickStep; }

private:
    QRectF PlotArea;
    std::int64_t Start;
    std::int64_t End;
    int Low;
    int High;
    int TickStep;
};

// Paints the day into `area`. `now` is drawn as a line when it falls on the
// day. `datumName` labels the zero line.
void PaintTideChart(QPainter& painter, const QRectF& area, const THarbourDay& day,
                    const QString& datumName, std::optional<std::int64_t> now);
