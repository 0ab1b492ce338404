// One day at a harbour, in the harbour's own time zone: the tide curve
// sampled from local 00:00 to the next 00:00, the high and low waters, the
// hours of the local clock, the sun, and the texts about the waters.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "sun.h"
#include "tides.h"

// A high or low water, in whole centimetres as tide tables print them.
struct TWaterMark {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    bool High;
    int HeightCm; // above the station's datum
};

// A whole hour on the harbour's clock.
struct TClockHour {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    int Hour;          // 0 to 23, and 24 for the next day's 00:00
};

// A change of the harbour's clock, such as summer time beginning or ending.
struct TClockChange {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    int OffsetBefore;  // seconds east of UTC
    int OffsetAfter;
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

// The day's curve, waters, clock and sun at the station, from its predictor.
THarbourDay ComputeHarbourDay(const tides::Station& station, const tides::Predictor& predictor,
                              QDate date);
// `count` days from `date` on as one span from the first day's 00:00 to the
// 00:00 after the last: their curves, waters, hours and suns joined.
THarbourDay ComputeHarbourDays(const tides::Station& station, const tides::Predictor& predictor,
                               QDate date, int count);
// The day's zone, bounds and waters alone, for the hover hint.
THarbourDay ComputeHarbourWaters(const tides::Station& station, const tides::Predictor& predictor,
                                 QDate date);

// "06:51" in the harbour's zone, to the nearest minute.
QString ClockText(const THarbourDay& day, std::int64_t time);

// The lines under the curve: "満潮 06:51 275cm 19:02 248cm" and
// "干潮 00:40 62cm 12:58 35cm"; a kind that does not occur reads "満潮 なし".
QString HighWaterLine(const THarbourDay& day);
QString LowWaterLine(const THarbourDay& day);

// "日の出 06:47  日の入 16:31", or the polar day or night said in words.
QString SunLine(const THarbourDay& day);

// "月の出 10:12  月の入 23:05  南中 16:40": the moon's times at the station
// on the day's date and clock, as tidora-tides --days gives them; an event
// the date does not have reads "なし" ("月の入 なし"). A date with neither a
// rise nor a set, near the poles, says whether the moon is up or down all
// day: "月は終日出ている (南中 05:40)", "月は終日沈んでいる (南中 12:21)".
// Computed for the date alone.
QString MoonLine(const tides::Station& station, const THarbourDay& day);

// The main window's hover hint for a date: the harbour's name and the two
// water lines.
QString WaterHint(const THarbourDay& day, const tides::Station& station);
