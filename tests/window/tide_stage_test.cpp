// Reading the curve: the stage of the tide at an instant, the chart's
// cursor moved by the mouse and the keys, and the present reading in the
// heading on today's date.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMouseEvent>
#include <QTest>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "harbour_day.h"
#include "test_form.h"
#include "tide_shown.h"
#include "tide_stage.h"

namespace {

constexpr std::int64_t Hour = 3600;

TEST(TideStage, TenthsBetweenTheTurningPoints) {
    // Low water at 0, high at 6 h, low at 12 h 20 min.
    const std::vector<TWaterMark> turns{
        {0, false, 20}, {6 * Hour, true, 280}, {12 * Hour + 1200, false, 40}};
    struct TCase {
        std::int64_t Time;
        const char* Stage;
    };
    const TCase cases[] = {
        {0, "干潮"},
        {1079, "干潮"},    // within a twentieth of the rise
        {1080, "上げ1分"}, // a twentieth of 6 h
        {36 * 60, "上げ1分"},
        {3 * Hour, "上げ5分"},
        {5 * Hour + 30 * 60, "上げ9分"},
        {5 * Hour + 43 * 60, "満潮"}, // the last twentieth turns to the high
        {6 * Hour, "満潮"},
        {6 * Hour + 18 * 60, "満潮"}, // 6 h 20 min of fall: a twentieth is 19 min
        {6 * Hour + 19 * 60, "下げ1分"},
        {9 * Hour + 10 * 60, "下げ5分"},
        {12 * Hour, "下げ9分"},
        {12 * Hour + 60, "干潮"},
        {12 * Hour + 1200, "干潮"},
        {-1, ""},        // before the first
        {13 * Hour, ""}, // after the last
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Time);
        EXPECT_EQ(TideStage(turns, c.Time), QString::fromUtf8(c.Stage));
    }
}

// Over a whole day at real harbours, also past its first and last water:
// the turning points read 満潮 and 干潮, and every instant has a stage.
TEST(TideStage, EveryInstantOfADayHasOne) {
    for (const auto& [latitude, longitude] : {std::pair{31.6, 130.6}, std::pair{35.6, 139.8},
                                              std::pair{60.4, 5.3}, std::pair{21.3, -157.9}}) {
        const tides::Station& station =
            *tides::nearestStations(latitude, longitude, 1).front().station;
        SCOPED_TRACE(station.id);
        const THarbourDay day =
            ComputeHarbourDay(station, tides::Predictor(station), QDate(2026, 3, 21));
        ASSERT_FALSE(day.Marks.empty());
        for (const TWaterMark& mark : day.Marks) {
            EXPECT_EQ(TideStage(day.Turns, mark.Time),
                      mark.High ? QStringLiteral("満潮") : QStringLiteral("干潮"));
        }
        for (std::int64_t t = day.Start; t <= day.End; t += 600) {
            ASSERT_FALSE(TideStage(day.Turns, t).isEmpty()) << t - day.Start;
        }
    }
}

class TideCursor : public testing::Test {
protected:
    void SetUp() override {
        Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
        Made<QAction>(form, "PMgrf")->trigger();
        window = form.TideWindow1();
        window->SetStation(
            QString::fromUtf8(tides::nearestStations(31.6, 130.6, 1).front().station->id));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        chart = window->findChild<QWidget*>(QStringLiteral("TideChart"));
        ASSERT_NE(chart, nullptr);
    }

    TTestForm form;
    TTideWindow* window = nullptr;
    QWidget* chart = nullptr;
};

TEST_F(TideCursor, HoverAndClickReadTheCurve) {
#ifdef _WIN32
    GTEST_SKIP() << "heights default to the measurement system of the user's Windows settings "
                    "(Wine's en-US: feet), not of the environment the test sets";
#endif
    EXPECT_TRUE(ReadingShown(*window).isEmpty());
    // The mouse moved over the chart without a button, as a hover sends it.
    const QPointF middle(chart->width() / 2.0, chart->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, middle, chart->mapToGlobal(middle), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    const QString hovered = ReadingShown(*window);
    ASSERT_FALSE(hovered.isEmpty());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^1[12]:\\d\\d  -?\\d+cm  (満潮|干潮|[上下]げ[1-9]分)$"))
            .match(hovered)
            .hasMatch())
        << hovered.toStdString();
    // A click keeps the reading when the mouse leaves.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(chart->width() / 4, 40));
    const QString clicked = ReadingShown(*window);
    EXPECT_NE(clicked, hovered);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_EQ(ReadingShown(*window), clicked);
    // Another date takes the cursor away.
    Calendar(form)->setSelectedDate(QDate(2026, 3, 21));
    EXPECT_TRUE(ReadingShown(*window).isEmpty());
}

TEST_F(TideCursor, ShiftArrowsMoveTheCursorNotTheDate) {
    const std::int64_t noon =
        QDateTime(QDate(2026, 3, 20), QTime(12, 0), DayShown(*window)->Zone).toSecsSinceEpoch();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Right, Qt::ShiftModifier}, std::pair{Qt::Key_Period, Qt::NoModifier}}) {
        chart->setFocus();
        Calendar(form)->setSelectedDate(QDate(2026, 3, 19));
        Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
        QTest::keyClick(chart, key, modifiers); // puts the cursor at 12:00
        EXPECT_TRUE(ReadingShown(*window).startsWith(QStringLiteral("12:00  ")));
        QTest::keyClick(chart, key, modifiers);
        QTest::keyClick(chart, key, modifiers);
        EXPECT_TRUE(ReadingShown(*window).startsWith(QStringLiteral("12:20  ")))
            << ReadingShown(*window).toStdString();
        EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 20));
        EXPECT_EQ(DayShown(*window)->Start + 12 * Hour, noon);
    }
    QTest::keyClick(chart, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(chart, Qt::Key_Comma);
    EXPECT_TRUE(ReadingShown(*window).startsWith(QStringLiteral("12:00  ")));
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 20));
    // The cursor stops at the day's ends.
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_TRUE(ReadingShown(*window).startsWith(QStringLiteral("00:00  ")))
        << ReadingShown(*window).toStdString();
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 20));
    // Plain ← still moves the date.
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 19));
}

TEST_F(TideCursor, HeadingReadsThePresentOnTodayOnly) {
#ifdef _WIN32
    GTEST_SKIP() << "heights default to the measurement system of the user's Windows settings "
                    "(Wine's en-US: feet), not of the environment the test sets";
#endif
    const THarbourDay& day = *DayShown(*window);
    const std::int64_t at = day.Start + 9 * Hour + 30 * 60;
    window->SetClock([at] { return at; });
    window->SetDate(QDate(2026, 3, 20));
    const QString heading = HeadingShown(*window);
    EXPECT_TRUE(heading.startsWith(QStringLiteral("2026年3月20日(金)"))) << heading.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("現在 09:30  -?\\d+cm  (満潮|干潮|[上下]げ[1-9]分)$"))
            .match(heading)
            .hasMatch())
        << heading.toStdString();
    window->SetDate(QDate(2026, 3, 21));
    EXPECT_FALSE(HeadingShown(*window).contains(QStringLiteral("現在")));
}

} // namespace
