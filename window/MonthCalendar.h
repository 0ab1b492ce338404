// The month calendar of the main window: a QCalendarWidget painted black,
// with the day numbers white, the title bar in teal and yellow, adjacent
// months' days in gray, today circled and today's date on a line at the foot.
#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QRect;
class QToolButton;

// The calendar's colours.
struct TCalColors {
    QColor BackColor;
    QColor TextColor;
    QColor TitleBackColor;
    QColor TitleTextColor;
    QColor MonthBackColor;
    QColor TrailingTextColor;
};

class TMonthCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TMonthCalendar(QWidget* parent);

    const TCalColors CalColors;

    // The line at the foot: "今日 " and today's date, e.g. "今日 2026/12/15(火)".
    static QString TodayText(QDate today);

    // The date circled as today and shown at the foot; the window moves it
    // on at local midnight.
    QDate Today() const { return TodayDate; }
    void SetToday(QDate today);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    // The calendar is a window of its own for the mouse: its presses and
    // double clicks never reach the form.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void StyleTitleBar();
    void StyleDayTable();
    void FollowPage(int year, int month);
    // Shows the page's year as "2026年" on the title's year button.
    void LabelYear();

    QToolButton* YearButton = nullptr;
    QWidget* TodayFooter = nullptr;
    QDate TodayDate = QDate::currentDate();
};
