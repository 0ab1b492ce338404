// A harbour's clock, which tidora-tides and the tide window read times on:
// a station's time zone, summer time followed, or a fixed offset from UTC.
// A fixed offset reaches ±18:00, past the ±14:00 where Qt's fixed-offset
// zones end, so it is counted here.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tides.h"

// What a clock reads at an instant, to the minute.
struct TClockReading {
    QDate Date;
    int Minute = 0; // of the day, 0 to 1439
    int Offset = 0; // seconds east of UTC

    // "HH:MM"
    std::string TimeText() const;
    // "YYYY-MM-DDTHH:MM+HH:MM", the offset as "+HH:MM:SS" where it has
    // seconds; the year as ISO 8601 writes it (0000 for 1 BC).
    std::string IsoText() const;
    // The same, added to the end of `out` (a long table's rows are written
    // into one string).
    void AppendIsoText(std::string& out) const;
};

// A change of the clock, such as summer time beginning or ending.
struct TClockChange {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    int OffsetBefore;  // seconds east of UTC
    int OffsetAfter;
};

class TTidesClock {
public:
    explicit TTidesClock(const QTimeZone& zone);
    explicit TTidesClock(int offsetSeconds);

    // Seconds east of UTC at an instant (seconds since 1970 UTC).
    int OffsetAt(std::int64_t utc) const;
    // The reading at an instant, the clock's time rounded to the nearest
    // minute (NearestClockMinute), so that a whole hour reads HH:00 on an
    // offset with seconds too.
    TClockReading Reading(std::int64_t utc) const;
    // Every instant whose reading is a whole hour of `date`, in time order:
    // 24 of them, fewer when the clocks skip an hour, more when they repeat
    // one. tidora-tides --hourly and the tide window's hours both come from
    // here.
    std::vector<std::int64_t> Hours(QDate date) const;
    // The first instant at which the clock reads 00:00 of `date` (the
    // earlier one where the clocks go back over midnight, as when Tokyo's
    // local mean time ended at 00:18:59 on 1888-01-01); where they skip it,
    // the instant the date begins on the clock.
    std::int64_t Midnight(QDate date) const;
    // The clock's offset at 12:00 of the date as a longitude, seconds / 240:
    // the moon's age and the tide name of a date are those of its noon.
    float NoonLongitude(QDate date) const;
    // The changes of the clock strictly between two instants, by time.
    std::vector<TClockChange> Changes(std::int64_t from, std::int64_t to) const;
    // The zone's name, or "UTC+HH:MM" for a fixed offset.
    QString Name() const;

private:
    // The offsets in force at some time in [from, to).
    std::vector<int> OffsetsBetween(std::int64_t from, std::int64_t to) const;

    std::optional<QTimeZone> Zone; // empty: a fixed offset
    int FixedOffset = 0;
};

// 00:00 of a date as if the date were in UTC: seconds since 1970.
std::int64_t UtcMidnight(QDate date);

// Seconds since 1970 UTC as the predictor's instant.
tides::Instant ToInstant(std::int64_t seconds);

// Whether an offset's text shows its seconds where it has them, or only its
// hours and minutes.
enum class TOffsetSeconds { Shown, Dropped };
// "+HH:MM" of an offset in seconds east of UTC, "+HH:MM:SS" where it has
// seconds (the local mean time some zones kept before their standard time)
// and they are Shown.
std::string OffsetText(int seconds, TOffsetSeconds secondsShown = TOffsetSeconds::Shown);

// The station's time zone, empty when this system does not know it. The
// caller decides what an unknown zone means: the tide window reads the
// station on UTC, tidora-tides refuses and asks for --utc-offset.
std::optional<QTimeZone> StationZone(const tides::Station& station);
