// One day at a harbour, in the harbour's own time zone: the tide curve
// sampled from local 00:00 to the next 00:00, the high and low waters, the
// hours of the local clock and the sun. What the tide window draws, and its
// hover hint reads, comes from here.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "height_units.h"
#include "sun.h"
#include "tides.h"
#include "tides_clock.h"

// A high or low water, in whole centimetres as tide tables print them, and
// in metres for the other units.
struct TWaterMark {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    bool High;
    int HeightCm;      // above the station's datum
    double Metres = 0; // the same, unrounded
};

// A whole hour on the harbour's clock.
struct TClockHour {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    int Hour;          // 0 to 23, and 24 for the next day's 00:00
};

// The heights, in cm above the datum, that a harbour's tide spans: the
// lowest and highest waters over a long span, the scale its charts share.
struct TTideRange {
    double LowCm = 0;
    double HighCm = 0;
};

struct THarbourDay {
    // Seconds between two samples of the curve.
    static constexpr int SampleStep = 300;

    QDate Date;
    QTimeZone Zone;
    std::int64_t Start = 0; // local 00:00 of Date, seconds since 1970 UTC
    std::int64_t End = 0;   // local 00:00 of the next day
    // Heights in cm above the datum at Start + i * SampleStep, the last one
    // at End (a summer-time change makes the day 23 or 25 hours long).
    std::vector<double> Samples;
    // Every high and low water whose time, to the nearest minute, falls on
    // the date, by time.
    std::vector<TWaterMark> Marks;
    // The Marks with the last water before them and the first after them,
    // for the stage of the tide at any instant of the day.
    std::vector<TWaterMark> Turns;
    // Every whole hour of the local clock from Start to End, by time: 25 on
    // an ordinary day, 24 or 26 when the clock changes.
    std::vector<TClockHour> Hours;
    std::vector<TClockChange> Changes; // in (Start, End)
    TTideRange DaySpan;                // of the samples
    std::shared_future<TTideRange> HarbourSpan;
    sky::SunDay Sun; // of Date
    // For a span of several days: the local 00:00 of each day after the
    // first, and every day's sun, Sun first.
    std::vector<std::int64_t> Midnights;
    std::vector<sky::SunDay> Suns;

    // The heights the day is drawn on: the harbour's range, widened to hold
    // this day's curve should it ever reach beyond. Waits for the harbour's
    // range while it is being read.
    TTideRange Scale() const {
        if (!HarbourSpan.valid()) {
            return DaySpan;
        }
        const TTideRange harbour = HarbourSpan.get();
        return {std::min(harbour.LowCm, DaySpan.LowCm), std::max(harbour.HighCm, DaySpan.HighCm)};
    }

    // The sample's instant.
    std::int64_t SampleTime(std::size_t i) const {
        return std::min(Start + std::int64_t(i) * SampleStep, End);
    }
};

// Every day's sun of a day or a span of days, the first day's first.
std::vector<sky::SunDay> DaySuns(const THarbourDay& day);

// The hours anglers call まずめ: 朝まずめ (the morning's) from the start of
// civil twilight to an hour after sunrise, 夕まずめ from an hour before sunset
// to the end of civil twilight. None on a day without a sunrise, a sunset or
// a twilight's start or end.
struct TMazume {
    bool Morning;
    std::int64_t From; // seconds since 1970-01-01 UTC
    std::int64_t To;
};
std::vector<TMazume> MazumeSpans(const sky::SunDay& sun);
// Every day's まずめ of a day or a span of days, by time.
std::vector<TMazume> DayMazume(const THarbourDay& day);

// The lowest and highest waters at the station over a year at each end of
// the moon's 18.6-year nodal cycle (2015 and 2024), when the semidiurnal and
// the diurnal tides are at their largest. Read once per station, in the
// background from the first call on (a few milliseconds, which a window
// being opened spends on its fonts and mapping), and kept.
std::shared_future<TTideRange> HarbourRange(const tides::Station& station);

// Starts reading, in the background, what showing the station with this id
// first needs: its place in the station data and its range. For a start
// that opens the tide window at once, so that this work overlaps the
// building of the widget. Nothing for an id the data does not hold.
std::future<void> PrepareHarbour(std::string id);

// The predictor of the station, made once per station and kept, for the
// main window's hover hint, which reads a station's waters at every show.
std::shared_ptr<const tides::Predictor> HarbourPredictor(const tides::Station& station);

// The day's curve, waters, clock and sun at the station, from its predictor.
// A station whose zone this system does not know is read on UTC.
THarbourDay ComputeHarbourDay(const tides::Station& station, const tides::Predictor& predictor,
                              QDate date);
// `count` days from the date of `first`, that date's own day, on as one span
// from the first day's 00:00 to the 00:00 after the last: their curves,
// waters, hours and suns joined.
THarbourDay ComputeHarbourDays(const tides::Station& station, const tides::Predictor& predictor,
                               const THarbourDay& first, int count);
// The day's zone, bounds and waters alone, for the hover hint.
THarbourDay ComputeHarbourWaters(const tides::Station& station, const tides::Predictor& predictor,
                                 QDate date);

// The water's height with the unit, "275cm" or "9.0ft": whole cm as
// HeightCm holds them, other units from Metres.
QString MarkHeightText(const TWaterMark& mark, THeightUnit unit);

// "06:51" in the harbour's zone, to the nearest minute.
QString ClockText(const THarbourDay& day, std::int64_t time);
