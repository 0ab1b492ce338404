#include "harbour_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cmath>

#include "harbour_stations.h"
#include "local_noon.h"
#include "tide_days.h"
#include "tide_panel.h"
#include "tides_clock.h"

namespace {

QString WaterLine(const THarbourDay& day, bool high) {
    QStringList parts{high ? QCoreApplication::translate("HarbourTexts", "満潮")
                           : QCoreApplication::translate("HarbourTexts", "干潮")};
    for (const TWaterMark& mark : day.Marks) {
        if (mark.High == high) {
            parts << ClockText(day, mark.Time) + QLatin1Char(' ') +
                         MarkHeightText(mark, ShownHeightUnit());
        }
    }
    if (parts.size() == 1) {
        parts << QCoreApplication::translate("HarbourTexts", "なし");
    }
    return parts.join(QLatin1Char(' '));
}

QString LicenceText(std::string_view licence) {
    if (licence == "public domain") {
        return QCoreApplication::translate("HarbourTexts", "パブリックドメイン");
    }
    if (licence == "cc-by-4.0") {
        return QStringLiteral("CC BY 4.0");
    }
    if (licence == "jma-terms") {
        return QCoreApplication::translate("HarbourTexts", "CC BY 4.0 互換");
    }
    return QString::fromUtf8(licence);
}

THeightUnit& ShownUnit() {
    static THeightUnit unit = THeightUnit::Cm;
    return unit;
}

} // namespace

THeightUnit ShownHeightUnit() {
    return ShownUnit();
}

void SetShownHeightUnit(THeightUnit unit) {
    ShownUnit() = unit;
}

bool ClockDiffers(QDate date, const QTimeZone& zone) {
    return LocalNoonLongitude(date, zone) != LocalNoonLongitude(date);
}

namespace {

// The panel's age line ("月齢 12.3", the widget's own text) with its word
// in the language in use.
QString HeadingAgeText(const QString& ageLine) {
    const QString word = QStringLiteral("月齢 ");
    return ageLine.startsWith(word) ? QCoreApplication::translate("HarbourTexts", "月齢 %1")
                                          .arg(ageLine.mid(word.size()))
                                    : ageLine;
}

} // namespace

QString HeadingText(QDate date, const QTimeZone& zone, const QString& decimalSeparator) {
    const TPanelContent moon =
        ComputePanelContent(date, LocalNoonLongitude(date, zone), decimalSeparator);
    return QCoreApplication::translate("HarbourTexts", "%1年%2月%3日(%4)%5  %6  %7")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(ShownWeekday(date))
        .arg(ClockDiffers(date, zone) ? QCoreApplication::translate("HarbourTexts", " 現地")
                                      : QString())
        .arg(HeadingAgeText(moon.AgeLine), ShownTideName(moon.TideName.toStdString()));
}

QString ZoneText(QDate date, const QTimeZone& zone) {
    if (!ClockDiffers(date, zone)) {
        return QString();
    }
    const int offset = QDateTime(date, QTime(12, 0), zone).offsetFromUtc();
    return QCoreApplication::translate("HarbourTexts", "時刻: 現地 %1 (%2)")
        .arg(QString::fromUtf8(zone.id()),
             QStringLiteral("UTC") +
                 QString::fromStdString(OffsetText(offset, TOffsetSeconds::Dropped)));
}

QString PlaceText(const tides::Station& station) {
    QStringList parts;
    for (const std::string_view part : {station.locality, station.region, station.country}) {
        if (!part.empty() && part != station.name) {
            parts << QString::fromUtf8(part);
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString DatumLabel(const tides::Station& station) {
    return station.datumName == "MSL"
               ? QCoreApplication::translate("HarbourTexts", "平均水面 (MSL)")
               : QCoreApplication::translate("HarbourTexts", "基準面 (%1)")
                     .arg(QString::fromUtf8(station.datumName));
}

QString DatumExplanation(const tides::Station& station) {
    static const struct {
        const char* Name;
        const char* Text;
    } known[] = {
        {"潮位表基準面",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "潮位表基準面: 気象庁の潮位表の基準面。平均潮位から主な4分潮 "
                           "(M2, S2, K1, O1) の振幅の和だけ下の面で、大潮の干潮がほぼここまで"
                           "下がります。")},
        {"NLLW", QT_TRANSLATE_NOOP(
                     "HarbourTexts",
                     "NLLW (Nearly Lowest Low Water, 略最低低潮面): 日本の潮位表と海図の基準面。"
                     "潮位がこれより下がることはまれです。")},
        {"LAT",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "LAT (Lowest Astronomical Tide, 最低天文潮位): 天体の動きだけで起こる"
                           "最も低い潮位。")},
        {"MLLW",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "MLLW (Mean Lower Low Water, 平均低低潮面): 毎日の低い方の干潮の平均。"
                           "米国の潮位表の基準面。")},
        {"MLWS",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "MLWS (Mean Low Water Springs, 大潮平均低潮面): 大潮の干潮の平均。")},
        {"LLWLT",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "LLWLT (Lower Low Water, Large Tide): 大潮の低い方の干潮の平均。"
                           "カナダの海図の基準面。")},
        {"CD",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "CD (Chart Datum, 海図基準面): その国の海図が水深の基準にする面。")},
        {"MSL",
         QT_TRANSLATE_NOOP("HarbourTexts",
                           "MSL (Mean Sea Level, 平均水面): データに基準面の定めがない港では、"
                           "平均水面からの高さを示します。")},
    };
    for (const auto& k : known) {
        if (station.datumName == k.Name) {
            return QCoreApplication::translate("HarbourTexts", k.Text);
        }
    }
    return QCoreApplication::translate("HarbourTexts",
                                       "%1: この港のデータが高さの基準にしている面。")
        .arg(QString::fromUtf8(station.datumName));
}

