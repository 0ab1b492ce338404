#include "harbour_stations.h"

#include <QLocale>

#include <algorithm>

#include "coordinates.h"
#include "station_search.h"

namespace {

constexpr std::size_t NearestCount = 10;

} // namespace

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownName(const tides::Station& station, TLanguage language) {
    // A harbour abroad keeps its romanised name in Japanese too: a name in
    // its own script (Hangul, Cyrillic …) is not the one a Japanese reader
    // knows it by.
    return language == TLanguage::Japanese && station.country == "JP" && !station.localName.empty()
               ? Utf8(station.localName)
               : Utf8(station.name);
}

QString StationLabel(const tides::Station& station, TLanguage language) {
    QString label = QString::fromStdString(tides::stationSearch().label(station));
    const QString shown = ShownName(station, language);
    const QString name = Utf8(station.name);
    // The search's label begins "Naze 名瀬": the two names change places.
    const QString both = name + QLatin1Char(' ') + shown;
    if (shown != name && label.startsWith(both)) {
        label.replace(0, both.size(), shown + QLatin1Char(' ') + name);
    }
    return label;
}

bool JapaneseLocale() {
    return QLocale::system().language() == QLocale::Japanese;
}
std::vector<TStationMatch> FindStations(const QString& text, bool japaneseFirst,
                                        TLanguage language) {
    std::vector<TStationMatch> found;
    if (const auto at = tides::parseCoordinates(text.toStdString())) {
        for (const tides::NearStation& near : tides::nearestListed(*at, NearestCount)) {
            found.push_back({near.station,
                             StationLabel(*near.station, language) + QStringLiteral(" — ") +
                                 QString::number(near.distanceKm, 'f', 1) + QStringLiteral(" km")});
        }
        return found;
    }
    for (const tides::StationMatch& match :
         tides::stationSearch().find(text.toStdString(), japaneseFirst)) {
        found.push_back({match.station, StationLabel(*match.station, language)});
    }
    return found;
}

std::vector<TStationMatch> FavouriteStations(const QStringList& ids, TLanguage language) {
    std::vector<TStationMatch> found;
    for (const QString& id : ids) {
        const tides::Station* station = tides::findStation(id.toStdString());
        if (station != nullptr &&
            std::none_of(found.begin(), found.end(),
                         [station](const TStationMatch& f) { return f.Station == station; })) {
            found.push_back({station, StationLabel(*station, language)});
        }
    }
    return found;
}
