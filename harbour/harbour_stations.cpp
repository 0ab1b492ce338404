/*
 * Turns station data, typed text and kept ids into names and labelled lists. A typed text is tried
 * as a position first and goes to the name search only when it does not parse as one; kept ids are
 * looked up directly, and those not found are dropped. Tide stations get their label from
 * StationLabel, which orders the names by the language passed in, while datum and attribution
 * texts follow the installed translators.
 */
#include "harbour_stations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <span>

#include "coordinates.h"
#include "current_day.h"
#include "station_search.h"

namespace {

constexpr std::size_t NearestCount = 10;

} // namespace

// The size is passed along because a string_view need not end in a NUL.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// A text of the station data in the language of the installed translators:
// the translation of the one of `sources` (marked in `context`) that it is,
// else the data's text as it stands.
QString ShownDataText(const char* context, std::string_view text,
                      std::span<const char* const> sources) {
    // The text has to equal a source exactly, since Qt looks translations up by the source string.
    // Where no translation is installed, translate() returns the source, which is the data's own
    // text.
    for (const char* source : sources) {
        if (text == source) {
            return QCoreApplication::translate(context, source);
        }
    }
    return Utf8(text);
}

} // namespace

QString ShownDatumName(const tides::Station& station) {
    // QT_TRANSLATE_NOOP leaves the string as it is and marks it for Qt's extraction tool, which
    // cannot see it through the variable that ShownDataText passes to translate().
    static const char* const sources[] = {QT_TRANSLATE_NOOP("DatumName", "潮位表基準面")};
    return ShownDataText("DatumName", station.datumName, sources);
}

// The source below has to stay identical to the wording in the station data; with any difference
// the attribution is shown untranslated.
QString ShownAttribution(const tides::Station& station) {
    // JMA's, as the station data (tools/tides/generate.mjs) writes it.
    static const char* const sources[] = {QT_TRANSLATE_NOOP(
        "Attribution", "気象庁 潮位表 2026 (https://www.data.jma.go.jp/kaiyou/db/tide/suisan/) "
                       "の毎時潮位を調和解析して作成 / Source: Japan Meteorological Agency, tide "
                       "tables 2026; harmonic constants derived from its hourly heights by Tidora "
                       "(processed data).")};
    return ShownDataText("Attribution", station.attribution, sources);
}

QString ShownName(const tides::Station& station, TLanguage language) {
    // A harbour abroad keeps its romanised name in Japanese too: a name in
    // its own script (Hangul, Cyrillic …) is not the one a Japanese reader
    // knows it by.
    return language == TLanguage::Japanese && station.country == "JP" && !station.localName.empty()
               ? Utf8(station.localName)
               : Utf8(station.name);
}

// The search's label is kept as it is when the shown name is the romanised one, and also when it
// does not begin with the two names in the expected order.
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

// Reads the system's locale, which is separate from the TLanguage that callers pass for the names.
bool JapaneseLocale() {
    return QLocale::system().language() == QLocale::Japanese;
}
std::vector<TStationMatch> FindStations(const QString& text, bool japaneseFirst, TLanguage language,
                                        THeightUnit unit) {
    std::vector<TStationMatch> found;
    // A text that parses as a position gets this list alone, even if it is empty; the name search
    // is not tried after it.
    if (const auto at = tides::parseCoordinates(text.toStdString())) {
        for (const tides::NearStation& near : tides::nearestListed(*at, NearestCount)) {
            found.push_back({near.station, StationLabel(*near.station, language) +
                                               QStringLiteral(" — ") +
                                               DistanceText(near.distanceKm, unit)});
        }
        return found;
    }
    for (const tides::StationMatch& match :
         tides::stationSearch().find(text.toStdString(), japaneseFirst)) {
        found.push_back({match.station, StationLabel(*match.station, language)});
    }
    return found;
}

// Duplicates are recognised by the station found, not by the id's text, so two ids that lead to
// one station give a single entry, at the place of the first.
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

// Duplicates are recognised by the id here, as an entry holds no station to compare. The tide
// stations are asked first, so an id known to both kinds is listed as a tide station.
std::vector<TChooserEntry> FavouriteEntries(const QStringList& ids, TLanguage language) {
    std::vector<TChooserEntry> found;
    for (const QString& id : ids) {
        if (std::any_of(found.begin(), found.end(),
                        [&id](const TChooserEntry& f) { return f.Id == id; })) {
            continue;
        }
        const std::string key = id.toStdString();
        if (const tides::Station* station = tides::findStation(key)) {
            found.push_back({id, StationLabel(*station, language)});
        } else if (const tides::CurrentStation* current = tides::findCurrentStation(key)) {
            found.push_back({id, CurrentStationLabel(*current)});
        }
    }
    return found;
}
