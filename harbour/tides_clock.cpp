/*
 * Turns instants, counted in seconds since 1970 UTC, into clock readings and back, for a time zone
 * or a fixed offset. One offset lookup underlies both directions: a reading adds the offset in
 * force and splits the sum into date and minute. Going back, from a date to instants, the offset
 * is not known beforehand, so each one in force near the date is tried and kept only where the
 * clock really has it at the resulting instant. Text is built by hand from the finished reading.
 */
#include "tides_clock.h"

#include <QDateTime>

#include "local_noon.h"
#include "shown_time.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

constexpr std::int64_t DaySeconds = 86400;
constexpr qint64 UnixEpochJulianDay = 2440588;

// Rounds down where C++ division rounds toward zero, which matters for times before 1970:
// FloorDiv(-1, 60) is -1, while -1 / 60 is 0. The quotient is lowered by one only when there is a
// remainder and the signs differ.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Takes 0 to 99; a value outside that range would give characters that are not digits.
std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The year as ISO 8601 writes it: four digits, years before 1 counted
// astronomically (Qt's year -1, 1 BC, is 0000; -2 is -0001), a sign before
// more than four digits.
void AppendIsoYear(std::string& out, int year) {
    // Qt's calendar has no year 0, so only the years before 1 move up by one.
    const int astronomical = year < 0 ? year + 1 : year;
    if (astronomical < 0) {
        out += '-';
    } else if (astronomical > 9999) {
        out += '+';
    }
    // The sign is already written, so the zeros go between it and the digits: Qt's year -2 becomes
    // -1 and then "-0001".
    const std::string digits = std::to_string(std::abs(astronomical));
    out.append(digits.size() < 4 ? 4 - digits.size() : 0, '0');
    out += digits;
}

} // namespace

std::string TClockReading::TimeText() const {
    return TwoDigits(Minute / 60) + ':' + TwoDigits(Minute % 60);
}

std::string TClockReading::IsoText() const {
    std::string text;
    AppendIsoText(text);
    return text;
}

void TClockReading::AppendIsoText(std::string& out) const {
    // Written by hand into one buffer: QDate::toString, or a string a field,
    // costs more than the whole prediction of a row.
    int year = 0, month = 0, day = 0;
    Date.getDate(&year, &month, &day);
    const int offset = std::abs(Offset);
    // A template whose separators stay in place while put overwrites digit pairs at fixed
    // positions.
    char text[] = "0000-00-00T00:00+00:00:00";
    const auto put = [&text](std::size_t at, int value) {
        text[at] = static_cast<char>('0' + value / 10);
        text[at + 1] = static_cast<char>('0' + value % 10);
    };
    const bool plainYear = year >= 1 && year <= 9999;
    if (plainYear) {
        put(0, year / 100);
        put(2, year % 100);
    } else {
        // A longer or signed year does not fit the template's four places, so it goes to `out`
        // first and the copy below begins at index 4, the hyphen before the month.
        AppendIsoYear(out, year);
    }
    put(5, month);
    put(8, day);
    put(11, Minute / 60);
    put(14, Minute % 60);
    text[16] = Offset < 0 ? '-' : '+';
    // The offset's parts come from its magnitude: 33539 seconds give 9, 18 and 59, thus
    // "+09:18:59".
    put(17, offset / 3600);
    put(20, offset / 60 % 60);
    put(23, offset % 60);
    // "+HH:MM", and ":SS" only where the offset has seconds.
    const std::size_t end = offset % 60 != 0 ? sizeof text - 1 : sizeof text - 4;
    const std::size_t begin = plainYear ? 0 : 4;
    out.append(text + begin, end - begin);
}

std::int64_t UtcMidnight(QDate date) {
    return (date.toJulianDay() - UnixEpochJulianDay) * DaySeconds;
}

tides::Instant ToInstant(std::int64_t seconds) {
    return tides::Instant(std::chrono::seconds(seconds));
}

std::string OffsetText(int seconds, TOffsetSeconds secondsShown) {
    const int magnitude = std::abs(seconds);
    // The sign comes from the whole offset, since the hours alone may be 0: -1800 gives "-00:30".
    std::string out(1, seconds < 0 ? '-' : '+');
    out += TwoDigits(magnitude / 3600);
    out += ':';
    out += TwoDigits(magnitude / 60 % 60);
    if (secondsShown == TOffsetSeconds::Shown && magnitude % 60 != 0) {
        out += ':';
        out += TwoDigits(magnitude % 60);
    }
    return out;
}

std::optional<QTimeZone> StationZone(const tides::Station& station) {
    QTimeZone zone(
        QByteArray(station.timeZone.data(), static_cast<qsizetype>(station.timeZone.size())));
    if (!zone.isValid()) {
        return std::nullopt;
    }
    return zone;
}

TTidesClock::TTidesClock(const QTimeZone& zone) : Zone(zone) {}

