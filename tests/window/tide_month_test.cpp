// The tide window's month table: the rows tidora-tides --days prints, the
// marks on today, 大潮 and the days off, and a click on a day showing its
// graph and moving the calendar.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "month_table.h"
#include "test_form.h"
#include "tidora_tides.h"

namespace {

const tides::Station& Harbour(double latitude, double longitude) {
    return *tides::nearestStations(latitude, longitude, 1).front().station;
}

// --days --format csv for the month, its header line left out.
std::vector<QStringList> DaysCsv(const tides::Station& station, const QString& month) {
    const TTidesCommand command = ParseTidesCommand(
        {QStringLiteral("tidora-tides"), QStringLiteral("--station"), QString::fromUtf8(station.id),
         QStringLiteral("--days"), QStringLiteral("--month"), month, QStringLiteral("--format"),
         QStringLiteral("csv")},
        QDate(2026, 1, 1));
    EXPECT_EQ(command.Action, TCommandAction::Run) << command.Text.toStdString();
    QStringList lines =
        QString::fromStdString(WriteTides(command.Request)).split(QLatin1Char('\n'));
    lines.removeFirst();
    lines.removeAll(QString());
    std::vector<QStringList> rows;
    for (const QString& line : lines) {
        rows.push_back(line.split(QLatin1Char(',')));
    }
    return rows;
}

// "05:45 230  17:02 233" from four (time, cm) pairs of a CSV row.
QString Waters(const QStringList& fields, int from) {
    QStringList parts;
    for (int i = from; i < from + 8; i += 2) {
        if (!fields[i].isEmpty()) {
            parts << fields[i] + QLatin1Char(' ') + fields[i + 1];
        }
    }
    return parts.join(QStringLiteral("  "));
}

// Each row of the table says what the same date's --days row says, the
// moon's times included, at a Japanese harbour and at harbours whose clocks
// change or that have more than two waters a day.
TEST(TideMonthTable, RowsAreTheDaysRowsOfTidoraTides) {
    const struct {
        const tides::Station& Station;
        QDate Date;
    } cases[] = {
        {Harbour(31.6, 130.6), {2026, 3, 20}},
        {Harbour(37.806, -122.465), {2026, 3, 1}}, // summer time begins on 8 March
        {Harbour(69.65, 18.96), {2026, 6, 10}},    // no sunset
        {Harbour(50.9, -1.4), {2026, 10, 1}},      // Southampton: double high waters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station.id);
        TMonthTable table(nullptr);
        table.Show(c.Station, c.Date, QDate(2026, 1, 1));
        const std::vector<QStringList> days = DaysCsv(c.Station, c.Date.toString("yyyy-MM"));
        ASSERT_EQ(table.rowCount(), c.Date.daysInMonth());
        ASSERT_EQ(days.size(), std::size_t(table.rowCount()));
        int moonless = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const QStringList& d = days[std::size_t(r)];
            const QDate date = QDate::fromString(d[0], Qt::ISODate);
            const auto cell = [&table, r](int c) { return table.item(r, c)->text(); };
            EXPECT_EQ(table.RowDate(r), date);
            EXPECT_EQ(cell(TMonthTable::DateColumn),
                      QStringLiteral("%1/%2").arg(date.month()).arg(date.day()));
            EXPECT_EQ(cell(TMonthTable::WeekdayColumn), d[1]);
            EXPECT_EQ(cell(TMonthTable::AgeColumn), d[2]);
            EXPECT_EQ(cell(TMonthTable::TideColumn), d[3]);
            EXPECT_EQ(cell(TMonthTable::HighColumn), Waters(d, 4)) << d.join(',').toStdString();
            EXPECT_EQ(cell(TMonthTable::LowColumn), Waters(d, 12)) << d.join(',').toStdString();
            EXPECT_EQ(cell(TMonthTable::RangeColumn), d[20]);
            EXPECT_EQ(cell(TMonthTable::SunriseColumn), d[21]);
            EXPECT_EQ(cell(TMonthTable::SunsetColumn), d[22]);
            // A day without a moon event says so rather than leaving a gap.
            const auto moon = [&d](int i) { return d[i].isEmpty() ? QStringLiteral("—") : d[i]; };
            EXPECT_EQ(cell(TMonthTable::MoonriseColumn), moon(23)) << d.join(',').toStdString();
            EXPECT_EQ(cell(TMonthTable::MoonsetColumn), moon(24)) << d.join(',').toStdString();
            EXPECT_EQ(cell(TMonthTable::MoonTransitColumn), moon(25)) << d.join(',').toStdString();
            moonless += int(d[23].isEmpty()) + int(d[24].isEmpty());
        }
        EXPECT_GE(moonless, 1) << "a month has a day without a moonrise or a moonset";
    }
}

