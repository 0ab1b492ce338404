#include "station_search.h"

#include "text_fold.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

namespace tides {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The folded query with its spaces trimmed and runs of them made one; with
// `spellOut`, its ä ö ü å ø spelt out (see foldTextSpelledOut).
std::string foldQuery(std::string_view query, bool spellOut) {
    std::string out;
    for (const char c : spellOut ? foldTextSpelledOut(query) : foldText(query)) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!space) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// How a key holds the query, or nullopt.
std::optional<MatchRank> rankIn(std::string_view key, std::string_view query) {
    if (key.empty() || query.empty()) {
        return std::nullopt;
    }
    if (key == query) {
        return MatchRank::Exact;
    }
    if (key.starts_with(query)) {
        return MatchRank::Prefix;
    }
    if (key.find(query) != std::string_view::npos) {
        return MatchRank::Contains;
    }
    return std::nullopt;
}

// A name's place where the name qualifies it in brackets: "San Francisco"
// of "San Francisco (Golden Gate)"; else empty.
std::string_view placeOfName(std::string_view name) {
    const std::size_t open = name.rfind(" (");
    if (!name.ends_with(')') || open == std::string_view::npos || open == 0) {
        return {};
    }
    return name.substr(0, open);
}

// The text folded, without ASCII spaces and punctuation: "Tromso" and
// "Tromsø", "Hale'iwa" and "Haleiwa", "Saint-Malo" and "Saint Malo" are one.
std::string compact(std::string_view text) {
    std::string folded;
    if (!isAscii(text)) {
        folded = foldText(text);
        text = folded;
    }
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   static_cast<unsigned char>(c) >= 0x80) {
            out += c;
        }
    }
    return out;
}

// The label without what tells alike entries apart. A locality or region
// that only repeats the name, or the place it gives before a bracket, in
// whatever spelling, is left out.
std::string baseLabel(const Station& s) {
    const std::string_view name = s.name;
    std::string label(name);
    const std::string_view local = s.localName;
    if (!local.empty() && foldText(local) != foldText(name)) {
        label.append(" ").append(local);
    }
    const std::string_view nameOfPlace = placeOfName(name);
    std::string sameAsName, sameAsPlace; // made when first needed
    const auto repeatsName = [&](std::string_view part) {
        if (sameAsName.empty()) {
            sameAsName = compact(name);
            sameAsPlace = compact(nameOfPlace);
        }
        const std::string folded = compact(part);
        return folded == sameAsName || (!nameOfPlace.empty() && folded == sameAsPlace);
    };
    std::string place;
    for (const std::string_view part : {std::string_view(s.locality), std::string_view(s.region)}) {
        if (!part.empty() && part != name && !repeatsName(part)) {
            place.append(place.empty() ? "" : ", ").append(part);
        }
    }
    const std::string_view country = s.country;
    if (!country.empty() && country != name) {
        place.append(place.empty() ? "" : ", ").append(country);
    }
    if (!place.empty()) {
        label.append(" (").append(place).append(")");
    }
    return label;
}

// The source an id names by its prefix: "jma/TK" is JMA's.
std::string sourceOf(const Station& s) {
    const std::string_view id = s.id;
    const std::string_view prefix = id.substr(0, id.find('/'));
    if (prefix == "kartverket") {
        return "Kartverket";
    }
    std::string source(prefix);
    std::transform(source.begin(), source.end(), source.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return source;
}

} // namespace

StationSearch::StationSearch(std::span<const Station> stations) : stations_(stations) {
    keys_.reserve(stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        Keys k;
        k.name = foldText(s.name);
        k.local = foldText(s.localName);
        k.reading = foldText(s.reading);
        k.id = foldText(s.id);
        k.locality = foldText(s.locality);
        k.region = foldText(s.region);
        const auto alternate = [&](std::string key, const std::string& folded, bool name) {
            if (!key.empty() && key != folded) {
                alternates_.push_back({i, std::move(key), name});
            }
        };
        alternate(foldText(placeOfName(s.name)), k.name, true);
        // Plain ASCII has nothing to spell out.
        if (!isAscii(s.name)) {
            alternate(foldTextSpelledOut(s.name), k.name, true);
        }
        if (!isAscii(s.locality)) {
            alternate(foldTextSpelledOut(s.locality), k.locality, false);
        }
        if (!isAscii(s.region)) {
            alternate(foldTextSpelledOut(s.region), k.region, false);
        }
        k.romaji = kanaToRomaji(k.reading);
        if (!isAscii(k.romaji)) {
            k.romaji.clear();
        }
        k.plain = plainRomaji(k.romaji);
        if (s.country == "JP") {
            k.plainName = plainRomaji(k.name);
        }
        keys_.push_back(std::move(k));
        if (s.listed) {
            alike_[baseLabel(s)].push_back(&s);
        }
    }
}

