/*
 * Lists waters, sun, moon and tide names by calendar date, as a given clock reads them.
 * ExtremeRows finds the waters of a range of dates, TideDayRows sorts such rows into one entry a
 * day and adds the astronomy, and DayFields turns an entry into columns of text, which
 * ShownDayFields translates in part. An entry points into the rows given to TideDayRows, so these
 * have to stay in place as long as the entries are used. Sun and moon events belong to the date
 * they read on: the date's own day is tried first, then its two neighbours.
 */
#include "tide_days.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "ephemeris.h"
#include "local_noon.h"
#include "moon.h"
#include "sun.h"

namespace {

// The sunrise or sunset whose reading falls on the date. In the station's
// own zone it is that of the sun's day around the date's noon; a fixed clock
// far from the station's own may show the one of a day before or after.
std::optional<std::int64_t> SunInstant(const tides::Station& station, const TTidesClock& clock,
                                       QDate date, std::int64_t sky::SunCrossing::*event) {
    if (!std::isfinite(station.latitude) || !std::isfinite(station.longitude)) {
        return std::nullopt; // a constants file that gives no position
    }
    // For a station on UTC+9 shown on a UTC clock, a sunrise at 05:30 local time reads 20:30 on
    // the day before. The date's own sunrise then misses the date, and that of the following day,
    // tried last, is the one that falls on it.
    for (const QDate d : {date, date.addDays(-1), date.addDays(1)}) {
        const sky::SunDay sun =
            sky::sunDay(d.year(), d.month(), d.day(), station.latitude, station.longitude);
        // The path is tested before the event is read, as only a sun that crosses the horizon has
        // a rise and a set. The member pointer says which of the two is wanted.
        if (sun.daylight.path == sky::SunPath::Crosses &&
            clock.Reading(sun.daylight.*event).Date == date) {
            return sun.daylight.*event;
        }
    }
    return std::nullopt;
}

// "HH:MM" of the same, empty when none (polar day or night).
std::string SunTime(const tides::Station& station, const TTidesClock& clock, QDate date,
                    std::int64_t sky::SunCrossing::*event) {
    const std::optional<std::int64_t> at = SunInstant(station, clock, date, event);
    return at ? clock.Reading(*at).TimeText() : std::string();
}

// The moon's events of the local day `d` on the clock's offset at its noon,
// rising and setting by the harbour's own definition.
sky::MoonDay MoonEvents(const tides::Station& station, const TTidesClock& clock, QDate d) {
    const sky::MoonHorizon horizon = station.moonrise == tides::MoonriseRule::Centre
                                         ? sky::MoonHorizon::Centre
                                         : sky::MoonHorizon::UpperLimb;
    const std::chrono::year_month_day day{std::chrono::year{d.year()},
                                          std::chrono::month{static_cast<unsigned>(d.month())},
                                          std::chrono::day{static_cast<unsigned>(d.day())}};
    // The offset at UTC midnight serves to find the local noon, and the offset at that noon is the
    // one used. On UTC+9 the noon is 43200 - 32400 = 10800 s after UTC midnight. A clock change
    // during the night is thus already counted.
    const std::chrono::seconds offset{
        clock.OffsetAt(UtcMidnight(d) + 12 * 3600 - clock.OffsetAt(UtcMidnight(d)))};
    return sky::moonDay(day, offset, station.latitude, station.longitude, horizon);
}

} // namespace

// Makes a predictor for this one call; a caller that already has one uses the overload below and
// saves that work.
std::vector<TTideRow> ExtremeRows(const tides::Station& station, const TTidesClock& clock,
                                  QDate first, QDate last) {
    return ExtremeRows(tides::Predictor(station), clock, first, last);
}

std::vector<TTideRow> ExtremeRows(const tides::Predictor& predictor, const TTidesClock& clock,
                                  QDate first, QDate last) {
    // Two days' margin holds every offset a clock can have.
    const std::int64_t from = UtcMidnight(first) - 2 * 86400;
    // One day to reach the end of `last`, and two of margin.
    const std::int64_t to = UtcMidnight(last) + 3 * 86400;
    std::vector<TTideRow> rows;
    for (const tides::Extreme& e : predictor.extremes(ToInstant(from), ToInstant(to))) {
        const std::int64_t time = e.time.time_since_epoch().count();
        const TClockReading reading = clock.Reading(time);
        // The margin brings in waters of neighbouring dates too; the clock's reading decides which
        // stay. The order is the one the predictor gives.
        if (reading.Date >= first && reading.Date <= last) {
            rows.push_back({time, reading, e.high, e.height});
        }
    }
    return rows;
}

