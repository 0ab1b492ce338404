#include "MonthCalendar.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include "colors.h"
#include "window_fonts.h"

namespace {

// Names of days and months, the title and the footer are Japanese whatever
// the user's locale; the first day of the week follows the user's locale.
QLocale CalendarLocale() {
    return QLocale(QLocale::Japanese, QLocale::Japan);
}

// Colour of the circle around today, on the day and in the footer.
const QColor TodayMarkColor(255, 0, 0);

// The footer line with the calendar's today.
class TTodayFooter : public QWidget {
public:
    TTodayFooter(TMonthCalendar* calendar) : QWidget(calendar), Calendar(calendar) {
        setFixedHeight(fontMetrics().height() + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Calendar->CalColors.BackColor);
        p.setPen(Calendar->CalColors.TextColor);
        p.drawText(rect(), Qt::AlignCenter, TMonthCalendar::TodayText(Calendar->Today()));
    }

private:
    const TMonthCalendar* Calendar;
};

} // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent)
    : QCalendarWidget(parent), CalColors{clBlack, clWhite, clTeal, clYellow, clBlack, clGray} {
    setFont(WindowFont(PGothicFace, 16, false));
    setLocale(CalendarLocale());
    setFirstDayOfWeek(QLocale::system().firstDayOfWeek());
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setSelectionMode(QCalendarWidget::SingleSelection);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    setAutoFillBackground(true);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, CalColors.BackColor);
    pal.setColor(QPalette::Base, CalColors.MonthBackColor);
    pal.setColor(QPalette::AlternateBase, CalColors.MonthBackColor);
    pal.setColor(QPalette::Text, CalColors.TextColor);
    pal.setColor(QPalette::WindowText, CalColors.TextColor);
    pal.setColor(QPalette::Disabled, QPalette::Text, CalColors.TrailingTextColor);
    pal.setColor(QPalette::Highlight, CalColors.TitleBackColor);
    pal.setColor(QPalette::HighlightedText, CalColors.TitleTextColor);
    pal.setColor(QPalette::Button, CalColors.TitleBackColor);
    pal.setColor(QPalette::ButtonText, CalColors.TitleTextColor);
    setPalette(pal);

    StyleTitleBar();
    StyleDayTable();
    connect(this, &QCalendarWidget::currentPageChanged, this, &TMonthCalendar::FollowPage);
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) {
        TodayFooter = new TTodayFooter(this);
        TodayFooter->setObjectName(QStringLiteral("TodayFooter"));
        TodayFooter->setAccessibleName(TodayText(TodayDate));
        column->addWidget(TodayFooter);
    }
}

void TMonthCalendar::SetToday(QDate today) {
    if (today == TodayDate) {
        return;
    }
    TodayDate = today;
    if (TodayFooter != nullptr) {
        TodayFooter->setAccessibleName(TodayText(today));
        TodayFooter->update();
    }
    if (auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->viewport()->update();
    }
}

QString TMonthCalendar::TodayText(QDate today) {
    return QStringLiteral("今日 ") + today.toString(QStringLiteral("yyyy/MM/dd")) + u'(' +
           CalendarLocale().dayName(today.dayOfWeek(), QLocale::ShortFormat) + u')';
}

// The title bar: teal with yellow text and arrows, the year before the month
// ("2026年 12月") as Japanese calendars read.
void TMonthCalendar::StyleTitleBar() {
    auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* prev = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    auto* next = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    auto* month = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* year = findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearEdit = findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    if (bar == nullptr || prev == nullptr || next == nullptr || month == nullptr ||
        year == nullptr || yearEdit == nullptr) {
        return;
    }
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, CalColors.TitleBackColor);
    pal.setColor(QPalette::Highlight, CalColors.TitleBackColor);
    for (auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText, QPalette::Text}) {
        pal.setColor(role, CalColors.TitleTextColor);
    }
    pal.setColor(QPalette::Button, CalColors.TitleBackColor);
    bar->setPalette(pal);
    for (QToolButton* button : {prev, next, month, year}) {
        button->setPalette(pal);
    }
    QFont bold = font();
    bold.setBold(true);
    month->setFont(bold);
    year->setFont(bold);
    yearEdit->setFont(bold);
    prev->setArrowType(Qt::LeftArrow);
    next->setArrowType(Qt::RightArrow);

    // The year reads "2026年", like the month's "12月". The editor that
    // replaces it on a click holds the bare number: the calendar reads the
    // year back from the editor's text, and a suffix there would be read as
    // part of it. Without arrows the editor fits the widest year, "9999".
    yearEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    yearEdit->setMinimumWidth(yearEdit->minimumSizeHint().width());
    YearButton = year;
    LabelYear();
    connect(this, &QCalendarWidget::currentPageChanged, this, &TMonthCalendar::LabelYear);
    connect(yearEdit, &QAbstractSpinBox::editingFinished, this, &TMonthCalendar::LabelYear);

    if (auto* row = qobject_cast<QBoxLayout*>(bar->layout())) {
        row->removeWidget(year);
        row->removeWidget(yearEdit);
        const int at = row->indexOf(month);
        row->insertWidget(at, yearEdit);
        row->insertWidget(at, year);
    }
}

// The day table: header row in the title colour on black, no weekend colours,
// and rows and columns allowed to shrink so the 16-pixel font fits the box.
void TMonthCalendar::StyleDayTable() {
    QTextCharFormat header;
    header.setForeground(CalColors.TitleBackColor);
    header.setBackground(CalColors.MonthBackColor);
    setHeaderTextFormat(header);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), QTextCharFormat());
    }
    if (auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
    }
}

// A new page takes the selection with it, to the same day of the shown month
// or its last day when the month is shorter, and reports that as a change of
// selection. A page shown because the selection moved there already holds it.
void TMonthCalendar::FollowPage(int year, int month) {
    const QDate selected = selectedDate();
    if (selected.year() == year && selected.month() == month) {
        return;
    }
    const QDate first(year, month, 1);
    setSelectedDate(first.addDays(std::min(selected.day(), first.daysInMonth()) - 1));
}

void TMonthCalendar::LabelYear() {
    const QString text = QString::number(yearShown()) + QStringLiteral("年");
    if (YearButton != nullptr && YearButton->text() != text) {
        YearButton->setText(text);
    }
}

// Closing the year editor puts the bare number on the year button, also when
// the page stays: Esc ends the editor here, Enter and a click away through
// the editor's editingFinished.
void TMonthCalendar::keyPressEvent(QKeyEvent* event) {
    QCalendarWidget::keyPressEvent(event);
    LabelYear();
}

void TMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    const bool selected = date == selectedDate();
    const bool shownMonth = date.month() == monthShown() && date.year() == yearShown();
    painter->save();
    painter->fillRect(rect, selected ? CalColors.TitleBackColor : CalColors.MonthBackColor);
    painter->setPen(selected     ? CalColors.TitleTextColor
                    : shownMonth ? CalColors.TextColor
                                 : CalColors.TrailingTextColor);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    if (date == TodayDate) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(TodayMarkColor, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.0, -1.5, -1.0));
    }
    painter->restore();
}

void TMonthCalendar::mousePressEvent(QMouseEvent* event) {
    QCalendarWidget::mousePressEvent(event);
    event->accept();
}

void TMonthCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    QCalendarWidget::mouseDoubleClickEvent(event);
    event->accept();
}
