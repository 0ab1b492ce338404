#include "current_day.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "harbour_stations.h"

namespace {

bool Shown(tides::CurrentEventKind kind) {
    return kind == tides::CurrentEventKind::Slack || kind == tides::CurrentEventKind::MaxFlood ||
           kind == tides::CurrentEventKind::MaxEbb;
}

// "name 03:12 1.8kn 15:40 1.6kn", or "name なし"; speeds only when asked.
QString EventLine(const TCurrentDay& day, tides::CurrentEventKind kind, const QString& name,
                  bool speeds) {
    QString line = name;
    bool any = false;
    for (const TCurrentMark& mark : day.Marks) {
        if (mark.Kind != kind) {
            continue;
        }
        any = true;
        line += QLatin1Char(' ') + CurrentClockText(day, mark.Time);
        if (speeds) {
            line += QLatin1Char(' ') + KnotsText(mark.Knots);
        }
    }
    return any ? line
               : line + QLatin1Char(' ') + QCoreApplication::translate("TCurrentDay", "なし");
}

QString BearingText(double degrees) {
    if (std::isnan(degrees)) {
        return QStringLiteral("—");
    }
    return QStringLiteral("%1°").arg(std::lround(degrees) % 360, 3, 10, QLatin1Char('0'));
}

} // namespace

QTimeZone CurrentStationZone(const tides::CurrentStation& station) {
    const QTimeZone zone(
        QByteArray(station.timeZone.data(), static_cast<qsizetype>(station.timeZone.size())));
    return zone.isValid() ? zone : QTimeZone::utc();
}

TCurrentDay ComputeCurrentDay(const tides::CurrentStation& station, QDate date) {
    TCurrentDay day;
    day.Date = date;
    day.Zone = CurrentStationZone(station);
    const TTidesClock clock(day.Zone);
    day.Start = clock.Midnight(date);
    day.End = clock.Midnight(date.addDays(1));
    const tides::CurrentPredictor predictor(station);
    std::vector<tides::Instant> times;
    for (std::int64_t t = day.Start; t < day.End; t += TCurrentDay::SampleStep) {
        times.push_back(ToInstant(t));
    }
    times.push_back(ToInstant(day.End));
    day.Samples = predictor.knotsAt(times);
    for (const double knots : day.Samples) {
        day.Peak = std::max(day.Peak, std::fabs(knots));
    }
    // An hour's margin on each side holds every event whose minute falls on
    // the date.
    for (const tides::CurrentEvent& e :
         predictor.events(ToInstant(day.Start - 3600), ToInstant(day.End + 3600))) {
        const std::int64_t time = e.time.time_since_epoch().count();
        if (Shown(e.kind) && clock.Reading(time).Date == date) {
            day.Marks.push_back({time, e.kind, e.knots, e.floodBegins});
            day.Peak = std::max(day.Peak, std::fabs(e.knots));
        }
    }
    return day;
}

QString CurrentClockText(const TCurrentDay& day, std::int64_t time) {
    return QString::fromStdString(TTidesClock(day.Zone).Reading(time).TimeText());
}

QString KnotsText(double knots) {
    // Hundredths as tidora-tides prints them, without a negative zero.
    const double hundredths = std::round(knots * 100) / 100;
    return QString::number(hundredths == 0 ? 0.0 : hundredths, 'f', 2) + QStringLiteral("kn");
}

QString SlackLine(const TCurrentDay& day) {
    return EventLine(day, tides::CurrentEventKind::Slack,
                     QCoreApplication::translate("TCurrentDay", "転流"), false);
}

QString FloodLine(const TCurrentDay& day) {
    return EventLine(day, tides::CurrentEventKind::MaxFlood,
                     QCoreApplication::translate("TCurrentDay", "最強上げ潮"), true);
}

QString EbbLine(const TCurrentDay& day) {
    return EventLine(day, tides::CurrentEventKind::MaxEbb,
                     QCoreApplication::translate("TCurrentDay", "最強下げ潮"), true);
}

QString BearingLine(const tides::CurrentStation& station) {
    return QCoreApplication::translate("TCurrentDay", "上げ潮 %1  下げ潮 %2")
        .arg(BearingText(station.floodDirection), BearingText(station.ebbDirection));
}

QString CurrentStationLabel(const tides::CurrentStation& station) {
    QStringList place;
    for (const std::string_view part : {station.locality, station.region, station.country}) {
        const QString text = Utf8(part);
        if (!text.isEmpty() && text != Utf8(station.name) && !place.contains(text)) {
            place << text;
        }
    }
    QString label = Utf8(station.name);
    if (!place.isEmpty()) {
        label += QStringLiteral(" (") + place.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return label + QLatin1Char(' ') + QCoreApplication::translate("TCurrentDay", "(潮流)");
}

std::vector<const tides::CurrentStation*> FindCurrentStations(const QString& text,
                                                              std::size_t limit) {
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<const tides::CurrentStation*> found;
    if (words.isEmpty()) {
        return found;
    }
    for (const tides::CurrentStation& station : tides::allCurrentStations()) {
        const QString haystack = QStringList{Utf8(station.name), Utf8(station.locality),
                                             Utf8(station.region), Utf8(station.id)}
                                     .join(QLatin1Char(' '));
        if (std::all_of(words.begin(), words.end(), [&haystack](const QString& word) {
                return haystack.contains(word, Qt::CaseInsensitive);
            })) {
            found.push_back(&station);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const tides::CurrentStation* a, const tides::CurrentStation* b) {
                         return a->name < b->name;
                     });
    if (found.size() > limit) {
        found.resize(limit);
    }
    return found;
}
