// Finding stations by what people type, and naming them in lists so that
// no two entries look alike. The tide window's chooser and tidora-tides
// both search through this.
#pragma once

#include "coordinates.h"
#include "tides.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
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
    Near,     // a name within a few typos
    NearPlace // the locality or region within a few typos
};

struct StationMatch {
    const Station* station = nullptr;
    MatchRank rank = MatchRank::Contains;
    // Found by what names the place, not only by a part of its id.
    bool byName = false;
    // Near and NearPlace: how far the query is from what it resembles, in
    // half typos (see typoCost); 0 for the other ranks.
    int typos = 0;
};

// The longest text that typos are looked for in.
inline constexpr std::size_t maxTypoLength = 63;

// How far apart two compacted texts (lower-case ASCII letters and digits,
// at most maxTypoLength of them) are in half typos, where that is at most
// `limit`; else more than `limit`. A letter left out, added, changed or swapped with the next one
// costs 2; one vowel for another ("sietle", "seattle") and a doubled letter written once or a
// letter written twice ("seatle") cost 1, as the slips of spelling a name by its sound that they
// are.
int typoCost(std::string_view a, std::string_view b, int limit);

// The most half typos a query of so many letters and digits may be from a
// name: none below 4, 2 (one typo) for 4 or 5, 3 for 6 or 7, 4 (two typos)
// from 8. Shorter queries allow fewer, as a short text is a few typos from
// many names.
int typoLimit(std::size_t length);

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
    // constants matches as well. A Japanese station's prefecture in kanji or
    // kana ("鹿児島", "かごしま", "鹿児島県") finds it as its romaji does.
    // Where the query is no name nor the start of one, after every match
    // of these, the names, localities and regions it is a few typos from
    // (typoLimit), closest first: "san fransisco", "Kagoshma". An exact id
    // finds its station even when it is not listed. An empty query finds
    // every listed station.
    std::vector<StationMatch> find(std::string_view query, bool japaneseFirst) const;

    // The station as lists show it: "Naze 名瀬 (Amami, Kagoshima, JP)".
    // Where another listed station would show the same, the source from
    // the id ("[JMA]", "[TICON]") is added, or the id where that is shared
    // too.
    std::string label(const Station& station) const;

private:
    struct Keys {
        std::string name, local, reading, id;        // folded
        std::string locality, region;                // folded
        std::string romaji;                          // the reading in romaji
        std::string plain;                           // romaji with its variants brought together
        std::string plainName;                       // the same of a Japanese station's name
        std::string_view prefecture, prefectureKana; // a Japanese region in kanji and kana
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
    // How often each letter comes in a compacted text (digits share the
    // last six counts), to tell at a glance that two texts are more typos
    // apart than a limit.
    using LetterCounts = std::array<std::uint8_t, 32>;
    static LetterCounts countLetters(std::string_view text);
    static std::uint32_t consonantsOf(const LetterCounts& counts);
    // A compacted text that a query with typos is compared with: a listed
    // station's name, the place before its bracket, its words from the
    // second on ("francisco" of "San Francisco"), its locality and region.
    struct TypoKey {
        struct Holder {
            std::size_t station = 0; // index in stations_
            bool name = false;       // a form of the name, else of the locality or region
        };
        std::string text;
        std::vector<Holder> holders;  // the stations with this text, each once
        LetterCounts counts;          // of text
        std::uint32_t consonants = 0; // which counts other than the vowels' are not 0
    };
    std::size_t indexOf(const Station& station) const;
    void findTypos(std::string_view query, std::vector<StationMatch>& found) const;
    void makeTypoKeys() const;
    std::span<const Station> stations_;
    std::vector<Keys> keys_; // parallel to stations_
    std::vector<Alternate> alternates_;
    // The typo keys by their length, so that a query reads only those of
    // about its own: those of length L from typoStart_[L] to typoStart_[L + 1].
    // Made once, by the first query that looks for typos.
    mutable std::once_flag typoKeysMade_;
    mutable std::vector<TypoKey> typoKeys_;
    mutable std::vector<std::size_t> typoStart_;
    // The listed stations that show each label without a source.
    std::unordered_map<std::string, std::vector<const Station*>> alike_;
};

// The index of the built-in station table, made on first use.
const StationSearch& stationSearch();

// The `count` listed stations of the built-in table nearest to a position,
// closest first.
std::vector<NearStation> nearestListed(Position position, std::size_t count);

} // namespace tides
