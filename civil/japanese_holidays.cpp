#include "japanese_holidays.h"

#include <cmath>

namespace {

// The day of March (spring) or September (autumn) the equinox falls on in
// Japan, by the formula the calendar tables use for 1980 to 2099.
int EquinoxDay(int year, double base) {
    const int since = year - 1980;
    return static_cast<int>(std::floor(base + 0.242194 * since - std::floor(since / 4.0)));
}

// The n-th Monday of a month.
QDate NthMonday(int year, int month, int n) {
    const QDate first(year, month, 1);
    return first.addDays((8 - first.dayOfWeek()) % 7 + 7 * (n - 1));
}

// The holidays the law names.
QString NamedHoliday(QDate date) {
    const int y = date.year();
    const int m = date.month();
    const int d = date.day();
    struct TFixed {
        int Month;
        int Day;
        const char* Name;
    };
    static const TFixed fixed[] = {
        {1, 1, "元日"},       {2, 11, "建国記念の日"},  {2, 23, "天皇誕生日"}, {4, 29, "昭和の日"},
        {5, 3, "憲法記念日"}, {5, 4, "みどりの日"},     {5, 5, "こどもの日"},  {8, 11, "山の日"},
        {11, 3, "文化の日"},  {11, 23, "勤労感謝の日"},
    };
    for (const TFixed& f : fixed) {
        if (f.Month == m && f.Day == d) {
            return QString::fromUtf8(f.Name);
        }
    }
    struct TMonday {
        int Month;
        int Nth;
        const char* Name;
    };
    static const TMonday mondays[] = {
        {1, 2, "成人の日"}, {7, 3, "海の日"}, {9, 3, "敬老の日"}, {10, 2, "スポーツの日"}};
    for (const TMonday& h : mondays) {
        if (h.Month == m && NthMonday(y, m, h.Nth) == date) {
            return QString::fromUtf8(h.Name);
        }
    }
    if (m == 3 && d == EquinoxDay(y, 20.8431)) {
        return QStringLiteral("春分の日");
    }
    if (m == 9 && d == EquinoxDay(y, 23.2488)) {
        return QStringLiteral("秋分の日");
    }
    return {};
}

} // namespace

QString JapaneseHoliday(QDate date) {
    if (!date.isValid()) {
        return {};
    }
    const QString named = NamedHoliday(date);
    if (!named.isEmpty()) {
        return named;
    }
    // The first day that is no holiday after one on a Sunday.
    for (QDate before = date.addDays(-1); !NamedHoliday(before).isEmpty();
         before = before.addDays(-1)) {
        if (before.dayOfWeek() == Qt::Sunday) {
            return QStringLiteral("振替休日");
        }
    }
    // A weekday between two holidays.
    if (date.dayOfWeek() != Qt::Sunday && !NamedHoliday(date.addDays(-1)).isEmpty() &&
        !NamedHoliday(date.addDays(1)).isEmpty()) {
        return QStringLiteral("国民の休日");
    }
    return {};
}

QString HarbourHoliday(std::string_view country, QDate date) {
    return country == "JP" ? JapaneseHoliday(date) : QString();
}