std::vector<StationMatch> StationSearch::find(std::string_view query, bool japaneseFirst) const {
    const std::string q = foldQuery(query, false);
    // The query with ä ö ü å ø spelt out, to meet names written without
    // them ("Lidingoe"), where that differs.
    const std::string spelledOut = foldQuery(query, true);
    const std::string spelt = spelledOut == q ? std::string() : spelledOut;
    // The query as romaji with its spellings brought together: typed so, or
    // from kana.
    std::string plain;
    if (hasKana(q)) {
        plain = kanaToRomaji(q);
    } else if (isAscii(q)) {
        plain = q;
    }
    plain = isAscii(plain) ? plainRomaji(plain) : std::string();

    // How the stations' other forms hold the query, in either spelling.
    std::vector<std::optional<MatchRank>> alternateRank(q.empty() ? 0 : stations_.size());
    if (!q.empty()) {
        for (const Alternate& a : alternates_) {
            for (const std::string* text : {&q, &spelt}) {
                std::optional<MatchRank> rank = rankIn(a.key, *text);
                if (rank && !a.name) {
                    rank = MatchRank::Contains;
                }
                std::optional<MatchRank>& best = alternateRank[a.station];
                if (rank && (!best || *rank < *best)) {
                    best = rank;
                }
            }
        }
    }

    std::vector<StationMatch> found;
    for (std::size_t i = 0; i < stations_.size(); ++i) {
        const Station& s = stations_[i];
        const Keys& k = keys_[i];
        if (!q.empty() && k.id == q) {
            found.push_back({&s, MatchRank::Exact, false});
            continue;
        }
        if (!s.listed) {
            continue;
        }
        if (q.empty()) {
            found.push_back({&s, MatchRank::Contains, true});
            continue;
        }
        std::optional<MatchRank> best;
        const auto consider = [&best](std::optional<MatchRank> rank) {
            if (rank && (!best || *rank < *best)) {
                best = rank;
            }
        };
        for (const std::string* key : {&k.name, &k.local, &k.reading, &k.romaji}) {
            consider(rankIn(*key, q));
        }
        consider(rankIn(k.plain, plain));
        consider(rankIn(k.plainName, plain));
        for (const std::string* key : {&k.locality, &k.region}) {
            if (rankIn(*key, q)) {
                consider(MatchRank::Contains);
            }
        }
        if (!spelt.empty()) {
            consider(rankIn(k.name, spelt));
            for (const std::string* key : {&k.locality, &k.region}) {
                if (rankIn(*key, spelt)) {
                    consider(MatchRank::Contains);
                }
            }
        }
        consider(alternateRank[i]);
        const bool byName = best.has_value();
        consider(rankIn(k.id, q));
        if (best) {
            found.push_back({&s, *best, byName});
        }
    }
    // Where a name is ambiguous, a station with its own harmonic constants
    // wins over a subordinate one, which is predicted from another station
    // with offsets: a subordinate station found by name as well as some
    // reference station ranks one below it ("San Francisco": the Golden Gate
    // gauge, not the pier whose curve is taken from it).
    bool referenceAt[3] = {false, false, false};
    for (const StationMatch& m : found) {
        if (m.byName && !m.station->subordinate) {
            referenceAt[static_cast<int>(m.rank)] = true;
        }
    }
    for (StationMatch& m : found) {
        if (m.byName && m.station->subordinate && m.rank != MatchRank::Contains &&
            referenceAt[static_cast<int>(m.rank)]) {
            m.rank = static_cast<MatchRank>(static_cast<int>(m.rank) + 1);
        }
    }
    const auto order = [&](const StationMatch& m) {
        const Keys& k = keys_[indexOf(*m.station)];
        const bool foreign = japaneseFirst && m.station->country != "JP";
        return std::tuple<MatchRank, bool, const std::string&, const std::string&>(m.rank, foreign,
                                                                                   k.name, k.id);
    };
    std::sort(found.begin(), found.end(),
              [&](const StationMatch& a, const StationMatch& b) { return order(a) < order(b); });
    return found;
}

std::size_t StationSearch::indexOf(const Station& station) const {
    return static_cast<std::size_t>(&station - stations_.data());
}

std::string StationSearch::label(const Station& station) const {
    std::string label = baseLabel(station);
    const auto group = alike_.find(label);
    if (group == alike_.end()) {
        return label;
    }
    const std::string source = sourceOf(station);
    bool alike = false;
    bool sameSource = false;
    for (const Station* other : group->second) {
        if (std::string_view(other->id) != std::string_view(station.id)) {
            alike = true;
            sameSource = sameSource || sourceOf(*other) == source;
        }
    }
    if (!alike) {
        return label;
    }
    if (sameSource) {
        return label.append(" [").append(std::string_view(station.id)).append("]");
    }
    return label.append(" [").append(source).append("]");
}

const StationSearch& stationSearch() {
    // Kept to the end of the process, as the table it indexes.
    static const StationSearch* const search = new StationSearch(allStations());
    return *search;
}

std::vector<NearStation> nearestListed(Position position, std::size_t count) {
    std::vector<NearStation> near =
        nearestStations(position.latitude, position.longitude, allStations().size());
    std::erase_if(near, [](const NearStation& n) { return !n.station->listed; });
    near.resize(std::min(near.size(), count));
    return near;
}

} // namespace tides