TMoonTimes MoonTimes(const tides::Station& station, const TTidesClock& clock, QDate date) {
    TMoonTimes times;
    if (!std::isfinite(station.latitude) || !std::isfinite(station.longitude)) {
        return times;
    }
    // An event whose reading falls on the date is looked for on the date's
    // own day first, then the day before and the day after, whose moon is
    // computed only when the date's own day leaves an event unfound: a clock
    // far from the station's own may show one of theirs.
    struct TEvent {
        std::optional<std::chrono::sys_seconds> sky::MoonDay::*At;
        std::string TMoonTimes::*Text;
        std::optional<std::int64_t> TMoonTimes::*Instant;
    };
    // Each line ties an event of the moon's day to the text and the instant it fills, so that one
    // loop handles the three alike. The flags in `found` go by the same index.
    const std::array<TEvent, 3> events{
        {{&sky::MoonDay::rise, &TMoonTimes::Rise, &TMoonTimes::RiseAt},
         {&sky::MoonDay::set, &TMoonTimes::Set, &TMoonTimes::SetAt},
         {&sky::MoonDay::transit, &TMoonTimes::Transit, &TMoonTimes::TransitAt}}};
    std::array<bool, 3> found{};
    for (const QDate d : {date, date.addDays(-1), date.addDays(1)}) {
        if (std::all_of(found.begin(), found.end(), [](bool f) { return f; })) {
            break;
        }
        const sky::MoonDay moon = MoonEvents(station, clock, d);
        // This tells of the start of one particular day, so a neighbour's value must not replace
        // it.
        if (d == date) {
            times.UpAtStart = moon.upAtStart;
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            const auto& at = moon.*events[i].At;
            // A match already made is kept, which gives the date's own day precedence. An event
            // can also be missing: the moon rises some 50 minutes later from day to day, so now
            // and then a date has no moonrise, and its text stays empty after the three days are
            // tried.
            if (found[i] || !at) {
                continue;
            }
            const std::int64_t instant = at->time_since_epoch().count();
            const TClockReading reading = clock.Reading(instant);
            if (reading.Date == date) {
                times.*events[i].Text = reading.TimeText();
                times.*events[i].Instant = instant;
                found[i] = true;
            }
        }
    }
    return times;
}

std::vector<TTideDayRow> TideDayRows(const tides::Station& station, const TTidesClock& clock,
                                     QDate first, QDate last, const std::vector<TTideRow>& rows,
                                     bool sun) {
    std::vector<TTideDayRow> days;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // One record for each date, made for the longitude the clock gives on it, supplies both
        // the age and the tide name.
        const TTideDay tide = ComputeTideDay(NoonRecord(d, clock.NoonLongitude(d)));
        TTideDayRow day;
        day.Date = d;
        day.Age = AgeText(tide.Age);
        day.Tide = tide.TideName;
        // Without `sun` the fields filled here stay empty strings, and their astronomy is not
        // worked out.
        if (sun) {
            const TDayMazume mazume = DayMazumeTimes(station, clock, d);
            const auto text = [&clock](std::int64_t at) { return clock.Reading(at).TimeText(); };
            if (mazume.Morning) {
                day.MorningMazumeFrom = text(mazume.Morning->From);
                day.MorningMazumeTo = text(mazume.Morning->To);
            }
            if (mazume.Evening) {
                day.EveningMazumeFrom = text(mazume.Evening->From);
                day.EveningMazumeTo = text(mazume.Evening->To);
            }
            day.Sunrise = SunTime(station, clock, d, &sky::SunCrossing::rise);
            day.Sunset = SunTime(station, clock, d, &sky::SunCrossing::set);
            TMoonTimes moon = MoonTimes(station, clock, d);
            day.Moonrise = std::move(moon.Rise);
            day.Moonset = std::move(moon.Set);
            day.MoonTransit = std::move(moon.Transit);
        }
        days.push_back(std::move(day));
    }
    // The days are consecutive, so a row's distance from `first` is its index: with `first` on the
    // 10th, a reading on the 12th goes to days[2].
    for (const TTideRow& row : rows) {
        // A row read on no date of the range has no day to go to.
        const qint64 index = first.daysTo(row.Reading.Date);
        if (index < 0 || index >= static_cast<qint64>(days.size())) {
            continue;
        }
        // High has three states: unset for an hourly height, true for a high water, false for a
        // low one. The pointer stored is to the caller's row, not to a copy.
        TTideDayRow& day = days[static_cast<std::size_t>(index)];
        (!row.High ? day.Hours : *row.High ? day.Highs : day.Lows).push_back(&row);
    }
    for (TTideDayRow& day : days) {
        // A day with highs alone or lows alone has no range; its text stays empty, which DayRange
        // takes as the sign that there is none.
        if (!day.Highs.empty() && !day.Lows.empty()) {
            long highest = LONG_MIN, lowest = LONG_MAX;
            for (const TTideRow* h : day.Highs) {
                // Each height is rounded before the subtraction: 2.746 m and 0.314 m are 275 and
                // 31, a range of 244, where the unrounded difference would give 243.
                highest = std::max(highest, Centimetres(h->Height));
            }
            for (const TTideRow* l : day.Lows) {
                lowest = std::min(lowest, Centimetres(l->Height));
            }
            day.Range = std::to_string(highest - lowest);
        }
    }
    return days;
}

