// Finding stations by what people type, and naming them in lists so that
// no two entries look alike. The tide window's chooser and tidora-tides
// both search through this.
#pragma once

#include "coordinates.h"
#include "tides.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tides {

enum class MatchRank {
    Exact,    // the whole romanised name, local name, reading or id
    Prefix,   // the start of one of those
    Contains, // anywhere in them, or in the locality or region
};

struct StationMatch {
    const Station* station = nullptr;
    MatchRank rank = MatchRank::Contains;
    // Found by what names the place, not only by a part of its id.
    bool byName = false;
};

class StationSearch {
public:
    // An index of these stations, which must outlive it.
    explicit StationSearch(std::span<const Station> stations);

    // The listed stations a query finds, best rank first; within a rank
    // Japanese stations first when `japaneseFirst` (the user's language is
    // Japanese), then by name and id. The query is compared folded (see
    // text_fold.h): a romanised name in any case and without its
    // diacritics, the local name ("鹿児島"), the reading in hiragana or
    // katakana ("かごしま", "カゴシマ") or in romaji with long vowels spelt
    // or not ("toukyou", "tokyo"), the id. A name's place before a bracket
    // is a name too ("San Francisco" of "San Francisco (Golden Gate)"), and
    // ä ö ü å ø meet their spellings without them ("tromsoe", "Lidingoe").
    // A subordinate station ranks one below where a station with its own
    // constants matches as well. An exact id finds its station even when it is not
    // listed. An empty query finds every listed station.
    std::vector<StationMatch> find(std::string_view query, bool japaneseFirst) const;

    // The station as lists show it: "Naze 名瀬 (Amami, Kagoshima, JP)".
    // Where another listed station would show the same, the source from
    // the id ("[JMA]", "[TICON]") is added, or the id where that is shared
    // too.
    std::string label(const Station& station) const;

private:
    struct Keys {
        std::string name, local, reading, id; // folded
        std::string locality, region;         // folded
        std::string romaji;                   // the reading in romaji
        std::string plain;                    // romaji with its variants brought together
        std::string plainName;                // the same of a Japanese station's name
    };
    // The other forms of their texts that a few stations have: the place a
    // name gives before a bracket, and names, localities and regions with
    // ä ö ü å ø spelt out. Kept apart so that the search of every station
    // reads no more than it did.
    struct Alternate {
        std::size_t station = 0; // index in stations_
        std::string key;         // folded
        bool name = false;       // a form of the name, else of the locality or region
    };
    std::size_t indexOf(const Station& station) const;
    std::span<const Station> stations_;
    std::vector<Keys> keys_; // parallel to stations_
    std::vector<Alternate> alternates_;
    // The listed stations that show each label without a source.
    std::unordered_map<std::string, std::vector<const Station*>> alike_;
};

// The index of the built-in station table, made on first use.
const StationSearch& stationSearch();

// The `count` listed stations of the built-in table nearest to a position,
// closest first.
std::vector<NearStation> nearestListed(Position position, std::size_t count);

} // namespace tides
