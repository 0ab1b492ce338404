// The window as built: geometry of every control, fonts, frame lines, the
// context menu's structure and the calendar's settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "Controls.h"
#include "MonthCalendar.h"
#include "test_form.h"

namespace {

struct TExpectedPlace {
    const char* Name;
    const char* Parent;
    QRect Box;
    bool SizedToText;
};

const TExpectedPlace ExpectedPlaces[] = {
    {"MonthCalendar1", "Form1", {106, 8, 176, 183}, false},
    {"Panel1", "Form1", {24, 56, 241, 121}, false},
    {"Label1", "Panel1", {8, 8, 225, 25}, false},
    {"Label2", "Panel1", {8, 33, 225, 16}, false},
    {"Label5", "Panel1", {8, 49, 225, 11}, false},
    {"Label4", "Panel1", {7, 68, 165, 12}, true},
    {"Bevel1", "Panel1", {7, 85, 169, 10}, false},
    {"SpeedButton1", "Panel1", {184, 80, 49, 22}, false},
    {"Label3", "Panel1", {7, 91, 56, 12}, true},
    {"Edit1", "Panel1", {8, 104, 230, 16}, false},
};

TEST(Form, ControlsSitWhereTheLayoutPutsThem) {
    TTestForm form;
    for (const TExpectedPlace& place : ExpectedPlaces) {
        SCOPED_TRACE(place.Name);
        auto* control = form.Built().findChild<QWidget*>(QString::fromUtf8(place.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(place.Parent));
        EXPECT_EQ(control->pos(), place.Box.topLeft());
        if (place.SizedToText) {
            auto* label = qobject_cast<QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_GE(label->height(), label->fontMetrics().height());
        } else {
            EXPECT_EQ(control->size(), place.Box.size());
        }
    }
}

TEST(Form, WindowIsBorderlessBlackAndOpensAtTheDefaultPlace) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(289, 199));
    EXPECT_EQ(form.pos(), QPoint(300, 150));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("タイドラ"));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_FALSE(Made<TPanel>(form, "Panel1")->isVisible());
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate::currentDate());
    EXPECT_EQ(form.FormStyle(), fsNormal);
    EXPECT_FALSE(form.StayBottom());
}

struct TExpectedFont {
    const char* Control;
    const char* Substitute;
    int PixelSize;
    bool Bold;
};

// The window names the faces it was designed with; these must resolve to the
// installed substitutes at the given sizes.
const TExpectedFont ExpectedFonts[] = {
    {"Form1", "IPAMincho", 16, true},          {"MonthCalendar1", "IPAPGothic", 16, false},
    {"Label1", "IPAMincho", 16, true},         {"Label5", "Liberation Serif", 11, false},
    {"Label4", "Liberation Serif", 12, false}, {"SpeedButton1", "IPAMincho", 13, false},
    {"Label3", "Liberation Serif", 12, false}, {"Edit1", "Liberation Serif", 12, false},
};

TEST(Form, FontsResolveToTheInstalledSubstitutes) {
    TTestForm form;
    for (const TExpectedFont& expected : ExpectedFonts) {
        SCOPED_TRACE(expected.Control);
        QWidget* control =
            expected.Control == std::string_view("Form1")
                ? &form
                : form.Built().findChild<QWidget*>(QString::fromUtf8(expected.Control));
        ASSERT_NE(control, nullptr);
        const QFontInfo info(control->font());
        EXPECT_EQ(info.family(), QString::fromUtf8(expected.Substitute));
        EXPECT_EQ(info.pixelSize(), expected.PixelSize);
        EXPECT_EQ(info.bold(), expected.Bold);
    }
}

TEST(Form, FrameLinesAreARaisedOnePixelFrame) {
    TTestForm form;
    const QImage image = form.grab().toImage();
    ASSERT_EQ(image.size(), QSize(289, 199));
    const QColor white(255, 255, 255);
    const QColor gray(128, 128, 128);
    const int w = 289;
    const int h = 199;
    for (int x = 0; x < w; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixelColor(x, 0), white);
        EXPECT_EQ(image.pixelColor(x, h - 1), gray);
    }
    for (int y = 0; y < h; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixelColor(0, y), y <= h - 2 ? white : gray);
        EXPECT_EQ(image.pixelColor(w - 1, y), y == 0 ? white : gray);
    }
    // Just inside the frame the window is black.
    for (const QPoint inside : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2),
                                QPoint(w - 2, h - 2), QPoint(100, 100)}) {
        EXPECT_EQ(image.pixelColor(inside), QColor(0, 0, 0)) << inside.x() << "," << inside.y();
    }
}