TTidesClock::TTidesClock(int offsetSeconds) : FixedOffset(offsetSeconds) {}

int TTidesClock::OffsetAt(std::int64_t utc) const {
    return Zone ? Zone->offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC)) : FixedOffset;
}

TClockReading TTidesClock::Reading(std::int64_t utc) const {
    const int offset = OffsetAt(utc);
    // The one rule for shown times: the nearest minute of the clock.
    const std::int64_t minute = FloorDiv(NearestClockMinute(utc, offset) + offset, 60);
    // Rounding down keeps the minute of the day from 0 to 1439 before 1970 too: minute -1 falls on
    // day -1 and reads 1439, 23:59 on 1969-12-31.
    const std::int64_t day = FloorDiv(minute, 24 * 60);
    return {QDate::fromJulianDay(day + UnixEpochJulianDay), static_cast<int>(minute - day * 1440),
            offset};
}

std::vector<int> TTidesClock::OffsetsBetween(std::int64_t from, std::int64_t to) const {
    // The zone's transitions give only the offsets that begin within the span, so the one already
    // in force at its start is added first.
    std::vector<int> offsets{OffsetAt(from)};
    if (Zone) {
        const auto transitions = Zone->transitions(QDateTime::fromSecsSinceEpoch(from, Qt::UTC),
                                                   QDateTime::fromSecsSinceEpoch(to, Qt::UTC));
        for (const QTimeZone::OffsetData& t : transitions) {
            offsets.push_back(t.offsetFromUtc);
        }
        // Each offset is kept once, as a repeated one would make Hours list the same instant
        // twice.
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    }
    return offsets;
}

std::vector<std::int64_t> TTidesClock::Hours(QDate date) const {
    // An hour reads h:00 at the instant `local - offset` for the offset in
    // force then; every offset near the date is tried.
    const std::int64_t midnight = UtcMidnight(date);
    const std::vector<int> offsets =
        OffsetsBetween(midnight - 2 * DaySeconds, midnight + 2 * DaySeconds);
    std::vector<std::int64_t> hours;
    for (int h = 0; h < 24; ++h) {
        for (const int offset : offsets) {
            const std::int64_t t = midnight + h * 3600 - offset;
            // Where clocks go from +1 h to +2 h at 01:00 UTC, neither offset holds for 02:00 and
            // the hour is left out; where they go back from +2 h to +1 h at 01:00 UTC, 02:00 is
            // kept at both 00:00 and 01:00 UTC. A single offset needs no check.
            if (offsets.size() == 1 || OffsetAt(t) == offset) {
                hours.push_back(t);
            }
        }
    }
    // Offsets run upward, and a larger one gives an earlier instant, so a repeated hour is pushed
    // in reverse order.
    std::sort(hours.begin(), hours.end());
    return hours;
}

std::int64_t TTidesClock::Midnight(QDate date) const {
    const std::int64_t midnight = UtcMidnight(date);
    std::optional<std::int64_t> first;
    for (const int offset : OffsetsBetween(midnight - 2 * DaySeconds, midnight + 2 * DaySeconds)) {
        const std::int64_t t = midnight - offset;
        if (OffsetAt(t) == offset && (!first || t < *first)) {
            first = t;
        }
    }
    if (first) {
        return *first;
    }
    // Skipped: the date begins where the gap over its midnight ends.
    return QDateTime(date, QTime(0, 0), *Zone).toSecsSinceEpoch();
}

float TTidesClock::NoonLongitude(QDate date) const {
    // The earth turns one degree in 240 seconds, so an offset of 32400 gives 135 degrees east.
    return Zone ? LocalNoonLongitude(date, *Zone) : static_cast<float>(FixedOffset / 240.0);
}

std::vector<TClockChange> TTidesClock::Changes(std::int64_t from, std::int64_t to) const {
    std::vector<TClockChange> changes;
    if (!Zone) {
        return changes;
    }
    // The bounds move in by one second to leave out changes at `from` and `to` themselves.
    for (const QTimeZone::OffsetData& change :
         Zone->transitions(QDateTime::fromSecsSinceEpoch(from + 1, QTimeZone::utc()),
                           QDateTime::fromSecsSinceEpoch(to - 1, QTimeZone::utc()))) {
        const std::int64_t at = change.atUtc.toSecsSinceEpoch();
        // The offset one second before the change is what the clock showed until then.
        const int before = OffsetAt(at - 1);
        // A zone's record may list a change of name or of summer time alone,
        // which leaves the clock as it was.
        if (at > from && at < to && before != change.offsetFromUtc) {
            changes.push_back({at, before, change.offsetFromUtc});
        }
    }
    return changes;
}

QString TTidesClock::Name() const {
    if (Zone) {
        return QString::fromLatin1(Zone->id());
    }
    return QString::fromStdString("UTC" + OffsetText(FixedOffset));
}
