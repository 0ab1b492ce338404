/*
 * Builds the record of one date at a harbour, or of several in a row. ComputeHarbourWaters fixes
 * the zone first, then the two midnights and the waters between them; ComputeHarbourDay adds the
 * range, the samples, the clock's hours and the sun to that result, and ComputeHarbourDays appends
 * further days to a finished first one. Later steps read fields set by earlier ones, so their
 * order matters. Ranges and predictors are shared by the whole process, in two maps keyed by
 * station id, each behind its own mutex.
 */
#include "harbour_day.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "shown_time.h"
#include "survey.h"
#include "tide_days.h"

namespace {

// Where the date begins on the zone's clock, as tidora-tides counts it.
std::int64_t LocalMidnight(QDate date, const QTimeZone& zone) {
    return TTidesClock(zone).Midnight(date);
}

// The clock's changes in (start, end) and its whole hours in [start, end].
void ReadClock(THarbourDay& day) {
    const TTidesClock clock(day.Zone);
    day.Changes = clock.Changes(day.Start, day.End);
    // The hours are the clock's own (those tidora-tides --hourly gives), and
    // the next date's 00:00, which ends the day.
    for (const std::int64_t time : clock.Hours(day.Date)) {
        // End is left out here because it is added below as hour 24: an ordinary day gets 24 hours
        // from this loop and 25 in all.
        if (time >= day.Start && time < day.End) {
            // Minute counts from 00:00, so a reading of 420 is hour 7.
            day.Hours.push_back({time, clock.Reading(time).Minute / 60});
        }
    }
    if (clock.Reading(day.End).Minute % 60 == 0) {
        day.Hours.push_back({day.End, 24});
    }
}

// The lowest and highest waters of the years 2015 and 2024 (this runs while
// the window opens).
TTideRange ReadRange(const tides::Station& station) {
    static constexpr int years[] = {2015, 2024};
    const tides::HeightRange range = tides::surveyHeights(station, years);
    return {range.lowest * 100, range.highest * 100};
}

// Both heights are kept: 2.746 m gives HeightCm 275, while feet are worked out from Metres and so
// are rounded only once.
TWaterMark Mark(const tides::Extreme& e) {
    return {e.time.time_since_epoch().count(), e.high, static_cast<int>(Centimetres(e.height)),
            e.height};
}

// The Marks and the nearest water on each side of them, looked for in
// half-day steps up to two days away.
void ReadTurns(THarbourDay& day, const tides::Predictor& predictor) {
    constexpr std::int64_t Step = 12 * 3600;
    // The search starts where the range of the Marks begins, 30 seconds before Start, and goes
    // backwards. The last water of the first window that holds one is the nearest; when none is
    // found, Turns begins with the Marks.
    for (std::int64_t to = day.Start - 30; to > day.Start - 4 * Step; to -= Step) {
        const auto found = predictor.extremes(ToInstant(to - Step), ToInstant(to));
        if (!found.empty()) {
            day.Turns.push_back(Mark(found.back()));
            break;
        }
    }
    day.Turns.insert(day.Turns.end(), day.Marks.begin(), day.Marks.end());
    for (std::int64_t from = day.End - 30; from < day.End + 4 * Step; from += Step) {
        const auto found = predictor.extremes(ToInstant(from), ToInstant(from + Step));
        if (!found.empty()) {
            day.Turns.push_back(Mark(found.front()));
            break;
        }
    }
}

// The turning points of two joined spans: the one before the first, every
// water of both, and the one after the second.
std::vector<TWaterMark> ReadTurnsAround(const std::vector<TWaterMark>& first,
                                        const std::vector<TWaterMark>& marks,
                                        const std::vector<TWaterMark>& second) {
    std::vector<TWaterMark> turns;
    // When no water was found before the first span, its front is itself one of the marks, and the
    // time test keeps it from being listed twice.
    if (!first.empty() && (marks.empty() || first.front().Time < marks.front().Time)) {
        turns.push_back(first.front());
    }
    turns.insert(turns.end(), marks.begin(), marks.end());
    if (!second.empty() && (marks.empty() || second.back().Time > marks.back().Time)) {
        turns.push_back(second.back());
    }
    return turns;
}

} // namespace

// The lock is held while the task is started, not while it runs. The map keeps a copy of the
// future, so a caller can drop its own without waiting: it is the last copy of a std::async future
// that waits for the task when destroyed. An exception from the reading is kept as well and comes
// out of get().
std::shared_future<TTideRange> HarbourRange(const tides::Station& station) {
    static std::mutex guard;
    static std::map<std::string, std::shared_future<TTideRange>> known;
    const std::lock_guard lock(guard);
    std::shared_future<TTideRange>& range = known[std::string(station.id)];
    if (!range.valid()) {
        range = std::async(std::launch::async, ReadRange, station).share();
    }
    return range;
}

// The predictor is made under the lock, so a second caller waits for it instead of making another.
// If the construction throws, the entry stays null and the next call tries again.
std::shared_ptr<const tides::Predictor> HarbourPredictor(const tides::Station& station) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const tides::Predictor>> known;
    const std::lock_guard lock(guard);
    std::shared_ptr<const tides::Predictor>& predictor = known[std::string(station.id)];
    if (!predictor) {
        predictor = std::make_shared<const tides::Predictor>(station);
    }
    return predictor;
}

// The returned future waits for its task when destroyed, so a caller has to hold it for the work
// to overlap its own. The task starts the reading of the range but does not wait for it.
std::future<void> PrepareHarbour(std::string id) {
    return std::async(std::launch::async, [id = std::move(id)] {
        if (const tides::Station* station = tides::findStation(id)) {
            HarbourRange(*station);
        }
    });
}

