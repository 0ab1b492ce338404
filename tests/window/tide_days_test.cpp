// Several days side by side in the tide window's graph: the choice, its
// texts and its place in the [Tide] section between runs; and a day's hours
// and waters on the same clock as tidora-tides'.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "harbour_day.h"
#include "test_form.h"
#include "tide_days.h"
#include "tide_shown.h"

namespace {

QByteArray TideSection(const char* extra) {
    return QByteArray("[Tide]\nStation=") +
           QByteArrayView(tides::nearestStations(31.6, 130.6, 1).front().station->id)
               .toByteArray() +
           "\nOpen=1\n" + extra;
}

TEST(TideDays, ChosenFromTheMenuKeptBetweenRuns) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Tidora.ini"));
    WriteAll(ini, TideSection("Days=7\n"));
    {
        TFileForm form(ini);
        Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
        TTideWindow* window = form.TideWindow1();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->DayCount(), 7);
        EXPECT_EQ(window->GraphShown()->Midnights.size(), 6U);
        EXPECT_EQ(DayShown(*window)->Date, QDate(2026, 3, 20));
        EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("TideDaysButton"))->text(),
                  QStringLiteral("7日"));
        // The three spans are in the window's menu; 3 days from the date on.
        QAction* three = nullptr;
        for (QAction* action : window->actions()) {
            if (action->text() == QStringLiteral("3日分")) {
                three = action;
            }
        }
        ASSERT_NE(three, nullptr);
        three->trigger();
        EXPECT_TRUE(three->isChecked());
        const THarbourDay& span = *window->GraphShown();
        EXPECT_EQ(span.Start, DayShown(*window)->Start);
        EXPECT_EQ(span.Midnights.size(), 2U);
        EXPECT_EQ(span.End - span.Start, 3 * 86400);
        // The texts under the graph stay those of the date.
        Calendar(form)->setSelectedDate(QDate(2026, 3, 21));
        EXPECT_EQ(DayShown(*window)->End - DayShown(*window)->Start, 86400);
        EXPECT_EQ(window->GraphShown()->Start, DayShown(*window)->Start);
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(ini).contains("\nDays=3")) << ReadAll(ini).toStdString();
    {
        TFileForm form(ini);
        ASSERT_NE(form.TideWindow1(), nullptr);
        EXPECT_EQ(form.TideWindow1()->DayCount(), 3);
        form.TideWindow1()->SetDayCount(1);
        EXPECT_EQ(form.TideWindow1()->GraphShown(), DayShown(*form.TideWindow1()));
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(ini).contains("\nDays=1")) << ReadAll(ini).toStdString();
    // A file without the key keeps without it.
    WriteAll(ini, TideSection(""));
    {
        TFileForm form(ini);
        ASSERT_NE(form.TideWindow1(), nullptr);
        EXPECT_EQ(form.TideWindow1()->DayCount(), 1);
        ASSERT_TRUE(form.close());
    }
    EXPECT_FALSE(ReadAll(ini).contains("Days=")) << ReadAll(ini).toStdString();
}

TEST(TideDays, HoursAndWatersReadAsTheCommandReadsThem) {
    // Tokyo on local mean time (+09:18:59), Los Angeles on the day it went
    // over to standard time at local noon, and an ordinary day.
    const struct {
        const char* Station;
        QDate Date;
    } cases[] = {
        {"jma/TK", QDate(1887, 12, 31)},
        {"noaa/9410660", QDate(1883, 11, 18)},
        {"jma/KG", QDate(2026, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station);
        const tides::Station* station = tides::findStation(c.Station);
        ASSERT_NE(station, nullptr);
        const tides::Predictor predictor(*station);
        const THarbourDay day = ComputeHarbourDay(*station, predictor, c.Date);
        const TTidesClock clock(day.Zone);
        // Every hour tick stands where the clock shows the hour, and its
        // reading on hover is that hour.
        std::vector<std::int64_t> wanted = clock.Hours(c.Date);
        wanted.push_back(day.End);
        ASSERT_EQ(day.Hours.size(), wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            EXPECT_EQ(day.Hours[i].Time, wanted[i]) << i;
            const int hour = day.Hours[i].Hour;
            EXPECT_EQ(ClockText(day, day.Hours[i].Time),
                      QStringLiteral("%1:00").arg(hour % 24, 2, 10, QLatin1Char('0')));
        }
        EXPECT_EQ(day.Hours.front().Hour, 0);
        EXPECT_EQ(day.Hours.back().Hour, 24);
        // The waters: those of tidora-tides, at its times.
        const std::vector<TTideRow> rows = ExtremeRows(*station, clock, c.Date, c.Date);
        ASSERT_EQ(day.Marks.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(ClockText(day, day.Marks[i].Time).toStdString(), rows[i].Reading.TimeText());
        }
    }
}

} // namespace
