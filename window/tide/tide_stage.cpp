#include "tide_stage.h"
#include "harbour_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

QString TideStage(const std::vector<TWaterMark>& turns, std::int64_t time) {
    const auto next =
        std::upper_bound(turns.begin(), turns.end(), time,
                         [](std::int64_t t, const TWaterMark& mark) { return t < mark.Time; });
    const auto turning = [](const TWaterMark& mark) {
        return mark.High ? QCoreApplication::translate("TideStage", "満潮")
                         : QCoreApplication::translate("TideStage", "干潮");
    };
    if (next == turns.begin()) {
        return {};
    }
    const TWaterMark& last = *(next - 1);
    if (next == turns.end()) {
        return last.Time == time ? turning(last) : QString();
    }
    const double way =
        static_cast<double>(time - last.Time) / static_cast<double>(next->Time - last.Time);
    const long tenth = std::lround(way * 10);
    if (tenth == 0) {
        return turning(last);
    }
    if (tenth == 10) {
        return turning(*next);
    }
    return (last.High ? QCoreApplication::translate("TideStage", "下げ%1分")
                      : QCoreApplication::translate("TideStage", "上げ%1分"))
        .arg(tenth);
}

QString ReadingText(const THarbourDay& day, std::int64_t time, double heightCm) {
    QString text = ClockText(day, time) + QStringLiteral("  ") +
                   HeightText(heightCm / 100.0, ShownHeightUnit());
    const QString stage = TideStage(day.Turns, time);
    if (!stage.isEmpty()) {
        text += QStringLiteral("  ") + stage;
    }
    return text;
}
