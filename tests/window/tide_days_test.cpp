// Several days side by side in the tide window's graph: the choice, its
// texts and its place in the [Tide] section between runs.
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

} // namespace
