#include "tide_calendar.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct TKindTexts {
    const char* Uid;
    // The same in every language, as the calendar's other fields: a calendar
    // is data that other programs read. Waters take the height as %1.
    const char* Summary;
};

TKindTexts KindTexts(TTideEventKind kind) {
    switch (kind) {
    case TTideEventKind::HighWater:
        return {"high", "満潮 %1"};
    case TTideEventKind::LowWater:
        return {"low", "干潮 %1"};
    case TTideEventKind::Sunrise:
        return {"sunrise", "日の出"};
    case TTideEventKind::Sunset:
        return {"sunset", "日の入"};
    case TTideEventKind::Moonrise:
        return {"moonrise", "月の出"};
    case TTideEventKind::Moonset:
        return {"moonset", "月の入"};
    case TTideEventKind::MorningMazumeStart:
        return {"morning-mazume-start", "朝まずめ開始"};
    case TTideEventKind::MorningMazumeEnd:
        return {"morning-mazume-end", "朝まずめ終了"};
    case TTideEventKind::EveningMazumeStart:
        return {"evening-mazume-start", "夕まずめ開始"};
    case TTideEventKind::EveningMazumeEnd:
        return {"evening-mazume-end", "夕まずめ終了"};
    }
    return {"", ""};
}

// A water's height as the text table gives it: whole centimetres.
QString HeightText(double metres) {
    return QString::number(Centimetres(metres)) + QStringLiteral("cm");
}

// FNV-1a, 64 bits, as 16 hex digits: a station id of any characters (ids
// hold '/', a constants file's its path) made into letters and digits.
std::string IdDigest(std::string_view id) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    static const char hex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        out[static_cast<std::size_t>(i)] = hex[hash & 15];
    }
    return out;
}

// The instant at which the clock shows the reading: the minute the tables
// show, in UTC.
std::int64_t ShownInstant(const TClockReading& reading) {
    return UtcMidnight(reading.Date) + std::int64_t(reading.Minute) * 60 - reading.Offset;
}

class TEventList {
public:
    TEventList(const tides::Station& station, const TTidesClock& clock, QDate first, QDate last)
        : Station(station), Clock(clock), First(first), Last(last),
          Location(std::string(station.name)) {
        if (std::isfinite(station.latitude) && std::isfinite(station.longitude)) {
            Geo = IcsGeo(station.latitude, station.longitude);
        }
    }

    // An event at the instant when its reading falls in the range.
    void Add(TTideEventKind kind, std::int64_t time, const QString& summary) {
        const TClockReading reading = Clock.Reading(time);
        if (reading.Date < First || reading.Date > Last) {
            return;
        }
        Events.push_back({TideEventUid(Station.id, kind, time), ShownInstant(reading),
                          summary.toStdString(), Location, Geo});
    }
    void Add(TTideEventKind kind, std::optional<std::int64_t> time) {
        if (time) {
            Add(kind, *time, QString::fromUtf8(KindTexts(kind).Summary));
        }
    }
    void AddWater(const TTideRow& row) {
        const TTideEventKind kind =
            *row.High ? TTideEventKind::HighWater : TTideEventKind::LowWater;
        Add(kind, row.Time, QString::fromUtf8(KindTexts(kind).Summary).arg(HeightText(row.Height)));
    }

    std::vector<TIcsEvent> Sorted() && {
        std::stable_sort(Events.begin(), Events.end(),
                         [](const TIcsEvent& a, const TIcsEvent& b) { return a.Start < b.Start; });
        return std::move(Events);
    }

private:
    const tides::Station& Station;
    const TTidesClock& Clock;
    QDate First, Last;
    std::string Location;
    std::optional<std::string> Geo;
    std::vector<TIcsEvent> Events;
};

} // namespace

std::string TideEventUid(std::string_view stationId, TTideEventKind kind, std::int64_t time) {
    const std::int64_t shifted = time + 30;
    const std::int64_t minute = (shifted / 60 - (shifted % 60 < 0 ? 1 : 0)) * 60;
    // "20260101T2045Z": the date-time without its seconds.
    const std::string stamp = IcsUtcTime(minute);
    return stamp.substr(0, stamp.size() - 3) + "Z-" + KindTexts(kind).Uid + '-' +
           IdDigest(stationId) + "@tidora";
}

std::vector<TIcsEvent> TideCalendarEvents(const tides::Station& station, const TTidesClock& clock,
                                          QDate first, QDate last,
                                          const std::vector<TTideRow>& rows, bool days) {
    TEventList events(station, clock, first, last);
    if (!days) {
        for (const TTideRow& row : rows) {
            if (row.High) {
                events.AddWater(row);
            }
        }
        return std::move(events).Sorted();
    }
    const bool placed = std::isfinite(station.latitude) && std::isfinite(station.longitude);
    for (const TTideDayRow& day : TideDayRows(station, clock, first, last, rows, false)) {
        for (const bool high : {true, false}) {
            for (const TTideRow* row : DayWaters(high ? day.Highs : day.Lows, high)) {
                events.AddWater(*row);
            }
        }
        const QDate d = day.Date;
        events.Add(TTideEventKind::Sunrise, SunriseInstant(station, clock, d));
        events.Add(TTideEventKind::Sunset, SunsetInstant(station, clock, d));
        const TMoonTimes moon = MoonTimes(station, clock, d);
        events.Add(TTideEventKind::Moonrise, moon.RiseAt);
        events.Add(TTideEventKind::Moonset, moon.SetAt);
    }
    // The sun's days of a date before and after too: a clock far from the
    // station's own reads some of their まずめ on the range's dates, as it
    // does their sunrises.
    for (QDate d = first.addDays(-1); placed && d <= last.addDays(1); d = d.addDays(1)) {
        const std::optional<TMazumeTimes> mazume = MazumeTimes(
            sky::sunDay(d.year(), d.month(), d.day(), station.latitude, station.longitude));
        if (mazume) {
            events.Add(TTideEventKind::MorningMazumeStart, mazume->MorningFrom);
            events.Add(TTideEventKind::MorningMazumeEnd, mazume->MorningTo);
            events.Add(TTideEventKind::EveningMazumeStart, mazume->EveningFrom);
            events.Add(TTideEventKind::EveningMazumeEnd, mazume->EveningTo);
        }
    }
    return std::move(events).Sorted();
}

std::string TideCalendar(const tides::Station& station, const TTidesClock& clock, QDate first,
                         QDate last, const std::vector<TTideRow>& rows, bool days) {
    return IcsCalendar("-//Tidora//Tidora tide calendar//EN",
                       TideCalendarEvents(station, clock, first, last, rows, days));
}
