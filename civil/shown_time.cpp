#include "shown_time.h"

std::int64_t NearestMinute(std::int64_t seconds) {
    const std::int64_t shifted = seconds + 30;
    // Floor division, so that instants before 1970 round the same way.
    const std::int64_t minutes = shifted / 60 - (shifted % 60 < 0 ? 1 : 0);
    return minutes * 60;
}

std::int64_t NearestClockMinute(std::int64_t seconds, int offset) {
    return NearestMinute(seconds + offset) - offset;
}

QDateTime ShownTime(std::int64_t seconds, const QTimeZone& zone) {
    const int offset = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()));
    return QDateTime::fromSecsSinceEpoch(NearestClockMinute(seconds, offset), zone);
}

QString ShownClock(std::int64_t seconds, const QTimeZone& zone) {
    return ShownTime(seconds, zone).toString(QStringLiteral("HH:mm"));
}