// The day view's moon line says what the date's --days row says, "なし"
// for an event the date does not have; the window shows it under the sun's.
TEST(TideMonthTable, DayViewShowsTheMoonTimesOfTheDaysRows) {
    const struct {
        const tides::Station& Station;
        QDate Date;
    } cases[] = {
        {Harbour(31.6, 130.6), {2026, 3, 1}},
        {Harbour(37.806, -122.465), {2026, 3, 1}}, // summer time begins on 8 March
        {Harbour(69.65, 18.96), {2026, 6, 1}},     // the moon up or down for days
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station.id);
        const tides::Predictor predictor(c.Station);
        int without = 0;
        for (const QStringList& d : DaysCsv(c.Station, c.Date.toString("yyyy-MM"))) {
            const auto moon = [&d](int i) {
                return d[i].isEmpty() ? QStringLiteral("なし") : d[i];
            };
            const QDate date = QDate::fromString(d[0], Qt::ISODate);
            EXPECT_EQ(
                MoonLine(c.Station, ComputeHarbourWaters(c.Station, predictor, date)),
                QStringLiteral("月の出 %1  月の入 %2  南中 %3").arg(moon(23), moon(24), moon(25)))
                << d.join(',').toStdString();
            without += int(d[23].isEmpty() || d[24].isEmpty() || d[25].isEmpty());
        }
        EXPECT_GE(without, 1);
    }

    TTideWindow window;
    window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
    window.SetDate(QDate(2026, 3, 20));
    auto* line = window.findChild<QLabel*>(QStringLiteral("TideMoon"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), MoonLine(*window.Station(), *window.ShownDay()));
    window.show();
    EXPECT_TRUE(line->isVisible());
    window.ShowMonth(true);
    EXPECT_FALSE(line->isVisible()) << "the table has the moon's columns";
}

TEST(TideMonthTable, TodaySpringTidesAndDaysOffStandOut) {
    TMonthTable table(nullptr);
    table.Show(Harbour(31.6, 130.6), QDate(2026, 3, 5), QDate(2026, 3, 17));
    const auto at = [&table](int day, int column) { return table.item(day - 1, column); };
    EXPECT_EQ(table.currentRow(), 4) << "the selected date";
    EXPECT_EQ(at(17, TMonthTable::AgeColumn)->background().color(),
              at(17, TMonthTable::DateColumn)->background().color());
    EXPECT_NE(at(17, TMonthTable::AgeColumn)->background().style(), Qt::NoBrush) << "today";
    EXPECT_EQ(at(16, TMonthTable::AgeColumn)->background().style(), Qt::NoBrush);
    EXPECT_TRUE(at(17, TMonthTable::DateColumn)->font().bold());
    for (int day = 1; day <= 31; ++day) {
        const QTableWidgetItem* tide = at(day, TMonthTable::TideColumn);
        EXPECT_EQ(tide->font().bold(), tide->text() == QStringLiteral("大潮")) << day;
    }
    const QColor plain = at(2, TMonthTable::DateColumn)->foreground().color(); // a Monday
    const QColor saturday = at(7, TMonthTable::DateColumn)->foreground().color();
    const QColor sunday = at(8, TMonthTable::DateColumn)->foreground().color();
    EXPECT_NE(saturday, plain);
    EXPECT_NE(sunday, plain);
    EXPECT_NE(sunday, saturday);
    EXPECT_EQ(at(20, TMonthTable::DateColumn)->foreground().color(), sunday) << "春分の日";
    EXPECT_EQ(at(20, TMonthTable::WeekdayColumn)->toolTip(), QStringLiteral("春分の日"));
    // Another date of the month moves the selection and keeps the rows.
    QTableWidgetItem* first = at(1, TMonthTable::DateColumn);
    table.Show(Harbour(31.6, 130.6), QDate(2026, 3, 28), QDate(2026, 3, 17));
    EXPECT_EQ(table.currentRow(), 27);
    EXPECT_EQ(at(1, TMonthTable::DateColumn), first);
}