// Empty without a position, on a polar day or night, or when no sunrise of the three days tried
// reads on the date. SunsetInstant follows the same rule.
std::optional<std::int64_t> SunriseInstant(const tides::Station& station, const TTidesClock& clock,
                                           QDate date) {
    return SunInstant(station, clock, date, &sky::SunCrossing::rise);
}

std::optional<std::int64_t> SunsetInstant(const tides::Station& station, const TTidesClock& clock,
                                          QDate date) {
    return SunInstant(station, clock, date, &sky::SunCrossing::set);
}

// Both the twilight and the sun itself have to cross. On a high-latitude summer night the sun may
// set while civil twilight lasts until morning, and then there are no times at all. A sunrise at
// 06:51 ends the morning's span at 07:51, and a sunset at 17:20 begins the evening's at 16:20.
std::optional<TMazumeTimes> MazumeTimes(const sky::SunDay& sun) {
    if (sun.civil.path != sky::SunPath::Crosses || sun.daylight.path != sky::SunPath::Crosses) {
        return std::nullopt;
    }
    return TMazumeTimes{sun.civil.rise, sun.daylight.rise + 3600, sun.daylight.set - 3600,
                        sun.civil.set};
}

TDayMazume DayMazumeTimes(const tides::Station& station, const TTidesClock& clock, QDate date) {
    TDayMazume found;
    if (!std::isfinite(station.latitude) || !std::isfinite(station.longitude)) {
        return found;
    }
    // The two spans are looked for separately, as a clock far from the station's own may take the
    // morning from one day and the evening from another. The neighbours are computed only while
    // one of them is unfound.
    for (const QDate d : {date, date.addDays(-1), date.addDays(1)}) {
        if (found.Morning && found.Evening) {
            break;
        }
        const std::optional<TMazumeTimes> times = MazumeTimes(
            sky::sunDay(d.year(), d.month(), d.day(), station.latitude, station.longitude));
        if (!times) {
            continue;
        }
        // A span belongs to the date its start reads on, even if its end reads on the next.
        if (!found.Morning && clock.Reading(times->MorningFrom).Date == date) {
            found.Morning = TMazumeSpan{times->MorningFrom, times->MorningTo};
        }
        if (!found.Evening && clock.Reading(times->EveningFrom).Date == date) {
            found.Evening = TMazumeSpan{times->EveningFrom, times->EveningTo};
        }
    }
    return found;
}

// Works on its own copy of the list, so the day's entry keeps its full one. A list within
// MostDayWaters comes back unchanged.
std::vector<const TTideRow*> DayWaters(std::vector<const TTideRow*> waters, bool high) {
    if (waters.size() > MostDayWaters) {
        // Puts the highest highs, or the lowest lows, in front, so that the cut drops the least
        // marked waters. The sort is stable: of equal heights the one listed first is kept.
        std::stable_sort(waters.begin(), waters.end(), [high](const auto* a, const auto* b) {
            return high ? a->Height > b->Height : a->Height < b->Height;
        });
        waters.resize(MostDayWaters);
        // The choice was made by height, but the columns show the waters by time.
        std::sort(waters.begin(), waters.end(),
                  [](const auto* a, const auto* b) { return a->Time < b->Time; });
    }
    return waters;
}

