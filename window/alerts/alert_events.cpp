/*
 * Builds the list of tide and まずめ events for a set of harbours over a time span. The ids are
 * resolved to stations first; each station's days are then walked on its own clock, and its events
 * are appended to one vector shared by the harbours.
 */
#include "alert_events.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>

#include "TideWindow.h"
#include "harbour_day.h"
#include "harbour_stations.h"
#include "sun.h"
#include "tide_chart.h"

namespace {

// The events of one harbour: every date its clock shows from `from` to
// `to`, the waters and まずめ of each that lie in the span.
void AddHarbour(std::vector<TAlertEvent>& events, const TStationMatch& match, bool shown,
                bool favourite, std::int64_t from, std::int64_t to) {
    const tides::Station& station = *match.Station;
    const tides::Predictor predictor(station);
    // The day before `from`'s date in UTC comes no later than the harbour's
    // date at `from`; its zone is the harbour's clock.
    const QDate first = QDateTime::fromSecsSinceEpoch(from, QTimeZone::utc()).date().addDays(-1);
    // The waters of this first call are dropped; it is made for the zone, which the last date
    // needs.
    const QTimeZone zone = ComputeHarbourWaters(station, predictor, first).Zone;
    // At 20:00 UTC a clock nine hours ahead already shows the next date, so the last day is taken
    // in the harbour's zone.
    const QDate last = QDateTime::fromSecsSinceEpoch(to, zone).date();
    // Marks where this harbour's events begin, so that the sort below leaves earlier harbours in
    // place.
    const std::size_t start = events.size();
    TAlertEvent base;
    base.Station = Utf8(station.id);
    base.Harbour = match.Label;
    base.Zone = zone;
    base.Shown = shown;
    base.Favourite = favourite;
    // Both ends count, so an event exactly on a second shared by two adjoining spans appears in
    // both.
    const auto inSpan = [from, to](std::int64_t time) { return time >= from && time <= to; };
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        for (const TWaterMark& mark : ComputeHarbourWaters(station, predictor, date).Marks) {
            if (inSpan(mark.Time)) {
                TAlertEvent event = base;
                event.Kind = mark.High ? TAlertKind::HighWater : TAlertKind::LowWater;
                event.Time = event.End = mark.Time;
                event.Metres = mark.Metres;
                events.push_back(event);
            }
        }
        const std::vector<TMazume> spans = MazumeSpans(sky::sunDay(
            date.year(), date.month(), date.day(), station.latitude, station.longitude));
        // Both or neither: the morning's first.
        for (std::size_t i = 0; i < spans.size(); ++i) {
            // Only the start is tested: a まずめ already running at `from` is left out, while one
            // that starts by `to` is kept even if it ends later.
            if (inSpan(spans[i].From)) {
                TAlertEvent event = base;
                event.Kind = i == 0 ? TAlertKind::MorningMazume : TAlertKind::EveningMazume;
                event.Time = spans[i].From;
                event.End = spans[i].To;
                const tides::Instant start{std::chrono::seconds(spans[i].From)};
                event.Metres = predictor.heightAt(start);
                events.push_back(event);
            }
        }
    }
    // Each date adds its waters before its まずめ, so the events are not yet in time order.
    std::stable_sort(events.begin() + std::ptrdiff_t(start), events.end(),
                     [](const TAlertEvent& a, const TAlertEvent& b) { return a.Time < b.Time; });
}

} // namespace

std::vector<TAlertEvent> HarbourEvents(const QString& shownId, const QStringList& favourites,
                                       std::int64_t from, std::int64_t to) {
    QStringList ids = favourites;
    ids.prepend(shownId);
    std::vector<TAlertEvent> events;
    for (const TStationMatch& match : FavouriteStations(ids, CurrentLanguage())) {
        const QString id = Utf8(match.Station->id);
        AddHarbour(events, match, id == shownId, favourites.contains(id), from, to);
    }
    return events;
}
