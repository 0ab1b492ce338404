// One day at a harbour, in the harbour's own time zone: the tide curve
// sampled from 00:00 to 24:00, the high and low waters, the sun, and the
// texts the tide window shows about them.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <vector>

#include "sun.h"
#include "tides.h"

// A high or low water, in whole centimetres as tide tables print them.
struct TWaterMark {
    std::int64_t Time; // seconds since 1970-01-01 UTC
    bool High;
    int HeightCm; // above the station's datum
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
    std::vector<TWaterMark> Marks; // every high and low water in [Start, End), by time
    tides::SunDay Sun;

    // The sample's instant.
    std::int64_t SampleTime(std::size_t i) const {
        return std::min(Start + std::int64_t(i) * SampleStep, End);
    }
};

// The day's curve, waters and sun at the station, from its predictor.
THarbourDay ComputeHarbourDay(const tides::Station& station, const tides::Predictor& predictor,
                              QDate date);

// "06:51" in the harbour's zone.
QString ClockText(const THarbourDay& day, std::int64_t time);

// The lines under the curve: "満潮 06:51 275cm  19:02 248cm" and
// "干潮 00:40 62cm  12:58 35cm"; a kind that does not occur reads "満潮 なし".
QString HighWaterLine(const THarbourDay& day);
QString LowWaterLine(const THarbourDay& day);

// "日の出 06:47  日の入 16:31", or the polar day or night said in words.
QString SunLine(const THarbourDay& day);

// The heading: date with weekday, the moon's age and the tide name, e.g.
// "2026年12月15日(火)  月齢  4.5  中潮". The age and the tide name are those of
// the harbour's calendar date.
QString HeadingText(QDate date, const QTimeZone& zone, const QString& decimalSeparator);

// Where the station is: locality, region and country code, those that are
// given and differ from its name, e.g. "Kagoshima, JP".
QString PlaceText(const tides::Station& station);

// The foot: harbour name, region and country, then the data's attribution
// and a caution against navigating by it.
QString FootText(const tides::Station& station);

// The main window's hover hint for a date: the harbour's name and the two
// water lines.
QString WaterHint(const THarbourDay& day, const tides::Station& station);
