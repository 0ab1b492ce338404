// What the tide window shows, read from its widgets by their names.
#pragma once

#include <QLabel>
#include <QString>

#include "TideWindow.h"
#include "harbour_day.h"
#include "tide_chart_view.h"
#include "tide_page.h"

// The heading above the day: date, moon and tide name, and the present.
inline QString HeadingShown(const TTideWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("TideHeading"))->text();
}

// The curve's reading at the chart's cursor, empty while it has none.
inline QString ReadingShown(const TTideWindow& window) {
    return window.findChild<TTideChartView*>(QStringLiteral("TideChart"))->Reading();
}

// The selected day as the window shows it, null while no harbour is shown.
inline const THarbourDay* DayShown(const TTideWindow& window) {
    return window.PageShown().Day;
}
