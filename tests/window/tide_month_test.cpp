// The tide window's month table: the rows tidora-tides --days prints, the
// marks on today, 大潮 and the days off, and a click on a day showing its
// graph and moving the calendar.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "harbour_texts.h"
#include "japanese_holidays.h"
#include "month_table.h"
#include "test_form.h"
#include "tide_page.h"
#include "tide_shown.h"
#include "tides_clock.h"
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
// for an event the date does not have, and in words a date with neither a
// rise nor a set; the window shows it under the sun's.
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
            const QString line =
                MoonLine(c.Station, ComputeHarbourWaters(c.Station, predictor, date));
            if (d[23].isEmpty() && d[24].isEmpty()) {
                EXPECT_TRUE(line.startsWith(QStringLiteral("月は終日"))) << line.toStdString();
                EXPECT_TRUE(line.contains(d[25])) << line.toStdString();
            } else {
                EXPECT_EQ(line, QStringLiteral("月の出 %1  月の入 %2  南中 %3")
                                    .arg(moon(23), moon(24), moon(25)))
                    << d.join(',').toStdString();
            }
            without += int(d[23].isEmpty() || d[24].isEmpty() || d[25].isEmpty());
        }
        EXPECT_GE(without, 1);
    }

    TTideWindow window;
    window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
    window.SetDate(QDate(2026, 3, 20));
    auto* line = window.findChild<QLabel*>(QStringLiteral("TideMoon"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), MoonLine(*window.Station(), *DayShown(window)));
    window.show();
    EXPECT_TRUE(line->isVisible());
    window.ShowMonth(true);
    EXPECT_FALSE(line->isVisible()) << "the table has the moon's columns";
}

