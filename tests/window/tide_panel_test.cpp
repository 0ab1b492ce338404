// The results column inside the window: it shows the selected date, and a
// change of the date by any means shows the new one.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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
    PaintTidePanel(painter, date, LocalNoonLongitude(date), SystemDecimalSeparator(), form.font(),
                   form.ImageList1);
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
        form.MonthCalendar1->setSelectedDate(date);
        EXPECT_EQ(ShownColumn(form), ExpectedColumn(form, date))
            << date.toString(Qt::ISODate).toStdString();
    }
    // A full moon and a new moon look different: the column is not blank.
    EXPECT_NE(ExpectedColumn(form, QDate(2000, 1, 6)), ExpectedColumn(form, QDate(2000, 1, 21)));
}

TEST(TidePanelInWindow, KeyboardChangeOfDateShowsTheNewDate) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.MonthCalendar1->setSelectedDate(QDate(2000, 1, 20));
    QWidget* view = form.MonthCalendar1->focusProxy() != nullptr ? form.MonthCalendar1->focusProxy()
                                                                 : form.MonthCalendar1;
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_EQ(form.MonthCalendar1->selectedDate(), QDate(2000, 1, 21));
    EXPECT_EQ(ShownColumn(form), ExpectedColumn(form, QDate(2000, 1, 21)));
}

} // namespace