QString FootText(const tides::Station& station) {
    // The source's own name: the attribution up to its first address.
    QString source = QString::fromUtf8(station.attribution);
    source = source.left(source.indexOf(QStringLiteral(" ("))).trimmed();
    return QCoreApplication::translate("HarbourTexts",
                                       "データ: %1 (%2) ・ 予測値: 航海には使えません")
        .arg(source, LicenceText(station.licence));
}

QString FootNotice(const tides::Station& station) {
    const QString place = PlaceText(station);
    return ShownName(station, CurrentLanguage()) +
           (place.isEmpty() ? QString() : QStringLiteral(" (") + place + QLatin1Char(')')) +
           QStringLiteral("\n\n") + QString::fromUtf8(station.attribution) +
           QCoreApplication::translate("HarbourTexts", "\nライセンス: ") +
           LicenceText(station.licence) +
           QCoreApplication::translate(
               "HarbourTexts", "\n\n天体の動きから計算した予測値です。気象 (風・気圧・川の水) "
                               "の影響は含みません。航海には使わないでください。");
}

QString HighWaterLine(const THarbourDay& day) {
    return WaterLine(day, true);
}

QString LowWaterLine(const THarbourDay& day) {
    return WaterLine(day, false);
}

QString SunLine(const THarbourDay& day) {
    switch (day.Sun.daylight.path) {
    case sky::SunPath::AlwaysAbove:
        return QCoreApplication::translate("HarbourTexts", "白夜 (日没なし)");
    case sky::SunPath::AlwaysBelow:
        return QCoreApplication::translate("HarbourTexts", "極夜 (日の出なし)");
    case sky::SunPath::Crosses:
        break;
    }
    return QCoreApplication::translate("HarbourTexts", "日の出 %1  日の入 %2")
        .arg(ClockText(day, day.Sun.daylight.rise), ClockText(day, day.Sun.daylight.set));
}

QString MoonLine(const tides::Station& station, const THarbourDay& day) {
    const TMoonTimes moon = MoonTimes(station, TTidesClock(day.Zone), day.Date);
    const auto text = [](const std::string& time) {
        return time.empty() ? QCoreApplication::translate("HarbourTexts", "なし")
                            : QString::fromStdString(time);
    };
    // Near the poles the moon can stay up, or down, the day through: said in
    // words, as the sun's line says polar day and night.
    if (moon.Rise.empty() && moon.Set.empty() && std::isfinite(station.latitude) &&
        std::isfinite(station.longitude)) {
        const QString transit =
            moon.Transit.empty()
                ? QCoreApplication::translate("MoonLine", "南中なし")
                : QCoreApplication::translate("MoonLine", "南中 %1").arg(text(moon.Transit));
        return (moon.UpAtStart ? QCoreApplication::translate("MoonLine", "月は終日出ている (%1)")
                               : QCoreApplication::translate("MoonLine", "月は終日沈んでいる (%1)"))
            .arg(transit);
    }
    return QCoreApplication::translate("HarbourTexts", "月の出 %1  月の入 %2  南中 %3")
        .arg(text(moon.Rise), text(moon.Set), text(moon.Transit));
}

QString MazumeLine(const tides::Station& station, const THarbourDay& day) {
    const TTidesClock clock(day.Zone);
    const TDayMazume mazume = DayMazumeTimes(station, clock, day.Date);
    if (!mazume.Morning && !mazume.Evening) {
        return QCoreApplication::translate("MazumeLine", "まずめ なし");
    }
    const auto span = [&clock](const std::optional<TMazumeSpan>& times, const QString& named,
                               const QString& none) {
        return times ? named.arg(QString::fromStdString(clock.Reading(times->From).TimeText()),
                                 QString::fromStdString(clock.Reading(times->To).TimeText()))
                     : none;
    };
    return span(mazume.Morning, QCoreApplication::translate("MazumeLine", "朝まずめ %1–%2"),
                QCoreApplication::translate("MazumeLine", "朝まずめ なし")) +
           QStringLiteral("  ") +
           span(mazume.Evening, QCoreApplication::translate("MazumeLine", "夕まずめ %1–%2"),
                QCoreApplication::translate("MazumeLine", "夕まずめ なし"));
}

QString WaterHint(const THarbourDay& day, const tides::Station& station) {
    return ShownName(station, CurrentLanguage()) + QLatin1Char('\n') + HighWaterLine(day) +
           QLatin1Char('\n') + LowWaterLine(day);
}
