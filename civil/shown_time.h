// How an instant is shown: to the nearest minute of the clock it is read on,
// half a minute rounding up. One rule for every time the tide window, its
// hover hint and tidora-tides show, so that the same high water reads the
// same everywhere. The clock's time is rounded, not UTC: an offset with
// seconds (a zone's old local mean time, +09:18:59 in Tokyo before 1888)
// would otherwise turn a whole hour of the clock into the minute before it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>

// Seconds since 1970-01-01 UTC, rounded to the nearest whole minute.
std::int64_t NearestMinute(std::int64_t seconds);

// The instant (seconds since 1970 UTC) at which a clock `offset` seconds
// east of UTC shows the whole minute nearest to `seconds`.
std::int64_t NearestClockMinute(std::int64_t seconds, int offset);

// The instant's nearest minute on the zone's clock.
QDateTime ShownTime(std::int64_t seconds, const QTimeZone& zone);

// "06:51": the nearest minute on the zone's clock.
QString ShownClock(std::int64_t seconds, const QTimeZone& zone);
