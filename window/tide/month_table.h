// The tide window's month table: one row per date of a month at a harbour,
// the same days tidora-tides --days prints (harbour/tide_days.h), read on the
// harbour's clock: date, weekday, tide name, moon age, the high and low
// waters, the day's range, sunrise and sunset, and the moon's rise, set and
// transit and the start and end of 朝まずめ and 夕まずめ. Today's row is marked, 大潮 stands out,
// and Saturdays, Sundays and, at a Japanese harbour, Japan's public holidays are coloured as
// calendars colour them.
#pragma once

#include <QColor>
#include <QDate>
#include <QStringList>
#include <QTableWidget>
#include <QTimeZone>

#include <array>
#include <string>
#include <vector>

#include "tide_days.h"

class TScaledCells;

// A cell of the month as the table and the printed page show it.
struct TMonthCell {
    QString Text;
    bool Centred = true;
    QColor Foreground; // invalid: the text's own colour
    QColor Background; // invalid: none
    bool Bold = false;
    QString Tip; // the public holiday of a date
};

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
        MorningMazumeColumn,
        EveningMazumeColumn,
        ColumnCount
    };

    using TRow = std::array<TMonthCell, ColumnCount>;

    explicit TMonthTable(QWidget* parent);

    // Shows the month of `date` at the station, with `date` selected and
    // `today` marked. The rows are read anew only for another station or
    // month.
    void Show(const tides::Station& station, QDate date, QDate today);
    // Forgets the rows, as for another station.
    void Clear();
    // The date of a row.
    QDate RowDate(int row) const;
    // The days on show, and the date marked as today.
    const std::vector<TTideDayRow>& ShownDays() const { return Days; }
    QDate MarkedToday() const { return Today; }

    // "05:45 230  17:02 233": a day's waters as the table shows them.
    static QString WatersText(const std::vector<const TTideRow*>& waters);
    // A moon time as its cell shows it: "—" on a day without the event.
    static QString MoonText(const std::string& time);
    // "04:58–06:21": a まずめ as its cell shows it, "—" on a day without it.
    static QString MazumeText(const std::string& from, const std::string& to);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A change of language writes the headings and the cells again; the
    // rows, their marks, the selection and the scroll stay.
    void changeEvent(QEvent* event) override;
    // Only a left click picks a day, and the mouse never moves the
    // highlight: the highlighted row is always the date on show.
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void Fill();
    void ShowTexts();
    void Mark(QDate date, QDate today);
    void FitColumns();

    std::string StationId;
    std::string Country; // whose public holidays the rows mark
    QDate First;
    QDate Today;
    std::vector<TTideRow> Rows;
    std::vector<TTideDayRow> Days;
    std::vector<TRow> Sheet; // the cells of Days, today unmarked
    TScaledCells* Cells = nullptr;
};

using TMonthRow = TMonthTable::TRow;

// The columns' headings.
QStringList MonthHeader();
// The cells of the month's days at a harbour of `country`.
std::vector<TMonthRow> MonthRows(const std::vector<TTideDayRow>& days, const std::string& country);
// Marks the row of `today` among the cells of the days: on a yellow ground
// (大潮 keeping its own) and its date bold.
void MarkToday(std::vector<TMonthRow>& rows, const std::vector<TTideDayRow>& days, QDate today);
