#include "harbour_day.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <cmath>

#include "local_noon.h"
#include "tide_panel.h"

namespace {

tides::Instant ToInstant(std::int64_t seconds) {
    return tides::Instant(std::chrono::seconds(seconds));
}

std::int64_t LocalMidnight(QDate date, const QTimeZone& zone) {
    return QDateTime(date, QTime(0, 0), zone).toSecsSinceEpoch();
}

QString WaterLine(const THarbourDay& day, bool high) {
    QStringList parts{high ? QStringLiteral("満潮") : QStringLiteral("干潮")};
    for (const TWaterMark& mark : day.Marks) {
        if (mark.High == high) {
            parts << ClockText(day, mark.Time) + QLatin1Char(' ') + QString::number(mark.HeightCm) +
                         QStringLiteral("cm");
        }
    }
    if (parts.size() == 1) {
        parts << QStringLiteral("なし");
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

THarbourDay ComputeHarbourDay(const tides::Station& station, const tides::Predictor& predictor,
                              QDate date) {
    THarbourDay day;
    day.Date = date;
    day.Zone = QTimeZone(QByteArray::fromStdString(station.timeZone));
    if (!day.Zone.isValid()) {
        day.Zone = QTimeZone(QByteArrayLiteral("UTC"));
    }
    day.Start = LocalMidnight(date, day.Zone);
    day.End = LocalMidnight(date.addDays(1), day.Zone);

    const std::int64_t steps =
        (day.End - day.Start + THarbourDay::SampleStep - 1) / THarbourDay::SampleStep;
    day.Samples.reserve(static_cast<std::size_t>(steps) + 1);
    for (std::int64_t i = 0; i <= steps; ++i) {
        day.Samples.push_back(
            predictor.heightAt(ToInstant(day.SampleTime(static_cast<std::size_t>(i)))) * 100.0);
    }
    for (const tides::Extreme& e : predictor.extremes(ToInstant(day.Start), ToInstant(day.End))) {
        day.Marks.push_back({e.time.time_since_epoch().count(), e.high,
                             static_cast<int>(std::lround(e.height * 100.0))});
    }
    day.Sun =
        tides::sunDay(date.year(), date.month(), date.day(), station.latitude, station.longitude);
    return day;
}

QString ClockText(const THarbourDay& day, std::int64_t time) {
    return QDateTime::fromSecsSinceEpoch(time, day.Zone).toString(QStringLiteral("HH:mm"));
}

QString HighWaterLine(const THarbourDay& day) {
    return WaterLine(day, true);
}

QString LowWaterLine(const THarbourDay& day) {
    return WaterLine(day, false);
}

QString SunLine(const THarbourDay& day) {
    switch (day.Sun.daylight.path) {
    case tides::SunPath::AlwaysAbove:
        return QStringLiteral("白夜 (日没なし)");
    case tides::SunPath::AlwaysBelow:
        return QStringLiteral("極夜 (日の出なし)");
    case tides::SunPath::Crosses:
        break;
    }
    return QStringLiteral("日の出 %1  日の入 %2")
        .arg(ClockText(day, day.Sun.daylight.rise), ClockText(day, day.Sun.daylight.set));
}

QString HeadingText(QDate date, const QTimeZone& zone, const QString& decimalSeparator) {
    static const QString Weekdays = QStringLiteral("月火水木金土日");
    const TPanelContent moon =
        ComputePanelContent(date, LocalNoonLongitude(date, zone), decimalSeparator);
    return QStringLiteral("%1年%2月%3日(%4)  %5  %6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(Weekdays.at(date.dayOfWeek() - 1))
        .arg(moon.AgeLine, moon.TideName);
}

QString PlaceText(const tides::Station& station) {
    QStringList parts;
    for (const std::string& part : {station.locality, station.region, station.country}) {
        if (!part.empty() && part != station.name) {
            parts << QString::fromStdString(part);
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString FootText(const tides::Station& station) {
    const QString place = PlaceText(station);
    return QString::fromStdString(station.name) +
           (place.isEmpty() ? QString() : QStringLiteral(", ") + place) + QStringLiteral(" — ") +
           QString::fromStdString(station.attribution) +
           QStringLiteral(" — 予測値です。航海には使わないでください");
}

QString WaterHint(const THarbourDay& day, const tides::Station& station) {
    return QString::fromStdString(station.name) + QLatin1Char('\n') + HighWaterLine(day) +
           QLatin1Char('\n') + LowWaterLine(day);
}
