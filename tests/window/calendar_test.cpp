// The month calendar in the window: its year editor, and today at midnight.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "MonthCalendar.h"
#include "test_form.h"

namespace {

// The calendar's title bar parts, found by the names Qt gives them.
struct TTitleBar {
    explicit TTitleBar(TMonthCalendar* calendar)
        : YearButton(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"))),
          YearEdit(calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"))) {}
    QToolButton* YearButton;
    QSpinBox* YearEdit;
};

TEST(YearEditor, ShowsTheFullYearAndEveryWayOutKeepsAValidYear) {
    enum class TEnd { Enter, Escape, ClickAway };
    struct TCase {
        const char* Name;
        const char* Typed; // nullptr: nothing typed
        TEnd End;
        int Year;
    };
    const TCase cases[] = {
        {"Enter without typing", nullptr, TEnd::Enter, 2026},
        {"Esc without typing", nullptr, TEnd::Escape, 2026},
        {"click away without typing", nullptr, TEnd::ClickAway, 2026},
        {"Enter after typing a year", "1999", TEnd::Enter, 1999},
        {"click away after typing a year", "1873", TEnd::ClickAway, 1873},
        {"Esc after typing a year", "1999", TEnd::Escape, 2026},
        {"the first year", "1", TEnd::Enter, 1},
        {"the last year", "9999", TEnd::Enter, 9999},
        {"a fifth digit is refused", "99991", TEnd::Enter, 9999},
        {"year 0 is refused", "0", TEnd::Enter, 2026},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        TMonthCalendar* calendar = Calendar(form);
        calendar->setSelectedDate(QDate(2026, 12, 15));
        const TTitleBar bar(calendar);
        ASSERT_NE(bar.YearButton, nullptr);
        ASSERT_NE(bar.YearEdit, nullptr);
        EXPECT_EQ(bar.YearButton->text(), QStringLiteral("2026年"));

        QTest::mouseClick(bar.YearButton, Qt::LeftButton);
        ASSERT_TRUE(bar.YearEdit->isVisible());
        EXPECT_EQ(bar.YearEdit->text(), QStringLiteral("2026"));
        EXPECT_GE(bar.YearEdit->width(), bar.YearEdit->minimumSizeHint().width());
        if (c.Typed != nullptr) {
            QTest::keyClicks(bar.YearEdit, QString::fromUtf8(c.Typed));
        }
        switch (c.End) {
        case TEnd::Enter:
            QTest::keyClick(bar.YearEdit, Qt::Key_Return);
            break;
        case TEnd::Escape:
            QTest::keyClick(bar.YearEdit, Qt::Key_Escape);
            break;
        case TEnd::ClickAway:
            QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(50, 150));
            break;
        }
        EXPECT_FALSE(bar.YearEdit->isVisible());
        EXPECT_EQ(calendar->yearShown(), c.Year);
        EXPECT_EQ(bar.YearButton->text(), QString::number(c.Year) + QStringLiteral("年"));
        EXPECT_EQ(calendar->selectedDate(), QDate(c.Year, 12, 15));
    }
}

// A window whose clock the test sets.
class TClockForm : public TTestForm {
public:
    QDateTime Now;

protected:
    QDateTime LocalNow() const override { return Now.isValid() ? Now : TTestForm::LocalNow(); }
};

// At local midnight the calendar's today moves on, in the circle and at the
// foot, and a selection on the old today moves with it; another selection
// stays where the user put it.
TEST(Today, MidnightMovesTodayAndASelectionThatWasOnIt) {
    const QDate day(2026, 12, 31);
    const QDate next = day.addDays(1);
    struct TCase {
        const char* Name;
        QDate Selected;
        QDate After;
    };
    const TCase cases[] = {
        {"selection on today", day, next},
        {"selection on another day", QDate(2026, 12, 3), QDate(2026, 12, 3)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TClockForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Now = QDateTime(day, QTime(23, 59, 59, 900));
        form.FollowToday();
        Calendar(form)->setSelectedDate(c.Selected);
        auto* footer = Calendar(form)->findChild<QWidget*>(QStringLiteral("TodayFooter"));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->accessibleName(), TMonthCalendar::TodayText(day));

        // The midnight timer, armed for 100 ms ahead, finds the new date.
        form.Now = QDateTime(next, QTime(0, 0, 0, 10));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Calendar(form)->Today() == next; }, 3000));
        EXPECT_EQ(footer->accessibleName(), TMonthCalendar::TodayText(next));
        EXPECT_EQ(Calendar(form)->selectedDate(), c.After);
    }
}

} // namespace