// The menu and the about panel are made when first needed, the menu showing
// the layering marks that the window took at start.
TEST(Form, MenuAndAboutPanelAreMadeOnFirstUse) {
    TTestForm form(true, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(Named<QMenu>(form, "PopupMenu1"), nullptr);
    EXPECT_EQ(Named<QAction>(form, "PMfrt"), nullptr);
    EXPECT_EQ(Named<TPanel>(form, "Panel1"), nullptr);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit1")), nullptr);
    EXPECT_EQ(form.FormStyle(), fsStayOnTop);

    const QPoint at = form.mapToGlobal(QPoint(50, 150));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 150), at);
    QApplication::sendEvent(&form, &event);
    ASSERT_NE(Named<QMenu>(form, "PopupMenu1"), nullptr);
    EXPECT_TRUE(Named<QMenu>(form, "PopupMenu1")->isVisible());
    EXPECT_TRUE(Named<QAction>(form, "PMfrt")->isChecked());
    EXPECT_FALSE(Named<QAction>(form, "PMbck")->isChecked());
    EXPECT_EQ(Named<TPanel>(form, "Panel1"), nullptr)
        << "the menu alone does not make the about panel";
    Named<QMenu>(form, "PopupMenu1")->hide();

    Named<QAction>(form, "PMabt")->trigger();
    ASSERT_NE(Named<TPanel>(form, "Panel1"), nullptr);
    EXPECT_TRUE(Named<TPanel>(form, "Panel1")->isVisible());
    EXPECT_EQ(Named<TPanel>(form, "Panel1")->geometry(), QRect(24, 56, 241, 121));
    EXPECT_EQ(form.childAt(40, 70), Named<QLabel>(form, "Label1"));
}

TEST(Form, ContextMenuHasTheItemsInOrder) {
    TTestForm form;
    const QList<QAction*> top = Made<QMenu>(form, "PopupMenu1")->actions();
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0], Made<QAction>(form, "PMopt"));
    EXPECT_EQ(top[1], Made<QAction>(form, "PMgrf"));
    EXPECT_EQ(top[2], Made<QAction>(form, "PMqit"));
    EXPECT_EQ(top[3], Made<QAction>(form, "PMbar"));
    EXPECT_EQ(top[4], Made<QAction>(form, "PMabt"));
    EXPECT_EQ(Made<QAction>(form, "PMopt")->text(), QStringLiteral("設定(&Option)"));
    EXPECT_EQ(Made<QAction>(form, "PMgrf")->text(), QStringLiteral("潮位グラフ(&G)"));
    EXPECT_EQ(Made<QAction>(form, "PMqit")->text(), QStringLiteral("終了(&Quit)"));
    EXPECT_TRUE(Made<QAction>(form, "PMbar")->isSeparator());
    EXPECT_EQ(Made<QAction>(form, "PMabt")->text(), QStringLiteral("情報(&About)"));

    QMenu* options = Made<QAction>(form, "PMopt")->menu();
    ASSERT_NE(options, nullptr);
    const QList<QAction*> sub = options->actions();
    ASSERT_EQ(sub.size(), 2);
    EXPECT_EQ(sub[0], Made<QAction>(form, "PMfrt"));
    EXPECT_EQ(sub[1], Made<QAction>(form, "PMbck"));
    EXPECT_EQ(Made<QAction>(form, "PMfrt")->text(), QStringLiteral("常に手前に表示(&F)"));
    EXPECT_EQ(Made<QAction>(form, "PMbck")->text(), QStringLiteral("常に背後に表示(&B)"));
    for (QAction* item : {Made<QAction>(form, "PMfrt"), Made<QAction>(form, "PMbck")}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    for (QAction* item : {Made<QAction>(form, "PMopt"), Made<QAction>(form, "PMgrf"),
                          Made<QAction>(form, "PMqit"), Made<QAction>(form, "PMabt")}) {
        EXPECT_FALSE(item->isCheckable());
    }
}

