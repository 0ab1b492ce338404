// Finding a harbour's station: by a name or a place typed by the user, or
// by the ids the settings keep, labelled as the station lists show them.
// The tide window's chooser, the widget's menu and tidora-tides share it.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

#include "height_units.h"
#include "language.h"
#include "tides.h"

// The station data's UTF-8 text as a QString.
QString Utf8(std::string_view text);

// A harbour's name as the users of a language know it: a Japanese harbour's
// own name in Japanese ("鹿児島"), the romanised one ("Kagoshima") in
// English and for every harbour without a Japanese name.
QString ShownName(const tides::Station& station, TLanguage language);

// A station as the lists show it: "Naze 名瀬 (Kagoshima, JP)"; in
// Japanese a Japanese harbour's own name leads, "名瀬 Naze (Kagoshima, JP)",
// so that either spelling typed is seen in the list.
QString StationLabel(const tides::Station& station, TLanguage language);

// The station's datum as the installed translators name it: JMA's
// "潮位表基準面" is "JMA tide-table datum" in English; other datums keep the
// data's name. CSV and JSON keep the data's name.
QString ShownDatumName(const tides::Station& station);
// The same for the station's attribution: JMA's bilingual one is its
// English half in English.
QString ShownAttribution(const tides::Station& station);

// Whether the user's locale is Japanese, when Japanese stations lead the
// search's ranks.
bool JapaneseLocale();

// The stations the search finds for `text`, best first (see
// station_search.h; Japanese stations lead a rank when `japaneseFirst` is
// set), or the nearest ones to a position typed as "31.6, 130.6" or
// "31°36′N 130°36′E".
struct TStationMatch {
    const tides::Station* Station;
    QString Label; // "Naze 名瀬 (Kagoshima, JP)", or with the distance for a nearest search
};
// Distances in km, or in miles when `unit` is feet.
std::vector<TStationMatch> FindStations(const QString& text, bool japaneseFirst, TLanguage language,
                                        THeightUnit unit = THeightUnit::Cm);
// The stations of these ids that the station data holds, each once, in the
// order given, labelled as the chooser lists them.
std::vector<TStationMatch> FavouriteStations(const QStringList& ids, TLanguage language);

// A station the chooser lists by its id: a tide station or a tidal current
// station.
struct TChooserEntry {
    QString Id;
    QString Label; // as the chooser lists it; a current station's marked as one
};
// The stations of these ids, tide or current, that the station data holds,
// each once, in the order given.
std::vector<TChooserEntry> FavouriteEntries(const QStringList& ids, TLanguage language);