// Near the poles a date without a rise and a set says whether the moon is
// up or down all day: up when the last of the events before it was a rise.
// In January 2027 the moon stays down at Tromsø and Bodø from the 3rd to the
// 8th, and up at Tromsø on the 17th, 18th and 22nd (which also has no
// transit) and at Bodø on the 18th and 19th. The printed day carries the
// same line.
TEST(TideMonthTable, MoonUpOrDownAllDayNearThePoles) {
#ifdef _WIN32
    GTEST_SKIP() << "the page is read back with poppler's pdftotext, a Linux program";
#endif
    const tides::Station& tromso = Harbour(69.6461, 18.9548);
    const tides::Station& bodo = Harbour(67.2923, 14.3998);
    ASSERT_EQ(std::string(tromso.id), "kartverket/TOS");
    ASSERT_EQ(std::string(bodo.id), "kartverket/BOO");
    const QString up = QStringLiteral("月は終日出ている (%1)");
    const QString down = QStringLiteral("月は終日沈んでいる (%1)");
    int ups = 0;
    int downs = 0;
    const struct {
        const tides::Station* Station;
        std::vector<int> Up;
    } harbours[] = {{&tromso, {17, 18, 22}}, {&bodo, {18, 19}}};
    for (const auto& [station, upDays] : harbours) {
        SCOPED_TRACE(station->id);
        const tides::Predictor predictor(*station);
        for (QDate date(2027, 1, 1); date <= QDate(2027, 2, 28); date = date.addDays(1)) {
            const THarbourDay day = ComputeHarbourWaters(*station, predictor, date);
            const TTidesClock clock(day.Zone);
            const TMoonTimes moon = MoonTimes(*station, clock, date);
            if (!moon.Rise.empty() || !moon.Set.empty()) {
                continue;
            }
            // The last rise or set before the date.
            bool risen = false;
            for (QDate before = date.addDays(-1);; before = before.addDays(-1)) {
                const TMoonTimes last = MoonTimes(*station, clock, before);
                if (!last.Rise.empty() || !last.Set.empty()) {
                    risen = last.Set.empty() || (!last.Rise.empty() && last.Rise > last.Set);
                    break;
                }
            }
            const QString transit = moon.Transit.empty() ? QStringLiteral("南中なし")
                                                         : QStringLiteral("南中 ") +
                                                               QString::fromStdString(moon.Transit);
            EXPECT_EQ(MoonLine(*station, day), (risen ? up : down).arg(transit))
                << date.toString(Qt::ISODate).toStdString();
            (risen ? ups : downs) += 1;
        }
        for (const int d : {3, 5, 8}) {
            EXPECT_TRUE(
                MoonLine(*station, ComputeHarbourWaters(*station, predictor, QDate(2027, 1, d)))
                    .startsWith(QStringLiteral("月は終日沈んでいる")))
                << d;
        }
        for (const int d : upDays) {
            EXPECT_TRUE(
                MoonLine(*station, ComputeHarbourWaters(*station, predictor, QDate(2027, 1, d)))
                    .startsWith(QStringLiteral("月は終日出ている")))
                << d;
        }
    }
    EXPECT_GE(ups, 4);
    EXPECT_GE(downs, 4);

    QTemporaryDir dir;
    for (const auto& [station, date] : {std::pair{&tromso, QDate(2027, 1, 17)},
                                        std::pair{&Harbour(31.6, 130.6), QDate(2027, 1, 12)}}) {
        SCOPED_TRACE(station->id);
        const THarbourDay day = ComputeHarbourDay(*station, tides::Predictor(*station), date);
        const TTidePage page{station, &day, &day, nullptr, QStringLiteral("IPAGothic"), QDate()};
        const QString path = dir.filePath(QStringLiteral("day.pdf"));
        {
            QPdfWriter pdf(path);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            pdf.setResolution(72);
            QPainter painter(&pdf);
            PaintTidePage(painter, QRectF(20, 20, 800, 550), page);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        EXPECT_TRUE(printed.contains(MoonLine(*station, day).simplified()))
            << MoonLine(*station, day).toStdString() << " in\n"
            << printed.toStdString();
    }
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

// Japan's public holidays are marked at Japanese harbours alone: in March
// 2027 the equinox falls on Sunday the 21st and Monday the 22nd is its
// substitute holiday in Kagoshima, an ordinary Monday in Seattle; the same
// on the printed month, whose red dates are Kagoshima's four Sundays and the
// 22nd, and Seattle's Sundays only.
TEST(TideMonthTable, HolidaysOnlyAtTheHarboursOfTheirCountry) {
    const tides::Station& kagoshima = Harbour(31.6, 130.6);
    const tides::Station& seattle = Harbour(47.6026, -122.3393);
    ASSERT_EQ(kagoshima.country, "JP");
    ASSERT_EQ(seattle.country, "US");
    EXPECT_EQ(HarbourHoliday("JP", QDate(2027, 3, 22)), QStringLiteral("振替休日"));
    EXPECT_EQ(HarbourHoliday("US", QDate(2027, 3, 22)), QString());
    EXPECT_EQ(HarbourHoliday("NO", QDate(2027, 1, 1)), QString());
    const struct {
        const tides::Station& Station;
        bool Holiday;
        int RedDates;
    } cases[] = {{kagoshima, true, 5}, {seattle, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station.id);
        TMonthTable table(nullptr);
        table.Show(c.Station, QDate(2027, 3, 1), QDate(2027, 1, 1));
        const auto at = [&table](int day, int column) { return table.item(day - 1, column); };
        const QColor plain = at(1, TMonthTable::DateColumn)->foreground().color(); // a Monday
        const QColor sunday = at(21, TMonthTable::DateColumn)->foreground().color();
        ASSERT_NE(sunday, plain);
        for (const int column : {TMonthTable::DateColumn, TMonthTable::WeekdayColumn}) {
            EXPECT_EQ(at(22, column)->foreground().color(), c.Holiday ? sunday : plain);
            EXPECT_EQ(at(22, column)->toolTip(),
                      c.Holiday ? QStringLiteral("振替休日") : QString());
        }

        const THarbourDay day =
            ComputeHarbourDay(c.Station, tides::Predictor(c.Station), QDate(2027, 3, 1));
        const TTidePage page{
            &c.Station, &day, &day, &table.ShownDays(), table.font().family(), table.MarkedToday()};
        QImage image(595 * 2, 842 * 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        PaintTidePage(painter, QRectF(20, 20, 555, 802), page);
        painter.end();
        // The rows whose text is drawn in the days-off colour.
        int rows = 0;
        bool inRow = false;
        for (int y = 0; y < image.height(); ++y) {
            bool red = false;
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor p = image.pixelColor(x, y);
                red = std::abs(p.red() - sunday.red()) < 40 && p.green() < 60 && p.blue() < 60;
            }
            rows += int(red && !inRow);
            inRow = red;
        }
        EXPECT_EQ(rows, c.RedDates);
    }
}

TEST(TideMonthTable, ClickedDayShowsItsGraphAndMovesTheCalendar) {
    TTestForm form;
    Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
    Made<QAction>(form, "PMgrf")->trigger();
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
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 21));
    EXPECT_EQ(table->currentRow(), 20);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(table->rowCount(), 30) << "April";

    const int row = 9;
    table->scrollToItem(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, TMonthTable::TideColumn)).center());
    EXPECT_FALSE(window.MonthShown());
    EXPECT_EQ(DayShown(window)->Date, QDate(2026, 4, 10));
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 4, 10));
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
        const int last = TMonthTable::ColumnCount - 1;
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
    Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    window.SetStation(QString::fromUtf8(Harbour(31.6, 130.6).id));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ShowMonth(true);
    auto* table = window.findChild<TMonthTable*>(QStringLiteral("TideMonthTable"));
    ASSERT_NE(table, nullptr);
    const QString heading = HeadingShown(window);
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
        EXPECT_EQ(HeadingShown(window), heading);
        EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 20));
    }
}

} // namespace
