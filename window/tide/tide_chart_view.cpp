#include "tide_chart_view.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "tide_chart.h"
#include "tide_stage.h"

TTideChartView::TTideChartView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void TTideChartView::SetDay(const THarbourDay* day) {
    Day = day;
    CursorTime.reset();
    Pinned = false;
    update();
}

QString TTideChartView::Reading() const {
    if (Day == nullptr || !CursorTime || !HeightAt) {
        return {};
    }
    return ReadingText(*Day, *CursorTime, HeightAt(*CursorTime));
}

// The whole minute under x, within the day.
std::int64_t TTideChartView::TimeAt(double x) const {
    const QRectF plot = TTideChart(*Day, rect(), font(), DatumName).Plot();
    const double way = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    const double time =
        static_cast<double>(Day->Start) + way * static_cast<double>(Day->End - Day->Start);
    return std::clamp<std::int64_t>(std::llround(time / 60) * 60, Day->Start, Day->End);
}

void TTideChartView::Point(std::int64_t time, bool pinned) {
    CursorTime = time;
    Pinned = pinned;
    update();
}

void TTideChartView::paintEvent(QPaintEvent*) {
    if (Day == nullptr) {
        return;
    }
    QPainter painter(this);
    const TTideChart chart(*Day, rect(), font(), DatumName);
    PaintTideChart(painter, chart, *Day, Now());
    if (!CursorTime) {
        return;
    }
    // A line at the cursor, a dot on the curve and the reading in a box at
    // the top of the plot, on the line's right where it fits, clear of the
    // chart's texts.
    const QRectF plot = chart.Plot();
    const double x = chart.X(*CursorTime);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(TideCurveColor);
    painter.drawEllipse(QPointF(x, chart.Y(HeightAt(*CursorTime))), 4, 4);
    painter.setFont(chart.Font());
    const QString text = Reading();
    const QFontMetricsF metrics(chart.Font());
    const QRectF box =
        chart.ReadingBox(x, QSizeF(metrics.horizontalAdvance(text) + 8, metrics.height() + 2));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The datum's name in the caption explains itself on hover.
bool TTideChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && Day != nullptr) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QRectF datum = TTideChart(*Day, rect(), font(), DatumName).DatumRect();
        if (datum.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), DatumHint, this, datum.toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void TTideChartView::mouseMoveEvent(QMouseEvent* event) {
    if (Day != nullptr && !Pinned) {
        Point(TimeAt(event->position().x()), false);
    }
    QWidget::mouseMoveEvent(event);
}

void TTideChartView::mousePressEvent(QMouseEvent* event) {
    if (Day != nullptr && event->button() == Qt::LeftButton) {
        Point(TimeAt(event->position().x()), true);
    }
    QWidget::mousePressEvent(event);
}

void TTideChartView::leaveEvent(QEvent* event) {
    if (!Pinned && CursorTime) {
        CursorTime.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

// Shift+← and Shift+→, or , and ., move the cursor by ten minutes; it
// starts at the present moment on today's date and at the middle of the
// day on others.
void TTideChartView::keyPressEvent(QKeyEvent* event) {
    const bool shifted = event->modifiers() == Qt::ShiftModifier;
    int step = 0;
    if ((shifted && event->key() == Qt::Key_Left) || event->key() == Qt::Key_Comma) {
        step = -1;
    } else if ((shifted && event->key() == Qt::Key_Right) || event->key() == Qt::Key_Period) {
        step = 1;
    }
    if (Day == nullptr || step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::int64_t from = CursorTime.value_or(Day->Start + (Day->End - Day->Start) / 2);
    if (!CursorTime && Now() >= Day->Start && Now() < Day->End) {
        from = Now();
    }
    const std::int64_t time = CursorTime ? from + step * CursorStep : from - from % CursorStep;
    Point(std::clamp(time, Day->Start, Day->End), true);
}
