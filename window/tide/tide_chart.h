// Drawing of one harbour day: night and twilight shading, the local clock's
// hours, the height axis on the harbour's fixed scale with the datum line,
// the tide curve, the high and low waters with their times and heights, the
// まずめ hours, any change of the clock, and a line at the present moment.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "harbour_day.h"

class QPainter;

inline const QColor TideNightColor(12, 18, 38);
inline const QColor TideTwilightColor(34, 48, 88);
inline const QColor TideDayColor(70, 104, 160);
inline const QColor TideCurveColor(0, 255, 255);
inline const QColor TideHighColor(255, 220, 0);
inline const QColor TideLowColor(255, 140, 160);
inline const QColor TideNowColor(255, 80, 80);
inline const QColor TideClockChangeColor(255, 170, 60);
inline const QColor TideMazumeColor(255, 200, 120);

// "朝まずめ" or "夕まずめ".
QString MazumeName(const TMazume& span);
// What the caption line says of the bars when some まずめ is not named over
// its own.
QString MazumeLegendText();

// A text the chart draws: every one has a rectangle of its own, inside the
// chart's area and apart from every other, and none inside the plot crosses
// the curve.
struct TChartText {
    QRectF Rect;
    QString Text;
    QColor Color;
    int Flags; // Qt::Alignment
};

// Where everything of a chart drawn into `area` goes.
class TTideChart {
public:
    // `font` is the font the texts start from; they grow with a large area.
    // `datumName` labels the zero line.
    TTideChart(const THarbourDay& day, const QRectF& area, const QFont& font,
               const QString& datumName);

    // The plotting rectangle inside the area, left of it the height axis,
    // above it the caption line and below it the hours.
    QRectF Plot() const { return PlotArea; }
    double X(std::int64_t time) const;
    double Y(double heightCm) const;
    // Height labels and grid lines are drawn every Step cm: a round step of
    // the unit the heights are shown in (ShownHeightUnit).
    double Step() const { return TickStep; }
    // The heights of the grid lines in cm, every Step across the plot.
    const std::vector<double>& HeightTicks() const { return Ticks; }
    QRectF Area() const { return Bounds; }
    const QFont& Font() const { return TextFont; }
    const std::vector<TChartText>& Texts() const { return Placed; }
    // The caption's part that names the datum, for its hover hint.
    QRectF DatumRect() const { return Datum; }
    // The curve as drawn: a point at every sample.
    const std::vector<QPointF>& Curve() const { return CurvePoints; }
    // The label of each of the day's Marks, in their order: its rectangle
    // among Texts(), or empty where the label gave way to texts of higher
    // rank (RankedFirst).
    const std::vector<std::optional<QRectF>>& WaterLabels() const { return Labels; }
    // Whether the water at `a` is labelled before the one at `b`: the
    // water farther from the middle of the harbour's range first, of equal
    // ones the earlier.
    bool RankedFirst(const TWaterMark& a, const TWaterMark& b) const;
    // The row under the まずめ bars at the top of the plot that holds the
    // dates and the まずめ names.
    QRectF NameRow() const;
    // Whether the caption line holds the まずめ legend, because some まずめ
    // found no room for its name over its bar.
    bool MazumeLegend() const { return Legend; }
    // Where the cursor's reading, `size` large, stands beside the line at
    // `x`: at the top of the plot on the line's right, else on its left, and
    // lower down where that would cover a text of the chart.
    QRectF ReadingBox(double x, QSizeF size) const;

private:
    void PlaceCaption(const QString& datumName);
    void PlaceHeights();
    void PlaceHours();
    void PlaceDates();
    void PlaceMarks();
    void PlaceMazume();
    bool Free(const QRectF& rect) const;
    // The curve's highest and lowest pixel rows over [left, right].
    std::pair<double, double> CurveRows(double left, double right) const;

    const THarbourDay& Day;
    QRectF Bounds;
    QFont TextFont;
    double LineHeight = 0;
    QRectF PlotArea;
    double Low = 0;    // cm at the bottom of the plot
    double High = 0;   // cm at its top
    double Middle = 0; // cm half way between the harbour's lowest and highest waters
    THeightUnit Unit;
    double TickStep = 0;     // cm
    double TickStepUnit = 0; // the same in Unit
    std::vector<double> Ticks;
    QRectF Datum;
    std::vector<QPointF> CurvePoints;
    std::vector<std::optional<QRectF>> Labels;
    bool Legend = false;
    std::vector<TChartText> Placed;
};

// The scale of the chart's texts for an area: 1 up to about the default
// window's chart, then growing with the area up to 2.5.
double ChartTextScale(const QRectF& area);

// Paints the day into `area`. `now` is drawn as a line when it falls on the
// day.
void PaintTideChart(QPainter& painter, const TTideChart& chart, const THarbourDay& day,
                    std::optional<std::int64_t> now);
// The same, laid out with the painter's font.
void PaintTideChart(QPainter& painter, const QRectF& area, const THarbourDay& day,
                    const QString& datumName, std::optional<std::int64_t> now);
