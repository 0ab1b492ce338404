// Finding a harbour's station: by a name or a place typed by the user, or
// by the ids the settings keep, labelled as the station lists show them.
// The tide window's chooser, the widget's menu and tidora-tides share it.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

#include "height_units.h"
#include "tides.h"

// The station data's UTF-8 text as a QString.
QString Utf8(std::string_view text);

// A station as the lists show it: "Naze (Amami, Kagoshima, JP)".
QString StationLabel(const tides::Station& station);

// Whether the user's locale is Japanese, when Japanese stations lead the
// search's ranks.
bool JapaneseLocale();

// The stations the search finds for `text`, best first (see
// station_search.h; Japanese stations lead a rank when `japaneseFirst` is
// set), or the nearest ones to a position typed as "31.6, 130.6" or
// "31°36′N 130°36′E".
struct TStationMatch {
    const tides::Station* Station;
    QString Label; // "Naze (Amami, Kagoshima, JP)", or with the distance for a nearest search
};
// Distances in km, or in miles when `unit` is feet.
std::vector<TStationMatch> FindStations(const QString& text, bool japaneseFirst,
                                        THeightUnit unit = THeightUnit::Cm);
// The stations of these ids that the station data holds, each once, in the
// order given, labelled as the chooser lists them.
std::vector<TStationMatch> FavouriteStations(const QStringList& ids);
