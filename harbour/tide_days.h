// The tide table's days, which tidora-tides --days prints and the tide
// window's month table shows: per date the moon's age and the tide name of
// its noon, its high and low waters, its range and the sun's rise and set,
// all read on one clock.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "height_units.h"
#include "sun.h"
#include "tides.h"
#include "tides_clock.h"

// A high or low water, or a height on the hour.
struct TTideRow {
    std::int64_t Time = 0; // seconds since 1970 UTC
    TClockReading Reading;
    std::optional<bool> High; // empty: an hourly height
    double Height = 0;        // metres above the datum
};

// The high and low waters at the station whose reading falls on the dates
// first to last.
std::vector<TTideRow> ExtremeRows(const tides::Station& station, const TTidesClock& clock,
                                  QDate first, QDate last);
// The same from a given predictor (a constants file's).
std::vector<TTideRow> ExtremeRows(const tides::Predictor& predictor, const TTidesClock& clock,
                                  QDate first, QDate last);

// A date's rows and what is shown beside them.
struct TTideDayRow {
    QDate Date;
    std::string Age;  // "12.1"
    std::string Tide; // "大潮"
    std::vector<const TTideRow*> Highs, Lows, Hours;
    std::string Range;           // cm from the lowest low water to the highest high water
    std::string Sunrise, Sunset; // "HH:MM"; empty in polar day or night, or without `sun`
    // "HH:MM"; empty on a day without one (once a month each), or without `sun`
    std::string Moonrise, Moonset, MoonTransit;
    // "HH:MM" of the start and end of 朝まずめ and 夕まずめ (DayMazumeTimes);
    // empty on a day without one, or without `sun`
    std::string MorningMazumeFrom, MorningMazumeTo, EveningMazumeFrom, EveningMazumeTo;
};

// One day per date from first to last, with the rows sorted into them (a
// row whose reading falls on none of them is left out); the sun's and the
// moon's times when `sun` is set.
std::vector<TTideDayRow> TideDayRows(const tides::Station& station, const TTidesClock& clock,
                                     QDate first, QDate last, const std::vector<TTideRow>& rows,
                                     bool sun);

// The moon's rise, set and transit at the station whose reading falls on the
// date, "HH:MM" each, empty on a day without one (once a month each) or at a
// station without a position. The same times as TideDayRows gives with `sun`.
struct TMoonTimes {
    std::string Rise, Set, Transit;
    // The instants the texts show, empty with them.
    std::optional<std::int64_t> RiseAt, SetAt, TransitAt;
    // Whether the moon is above the horizon at 00:00 of the date: on a date
    // with neither a rise nor a set it stays so all day (false without a
    // position).
    bool UpAtStart = false;
};
TMoonTimes MoonTimes(const tides::Station& station, const TTidesClock& clock, QDate date);

// The instants of the sunrise and the sunset that TideDayRows shows for the
// date (with `sun`), empty where it shows none.
std::optional<std::int64_t> SunriseInstant(const tides::Station& station, const TTidesClock& clock,
                                           QDate date);
std::optional<std::int64_t> SunsetInstant(const tides::Station& station, const TTidesClock& clock,
                                          QDate date);

// The hours anglers call まずめ: 朝まずめ from the start of civil twilight to
// an hour after sunrise, 夕まずめ from an hour before sunset to the end of
// civil twilight, in seconds since 1970 UTC. None on a day without a
// sunrise, a sunset or a twilight's start or end.
struct TMazumeTimes {
    std::int64_t MorningFrom, MorningTo, EveningFrom, EveningTo;
};
std::optional<TMazumeTimes> MazumeTimes(const sky::SunDay& sun);

// A まずめ's start and end, in seconds since 1970 UTC.
struct TMazumeSpan {
    std::int64_t From, To;
};
// The 朝まずめ and 夕まずめ a date shows on a clock: of the sun's days of the
// date, the day before and the day after, the first whose span starts, read
// on the clock, on the date (in the station's own zone, the date's own sun).
// Empty where none does, as in polar day or night, or at a station without
// a position.
struct TDayMazume {
    std::optional<TMazumeSpan> Morning, Evening;
};
TDayMazume DayMazumeTimes(const tides::Station& station, const TTidesClock& clock, QDate date);

// The most high waters, and low waters, a day's columns hold.
inline constexpr std::size_t MostDayWaters = 4;

// A date's waters of one kind as the day's columns hold them: all when they
// fit, else the MostDayWaters highest high waters or lowest low waters (a few
// fjords and shallow harbours have small stands besides the main waters), in
// time order.
std::vector<const TTideRow*> DayWaters(std::vector<const TTideRow*> waters, bool high);

// A date's fields as the --days CSV row holds them, in its columns' order:
// date (YYYY-MM-DD), weekday, moon age, tide name, MostDayWaters high waters
// and as many low waters as (HH:MM, height) pairs, blank where the day has
// fewer, the range, the sun's and the moon's times and the start and end of
// 朝まずめ and 夕まずめ; heights in the unit, rounded as it is shown.
std::vector<std::string> DayFields(const TTideDayRow& day, THeightUnit unit);
// The same fields as text for a reader shows them: the weekday and the tide
// name in the language of the installed translators (ShownWeekday,
// ShownTideName), the other fields as DayFields gives them.
QStringList ShownDayFields(const TTideDayRow& day, THeightUnit unit);
// The day's range in the unit: Range for cm, else the highest high water
// less the lowest low water, as shown; empty when Range is.
std::string DayRange(const TTideDayRow& day, THeightUnit unit);

// Metres to whole centimetres, as tide tables print them.
long Centimetres(double metres);

// "月" to "日" for a date, as CSV and JSON write it.
const char* WeekdayText(QDate date);

// The same in the language of the installed translators ("Mon" in
// English), for text tables.
QString ShownWeekday(QDate date);

// A tide name ("大潮") in the language of the installed translators: in
// English the name with its gloss, "大潮 (spring tide)". CSV and JSON keep
// the name itself.
QString ShownTideName(std::string_view name);
// Every tide name so shown, each once, for a column as wide as the widest.
QStringList ShownTideNames();
