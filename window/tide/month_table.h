// The tide window's month table: one row per date of a month at a harbour,
// the same days tidora-tides --days prints (harbour/tide_days.h), read on the
// harbour's clock: date, weekday, tide name, moon age, the high and low
// waters, the day's range, sunrise and sunset, and the moon's rise, set and
// transit. Today's row is marked, 大潮 stands out, and Saturdays, Sundays and,
// at a Japanese harbour, Japan's public holidays are coloured as calendars
// colour them.
#pragma once

#include <QDate>
#include <QTableWidget>
#include <QTimeZone>

#include <string>
#include <vector>

#include "tide_days.h"

class TScaledCells;

class TMonthTable : public QTableWidget {
public:
    enum TColumn {
        DateColumn,
        WeekdayColumn,
        TideColumn,
        AgeColumn,
        HighColumn,
        LowColumn,
        RangeColumn,
        SunriseColumn,
        SunsetColumn,
        MoonriseColumn,
        MoonsetColumn,
        MoonTransitColumn,
        ColumnCount
    };

    explicit TMonthTable(QWidget* parent);

    // Shows the month of `date` at the station, with `date` selected and
    // `today` marked. The rows are read anew only for another station or
    // month.
    void Show(const tides::Station& station, QDate date, QDate today);
    // Forgets the rows, as for another station.
    void Clear();
    // The date of a row.
    QDate RowDate(int row) const;

    // "05:45 230  17:02 233": a day's waters as the table shows them.
    static QString WatersText(const std::vector<const TTideRow*>& waters);
    // A moon time as its cell shows it: "—" on a day without the event.
    static QString MoonText(const std::string& time);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Only a left click picks a day, and the mouse never moves the
    // highlight: the highlighted row is always the date on show.
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void Fill();
    void Mark(QDate date, QDate today);
    void FitColumns();

    std::string StationId;
    std::string Country; // whose public holidays the rows mark
    QDate First;
    std::vector<TTideRow> Rows;
    std::vector<TTideDayRow> Days;
    TScaledCells* Cells = nullptr;
};
