#include "harbour_stations.h"

#include <QLocale>

#include <algorithm>

#include "coordinates.h"
#include "station_search.h"

namespace {

constexpr std::size_t NearestCount = 10;

} // namespace

QString StationLabel(const tides::Station& station) {
    return QString::fromStdString(tides::stationSearch().label(station));
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool JapaneseLocale() {
    return QLocale::system().language() == QLocale::Japanese;
}
std::vector<TStationMatch> FindStations(const QString& text, bool japaneseFirst, THeightUnit unit) {
    std::vector<TStationMatch> found;
    if (const auto at = tides::parseCoordinates(text.toStdString())) {
        for (const tides::NearStation& near : tides::nearestListed(*at, NearestCount)) {
            found.push_back({near.station, StationLabel(*near.station) + QStringLiteral(" — ") +
                                               DistanceText(near.distanceKm, unit)});
        }
        return found;
    }
    for (const tides::StationMatch& match :
         tides::stationSearch().find(text.toStdString(), japaneseFirst)) {
        found.push_back({match.station, StationLabel(*match.station)});
    }
    return found;
}

std::vector<TStationMatch> FavouriteStations(const QStringList& ids) {
    std::vector<TStationMatch> found;
    for (const QString& id : ids) {
        const tides::Station* station = tides::findStation(id.toStdString());
        if (station != nullptr &&
            std::none_of(found.begin(), found.end(),
                         [station](const TStationMatch& f) { return f.Station == station; })) {
            found.push_back({station, StationLabel(*station)});
        }
    }
    return found;
}
