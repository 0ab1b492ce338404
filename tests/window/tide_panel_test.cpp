// The results column inside the window: it shows the selected date, and a
// change of the date by any means shows the new one.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

#include "MonthCalendar.h"
#include "local_noon.h"
#include "test_form.h"
#include "tide_panel.h"

namespace {

// The column as the panel painter draws it for `date` on a black window.
QImage ExpectedColumn(TForm1& form, QDate date) {
    QImage image(TForm1::ClientWidth, TForm1::ClientHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const TImageList pictures;
    PaintTidePanel(painter, date, LocalNoonLongitude(date), SystemDecimalSeparator(), form.font(),
                   pictures);
    painter.end();
    return image.copy(TForm1::TidePanelArea);
}

QImage ShownColumn(TForm1& form) {
    return form.grab(TForm1::TidePanelArea).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(TidePanelInWindow, ShowsTheSelectedDate) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const QDate date : {QDate(2000, 1, 6), QDate(2000, 1, 14), QDate(2000, 1, 21)}) {
        Calendar(form)->setSelectedDate(date);
        EXPECT_EQ(ShownColumn(form), ExpectedColumn(form, date))
            << date.toString(Qt::ISODate).toStdString();
    }
    // A full moon and a new moon look different: the column is not blank.
    EXPECT_NE(ExpectedColumn(form, QDate(2000, 1, 6)), ExpectedColumn(form, QDate(2000, 1, 21)));
}

TEST(TidePanelInWindow, KeyboardChangeOfDateShowsTheNewDate) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Calendar(form)->setSelectedDate(QDate(2000, 1, 20));
    QWidget* view =
        Calendar(form)->focusProxy() != nullptr ? Calendar(form)->focusProxy() : Calendar(form);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_EQ(Calendar(form)->selectedDate(), QDate(2000, 1, 21));
    EXPECT_EQ(ShownColumn(form), ExpectedColumn(form, QDate(2000, 1, 21)));
}

// Paging takes the selection to the same day of the new month, the month's
// last day when it is shorter, so the column never shows a date off screen.
TEST(TidePanelInWindow, PagingMovesTheSelectionAndTheColumnFollows) {
    using TPage = std::function<void(TMonthCalendar*)>;
    const auto button = [](const char* name) {
        return [name](TMonthCalendar* calendar) {
            QTest::mouseClick(calendar->findChild<QToolButton*>(QString::fromUtf8(name)),
                              Qt::LeftButton);
        };
    };
    const auto key = [](Qt::Key pressed) {
        return [pressed](TMonthCalendar* calendar) {
            QTest::keyClick(calendar->findChild<QTableView*>(), pressed);
        };
    };
    const auto wheel = [](int steps) {
        return [steps](TMonthCalendar* calendar) {
            QWidget* viewport = calendar->findChild<QTableView*>()->viewport();
            const QPointF at = viewport->rect().center();
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
    };
    const auto monthMenu = [](int month) {
        return [month](TMonthCalendar* calendar) {
            auto* menu =
                calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))
                    ->menu();
            menu->actions().at(month - 1)->trigger();
        };
    };
    struct TCase {
        const char* Name;
        QDate From;
        TPage Page;
        QDate To;
    };
    const TCase cases[] = {
        {"next-month arrow", {2026, 12, 15}, button("qt_calendar_nextmonth"), {2027, 1, 15}},
        {"previous-month arrow", {2026, 3, 31}, button("qt_calendar_prevmonth"), {2026, 2, 28}},
        {"into a leap February", {2024, 1, 30}, button("qt_calendar_nextmonth"), {2024, 2, 29}},
        {"Page Down", {2026, 10, 31}, key(Qt::Key_PageDown), {2026, 11, 30}},
        {"Page Up", {2026, 1, 10}, key(Qt::Key_PageUp), {2025, 12, 10}},
        {"wheel down", {2026, 5, 31}, wheel(-1), {2026, 6, 30}},
        {"wheel up", {2026, 5, 31}, wheel(1), {2026, 4, 30}},
        {"month menu", {2026, 8, 31}, monthMenu(9), {2026, 9, 30}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        TMonthCalendar* calendar = Calendar(form);
        calendar->setSelectedDate(c.From);
        calendar->findChild<QTableView*>()->setFocus();
        QSignalSpy changes(calendar, &QCalendarWidget::selectionChanged);

        c.Page(calendar);
        EXPECT_EQ(calendar->selectedDate(), c.To);
        EXPECT_EQ(QDate(calendar->yearShown(), calendar->monthShown(), 1),
                  QDate(c.To.year(), c.To.month(), 1));
        EXPECT_GE(changes.count(), 1);
        EXPECT_EQ(ShownColumn(form), ExpectedColumn(form, c.To));
    }
}

} // namespace
