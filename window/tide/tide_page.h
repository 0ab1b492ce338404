// The tide window's view drawn as a page to print or save: the harbour, the
// date or dates, the clock the times are in, then the day graph (one, three
// or seven days) or the month table, and at the foot the data's source and
// the caution that the predictions are not for navigation.
#pragma once

#include <QDate>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <vector>

#include "harbour_day.h"
#include "tide_days.h"

class QPainter;

struct TTidePage {
    const tides::Station* Station = nullptr;
    // The selected date, whose waters and sun are written under the graph.
    const THarbourDay* Day = nullptr;
    // What the graph shows: Day, or a span of days from it.
    const THarbourDay* Graph = nullptr;
    // Set while the month table is shown: the page holds the month's days
    // instead of the graph.
    const std::vector<TTideDayRow>* Month = nullptr;
    // The window's font family.
    QString Family;
    // The date the month's days mark as today.
    QDate Today;
};

// Landscape for the graph, portrait for the month table.
QPageLayout::Orientation TidePageOrientation(const TTidePage& page);

// Draws the page into `area`, whose unit is the point (1/72 inch): the
// painter's transform takes points to the device, so that a printer or a
// large image gets every line and letter at its own resolution.
void PaintTidePage(QPainter& painter, const QRectF& area, const TTidePage& page);