// A range in centimetres is ready in the entry. Past the first test both lists hold at least one
// water, because Range is filled only then, so the limits below are always replaced.
std::string DayRange(const TTideDayRow& day, THeightUnit unit) {
    if (unit == THeightUnit::Cm || day.Range.empty()) {
        return day.Range;
    }
    // From the waters as shown, as the range in cm is, so that it is the
    // difference a reader of the row works out.
    double highest = std::numeric_limits<double>::lowest();
    double lowest = std::numeric_limits<double>::max();
    for (const TTideRow* h : day.Highs) {
        // Highs of 2.75 m and lows of 0.29 m are shown as 9.0 and 1.0 ft, so the range is 8.0; the
        // unrounded 2.46 m would give 8.1.
        highest = std::max(highest, RoundedHeight(h->Height, unit));
    }
    for (const TTideRow* l : day.Lows) {
        lowest = std::min(lowest, RoundedHeight(l->Height, unit));
    }
    return QString::number(highest - lowest, 'f', HeightDecimals(unit)).toStdString();
}

// The number and order of the fields are the same for every day: four leading ones, a time and a
// height for each of MostDayWaters highs and then lows, and ten more. ShownDayFields relies on the
// places of the leading ones.
std::vector<std::string> DayFields(const TTideDayRow& day, THeightUnit unit) {
    std::vector<std::string> fields = {day.Date.toString(Qt::ISODate).toStdString(),
                                       WeekdayText(day.Date), day.Age, day.Tide};
    for (const bool high : {true, false}) {
        const std::vector<const TTideRow*> waters = DayWaters(high ? day.Highs : day.Lows, high);
        // Waters the day does not have become pairs of empty fields, so that the later columns
        // keep their places.
        for (std::size_t i = 0; i < MostDayWaters; ++i) {
            fields.push_back(i < waters.size() ? waters[i]->Reading.TimeText() : std::string());
            fields.push_back(i < waters.size() ? HeightNumber(waters[i]->Height, unit).toStdString()
                                               : std::string());
        }
    }
    fields.insert(fields.end(), {DayRange(day, unit), day.Sunrise, day.Sunset, day.Moonrise,
                                 day.Moonset, day.MoonTransit, day.MorningMazumeFrom,
                                 day.MorningMazumeTo, day.EveningMazumeFrom, day.EveningMazumeTo});
    return fields;
}

QStringList ShownDayFields(const TTideDayRow& day, THeightUnit unit) {
    QStringList fields;
    for (const std::string& field : DayFields(day, unit)) {
        fields << QString::fromStdString(field);
    }
    // DayFields' second and fourth: the weekday and the tide name.
    fields[1] = ShownWeekday(day.Date);
    fields[3] = ShownTideName(day.Tide);
    return fields;
}

// Rounds to the nearest whole centimetre, halves away from zero: 2.746 gives 275. Being an
// integer, the result has no "-0".
long Centimetres(double metres) {
    return std::lround(metres * 100);
}

const char* WeekdayText(QDate date) {
    // The sources of the translations in the context "Weekday".
    static const char* const weekdays[] = {
        QT_TRANSLATE_NOOP("Weekday", "月"), QT_TRANSLATE_NOOP("Weekday", "火"),
        QT_TRANSLATE_NOOP("Weekday", "水"), QT_TRANSLATE_NOOP("Weekday", "木"),
        QT_TRANSLATE_NOOP("Weekday", "金"), QT_TRANSLATE_NOOP("Weekday", "土"),
        QT_TRANSLATE_NOOP("Weekday", "日")};
    // dayOfWeek() is 1 for Monday to 7 for Sunday, hence the minus one. The date has to be valid,
    // as Qt gives 0 for an invalid one.
    return weekdays[date.dayOfWeek() - 1];
}

QString ShownWeekday(QDate date) {
    return QCoreApplication::translate("Weekday", WeekdayText(date));
}

// Copied into a string because translate() needs a text that ends in a NUL. A name without a
// translation comes back as it is.
QString ShownTideName(std::string_view name) {
    const std::string text(name);
    return QCoreApplication::translate("TideName", text.c_str());
}

QStringList ShownTideNames() {
    // The names ComputeTideDay gives, as sources of the translations in the
    // context "TideName".
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TideName", "大潮"), QT_TRANSLATE_NOOP("TideName", "中潮"),
        QT_TRANSLATE_NOOP("TideName", "小潮"), QT_TRANSLATE_NOOP("TideName", "長潮"),
        QT_TRANSLATE_NOOP("TideName", "若潮")};
    QStringList shown;
    for (const char* name : names) {
        // Goes through the same function as the day rows, so a listed name equals the one shown in
        // a row.
        shown.append(ShownTideName(name));
    }
    return shown;
}
