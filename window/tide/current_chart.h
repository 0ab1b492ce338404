// Drawing of one day at a tidal current station: the signed speed around a
// zero line, flood above and ebb below, in knots, with the slack waters
// marked on the zero line, the strongest flood and ebb labelled with their
// times and speeds, the local clock's hours and a line at the present
// moment.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "current_day.h"
#include "tide_chart.h"

inline const QColor CurrentFloodColor(120, 220, 255);
inline const QColor CurrentEbbColor(255, 170, 120);
inline const QColor CurrentSlackColor(180, 255, 120);

// Where everything of a current chart drawn into `area` goes.
class TCurrentChart {
public:
    TCurrentChart(const TCurrentDay& day, const QRectF& area, const QFont& font);

    QRectF Plot() const { return PlotArea; }
    QRectF Area() const { return Bounds; }
    double X(std::int64_t time) const;
    double Y(double knots) const;
    // The knots of the grid lines, zero among them.
    const std::vector<double>& KnotTicks() const { return Ticks; }
    // A point on the zero line at each slack of the day, by time.
    const std::vector<QPointF>& SlackPoints() const { return Slacks; }
    // The curve as drawn: a point at every sample.
    const std::vector<QPointF>& Curve() const { return CurvePoints; }
    // The axis, hour and caption texts and a label at each strongest flood
    // and ebb ("06:20\n1.8kn"), none overlapping another.
    const std::vector<TChartText>& Texts() const { return Placed; }
    const QFont& Font() const { return TextFont; }

private:
    void PlaceAxis();
    void PlaceHours();
    void PlaceMarks();
    bool Free(const QRectF& rect) const;

    const TCurrentDay& Day;
    QRectF Bounds;
    QFont TextFont;
    double LineHeight = 0;
    QRectF PlotArea;
    double Reach = 1; // knots at the top of the plot, and below at its bottom
    std::vector<double> Ticks;
    std::vector<QPointF> Slacks;
    std::vector<QPointF> CurvePoints;
    std::vector<TChartText> Placed;
};

void PaintCurrentChart(QPainter& painter, const TCurrentChart& chart, const TCurrentDay& day,
                       std::optional<std::int64_t> now);

// The tide window's graph of a current station's day.
class TCurrentChartView : public QWidget {
public:
    explicit TCurrentChartView(QWidget* parent);

    // Shows a day, null for none.
    void SetDay(const TCurrentDay* day);
    std::function<std::int64_t()> Now;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TCurrentDay* Day = nullptr;
};