THarbourDay ComputeHarbourWaters(const tides::Station& station, const tides::Predictor& predictor,
                                 QDate date) {
    THarbourDay day;
    day.Date = date;
    day.Zone = StationZone(station).value_or(QTimeZone::utc());
    day.Start = LocalMidnight(date, day.Zone);
    // Asked of the clock, not taken as Start + 86400, since a day may have 23 or 25 hours.
    day.End = LocalMidnight(date.addDays(1), day.Zone);
    // The waters shown on the date are those whose nearest minute is on it.
    for (const tides::Extreme& e :
         predictor.extremes(ToInstant(day.Start - 30), ToInstant(day.End - 30))) {
        // A water at 23:59:40 reads as 00:00 to the nearest minute; it lies past End - 30 and so
        // goes to the next date.
        day.Marks.push_back(Mark(e));
    }
    return day;
}

THarbourDay ComputeHarbourDay(const tides::Station& station, const tides::Predictor& predictor,
                              QDate date) {
    THarbourDay day = ComputeHarbourWaters(station, predictor, date);
    day.HarbourSpan = HarbourRange(station);
    // An inverted span, so that the first sample sets both ends.
    day.DaySpan = {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    // Rounded up, so that a last, shorter step still gets a sample, which SampleTime holds at End.
    // A day of 86400 s has 288 steps and 289 samples, one of 82800 s has 276 and 277.
    const std::int64_t steps =
        (day.End - day.Start + THarbourDay::SampleStep - 1) / THarbourDay::SampleStep;
    // All at once: the day's astronomy is worked out once for the curve.
    std::vector<tides::Instant> times;
    times.reserve(static_cast<std::size_t>(steps) + 1);
    for (std::int64_t i = 0; i <= steps; ++i) {
        times.push_back(ToInstant(day.SampleTime(static_cast<std::size_t>(i))));
    }
    day.Samples.reserve(times.size());
    for (const double metres : predictor.heightsAt(times)) {
        const double cm = metres * 100.0;
        day.Samples.push_back(cm);
        day.DaySpan.LowCm = std::min(day.DaySpan.LowCm, cm);
        day.DaySpan.HighCm = std::max(day.DaySpan.HighCm, cm);
    }
    ReadClock(day);
    ReadTurns(day, predictor);
    day.Sun =
        sky::sunDay(date.year(), date.month(), date.day(), station.latitude, station.longitude);
    day.Suns = {day.Sun};
    return day;
}

// `first` has to be a finished single day from ComputeHarbourDay, since the joins rely on its
// closing sample and its hour 24. Date, Zone, Sun and HarbourSpan stay those of the first day, and
// a count of 1 or less returns `first` unchanged.
THarbourDay ComputeHarbourDays(const tides::Station& station, const tides::Predictor& predictor,
                               const THarbourDay& first, int count) {
    THarbourDay span = first;
    for (int i = 1; i < count; ++i) {
        const THarbourDay next = ComputeHarbourDay(station, predictor, first.Date.addDays(i));
        span.Midnights.push_back(next.Start);
        // With End moved on, SampleTime holds for the joined samples too: two ordinary days have
        // 289 + 288 = 577 of them, and index 576 falls on End.
        span.End = next.End;
        // A day's first sample and hour are the last ones of the day before
        // it; its 00:00 is labelled 0, not 24.
        span.Samples.insert(span.Samples.end(), next.Samples.begin() + 1, next.Samples.end());
        span.Hours.back().Hour = 0;
        span.Hours.insert(span.Hours.end(), next.Hours.begin() + 1, next.Hours.end());
        span.Changes.insert(span.Changes.end(), next.Changes.begin(), next.Changes.end());
        span.Marks.insert(span.Marks.end(), next.Marks.begin(), next.Marks.end());
        span.DaySpan = {std::min(span.DaySpan.LowCm, next.DaySpan.LowCm),
                        std::max(span.DaySpan.HighCm, next.DaySpan.HighCm)};
        span.Suns.push_back(next.Sun);
        // Has to follow the joining of the Marks: the waters around the shared midnight, which
        // stand in the Turns of both days, are then taken once, from the Marks.
        span.Turns = ReadTurnsAround(span.Turns, span.Marks, next.Turns);
    }
    return span;
}

// With Suns empty the single Sun is given, so the result holds at least one day.
std::vector<sky::SunDay> DaySuns(const THarbourDay& day) {
    return day.Suns.empty() ? std::vector<sky::SunDay>{day.Sun} : day.Suns;
}

// Gives both spans or neither, the morning's first, which keeps DayMazume's list in time order.
std::vector<TMazume> MazumeSpans(const sky::SunDay& sun) {
    const std::optional<TMazumeTimes> times = MazumeTimes(sun);
    if (!times) {
        return {};
    }
    return {{true, times->MorningFrom, times->MorningTo},
            {false, times->EveningFrom, times->EveningTo}};
}

std::vector<TMazume> DayMazume(const THarbourDay& day) {
    std::vector<TMazume> all;
    for (const sky::SunDay& sun : DaySuns(day)) {
        const std::vector<TMazume> spans = MazumeSpans(sun);
        all.insert(all.end(), spans.begin(), spans.end());
    }
    return all;
}

QString ClockText(const THarbourDay& day, std::int64_t time) {
    return ShownClock(time, day.Zone);
}

QString MarkHeightText(const TWaterMark& mark, THeightUnit unit) {
    return unit == THeightUnit::Cm ? QString::number(mark.HeightCm) + HeightUnitName(unit)
                                   : HeightText(mark.Metres, unit);
}