TEST(TideMonthTable, ClickedDayShowsItsGraphAndMovesTheCalendar) {
    TTestForm form;
    form.MonthCalendar1->setSelectedDate(QDate(2026, 3, 20));
    form.Built().PMgrf->trigger();
    TTideWindow& window = *form.TideWindow1();
    window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.MonthShown());
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(window.MonthShown());
    auto* table = window.findChild<TMonthTable*>(QStringLiteral("TideMonthTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->rowCount(), 31);
    // The date keys work on with the table shown, and the selection follows.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate(2026, 3, 21));
    EXPECT_EQ(table->currentRow(), 20);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(table->rowCount(), 30) << "April";

    const int row = 9;
    table->scrollToItem(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, TMonthTable::TideColumn)).center());
    EXPECT_FALSE(window.MonthShown());
    EXPECT_EQ(window.ShownDay()->Date, QDate(2026, 4, 10));
    EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate(2026, 4, 10));
}

// At the window's default size the columns fit the table, 南中 the last of
// them, with no scrolling.
TEST(TideMonthTable, ColumnsFitAtTheDefaultSize) {
    for (const QDate date : {QDate(2026, 3, 20), QDate(2026, 7, 1)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        TTideWindow window;
        window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
        window.SetDate(date);
        window.ShowMonth(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.size(), QSize(TTideWindow::DefaultWidth, TTideWindow::DefaultHeight));
        auto* table = window.findChild<TMonthTable*>(QStringLiteral("TideMonthTable"));
        ASSERT_NE(table, nullptr);
        QHeaderView* header = table->horizontalHeader();
        const int last = TMonthTable::MoonTransitColumn;
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
                  table->viewport()->width());
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(
            header->sectionSize(TMonthTable::HighColumn),
            QFontMetrics(header->font()).horizontalAdvance(QStringLiteral("00:00 000  00:00 000")))
            << "two waters have room";
    }
}

// Only a left click picks a day; the other buttons leave the highlight on
// the date on show, and the heading and the calendar with it.
TEST(TideMonthTable, OtherButtonsSelectNothing) {
    TTestForm form;
    form.MonthCalendar1->setSelectedDate(QDate(2026, 3, 20));
    form.Built().PMgrf->trigger();
    TTideWindow& window = *form.TideWindow1();
    window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ShowMonth(true);
    auto* table = window.findChild<TMonthTable*>(QStringLiteral("TideMonthTable"));
    ASSERT_NE(table, nullptr);
    const QString heading = window.HeadingShown();
    const auto selectedRows = [table] {
        QList<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
            rows << index.row();
        }
        return rows;
    };
    ASSERT_EQ(selectedRows(), QList<int>{19});
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button == Qt::RightButton ? "right" : "middle");
        const QPoint at = table->visualItemRect(table->item(4, TMonthTable::TideColumn)).center();
        QTest::mousePress(table->viewport(), button, Qt::NoModifier, at);
        QTest::mouseRelease(table->viewport(), button, Qt::NoModifier, at);
        EXPECT_EQ(selectedRows(), QList<int>{19});
        EXPECT_TRUE(window.MonthShown());
        EXPECT_EQ(window.HeadingShown(), heading);
        EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate(2026, 3, 20));
    }
}

} // namespace