TEST(Form, AboutPanelTexts) {
    TTestForm form;
    EXPECT_EQ(Made<QLabel>(form, "Label1")->text(), QStringLiteral("タイドラ計算プログラム"));
    EXPECT_EQ(Made<QLabel>(form, "Label1")->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(Made<QLabel>(form, "Label5")->text(), QStringLiteral("Version 1.00"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.00"));
    EXPECT_TRUE(Made<QLabel>(form, "Label5")->alignment() & Qt::AlignRight);
    EXPECT_EQ(Made<QLabel>(form, "Label3")->text(), QStringLiteral("HomePage:"));
    EXPECT_EQ(Made<QToolButton>(form, "SpeedButton1")->text(), QStringLiteral("了解"));
    EXPECT_TRUE(Made<QLineEdit>(form, "Edit1")->isReadOnly());
    EXPECT_FALSE(Made<QLineEdit>(form, "Edit1")->hasFrame());
    for (QLabel* navy : {Made<QLabel>(form, "Label1"), Made<QLabel>(form, "Label2"),
                         Made<QLabel>(form, "Label5")}) {
        EXPECT_EQ(navy->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_TRUE(navy->autoFillBackground());
    }
}

TEST(Calendar, FitsItsBoxWithoutCuttingDaysOrTitle) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TMonthCalendar* calendar = Calendar(form);
    ASSERT_EQ(calendar->size(), QSize(176, 183));

    // The title bar: both arrows, the year and the month at their full size,
    // in this order, inside the calendar.
    QWidget* title = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(title, nullptr);
    QWidget* previous = nullptr;
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_yearbutton",
                             "qt_calendar_monthbutton", "qt_calendar_nextmonth"}) {
        SCOPED_TRACE(name);
        auto* button = title->findChild<QToolButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->width(), button->minimumSizeHint().width());
        EXPECT_TRUE(title->rect().contains(button->geometry()));
        if (previous != nullptr) {
            EXPECT_GE(button->x(), previous->geometry().right());
        }
        previous = button;
    }
    EXPECT_TRUE(calendar->rect().contains(title->geometry()));
    auto* year = title->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    EXPECT_EQ(year->text(), QString::number(calendar->yearShown()) + QStringLiteral("年"));

    // Seven rows (day names and six weeks) and seven columns, each large
    // enough for two digits.
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    const QRect digits = calendar->fontMetrics().tightBoundingRect(QStringLiteral("28"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_GE(view->rowHeight(i), digits.height()) << "row " << i;
        EXPECT_GE(view->columnWidth(i), digits.width()) << "column " << i;
    }
    EXPECT_TRUE(calendar->rect().contains(view->geometry()));

    // The footer line fits the width.
    EXPECT_LE(
        calendar->fontMetrics().horizontalAdvance(TMonthCalendar::TodayText(QDate(2026, 12, 15))),
        calendar->width());

    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar->selectionMode(), QCalendarWidget::SingleSelection);
    EXPECT_EQ(calendar->firstDayOfWeek(), QLocale::system().firstDayOfWeek());
}

// Today is circled in red on the page that shows it, and nowhere on a page
// that does not.
TEST(Calendar, CirclesTodayOnlyWhereItIsShown) {
    TTestForm form;
    TMonthCalendar* calendar = Calendar(form);
    const auto redPixels = [calendar] {
        const QImage image = calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                count += qRed(c) > 160 && qGreen(c) < 80 && qBlue(c) < 80 ? 1 : 0;
            }
        }
        return count;
    };
    const QDate today = QDate::currentDate();
    calendar->setCurrentPage(today.year(), today.month());
    EXPECT_GT(redPixels(), 20);
    calendar->setCurrentPage(today.year() + 1, today.month());
    EXPECT_EQ(redPixels(), 0);
}

TEST(Calendar, FooterShowsTodayInJapanese) {
    EXPECT_EQ(TMonthCalendar::TodayText(QDate(2026, 12, 15)),
              QStringLiteral("今日 2026/12/15(火)"));
    EXPECT_EQ(TMonthCalendar::TodayText(QDate(2027, 1, 3)), QStringLiteral("今日 2027/01/03(日)"));
}

} // namespace
