#include "station_search.h"

#include "prefectures.h"
#include "text_fold.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <mutex>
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

bool isVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The cost of leaving out or adding the letter at `at`: a letter that
// repeats the one before it is half a typo.
int letterCost(std::string_view text, std::size_t at) {
    return at > 0 && text[at] == text[at - 1] ? 1 : 2;
}

// The shortest text that typos are looked for in: below it, a typo or two
// reaches too many names.
constexpr std::size_t minTypoLength = 4;

// The forms of a name that a query with typos is compared with: the whole,
// the place before its bracket, and each from its second word on where that
// is long enough not to be a common word ("Bay", "Point"); all compacted.
std::vector<std::string> typoForms(std::string_view name) {
    constexpr std::size_t minWordTail = 6;
    const std::string folded = foldText(name);
    // The compacted name, and where in it each word after the first begins.
    std::string whole;
    std::vector<std::size_t> words;
    for (std::size_t at = 0; at < folded.size(); ++at) {
        const char c = folded[at];
        const char before = at > 0 ? folded[at - 1] : 'a';
        if (c != ' ' && (before == ' ' || before == '-' || before == '(')) {
            words.push_back(whole.size());
        }
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            static_cast<unsigned char>(c) >= 0x80) {
            whole += c;
        }
    }
    if (!isAscii(whole)) {
        return {};
    }
    // The place before a bracket compacts to the start of the whole.
    const std::size_t place = compact(placeOfName(folded)).size();
    std::vector<std::string> forms;
    const auto add = [&](std::string_view form, std::size_t least) {
        if (form.size() >= least && form.size() <= maxTypoLength &&
            std::find(forms.begin(), forms.end(), form) == forms.end()) {
            forms.emplace_back(form);
        }
    };
    const std::string_view all = whole;
    add(all, minTypoLength);
    add(all.substr(0, place), minTypoLength);
    for (const std::size_t word : words) {
        add(all.substr(word), minWordTail);
        if (word < place) {
            add(all.substr(word, place - word), minWordTail);
        }
    }
    return forms;
}

} // namespace

int typoLimit(std::size_t length) {
    return length < minTypoLength ? 0 : length < 6 ? 2 : length < 8 ? 3 : 4;
}

int typoCost(std::string_view a, std::string_view b, int limit) {
    const std::size_t m = a.size();
    const std::size_t n = b.size();
    const int over = limit + 1;
    if (m > maxTypoLength || n > maxTypoLength || (m > n ? m - n : n - m) > std::size_t(limit)) {
        return over;
    }
    // Three rows of the costs of a's first i-2, i-1 and i letters against
    // b's first j. Every letter left out or added costs at least 1, so only
    // cells within `limit` of the diagonal can stay within it; the others
    // are `over`.
    std::array<int, maxTypoLength + 1> rows[3];
    rows[1][0] = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        rows[1][j] = std::min(over, rows[1][j - 1] + letterCost(b, j - 1));
    }
    const std::size_t band = std::size_t(limit);
    for (std::size_t i = 1; i <= m; ++i) {
        std::array<int, maxTypoLength + 1>& row = rows[(i + 1) % 3];
        const std::array<int, maxTypoLength + 1>& last = rows[i % 3];
        const std::array<int, maxTypoLength + 1>& before = rows[(i + 2) % 3];
        const std::size_t first = i > band ? i - band : 0;
        const std::size_t end = std::min(n, i + band);
        int best = over;
        for (std::size_t j = first; j <= end; ++j) {
            int cost = (j > i - 1 + band ? over : last[j]) + letterCost(a, i - 1);
            if (j == 0) {
                row[j] = std::min(over, cost);
                best = std::min(best, row[j]);
                continue;
            }
            const char x = a[i - 1];
            const char y = b[j - 1];
            const int change = x == y ? 0 : isVowelLetter(x) && isVowelLetter(y) ? 1 : 2;
            cost = std::min(cost, last[j - 1] + change);
            if (j > first) {
                cost = std::min(cost, row[j - 1] + letterCost(b, j - 1));
            }
            if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y && x != y) {
                cost = std::min(cost, before[j - 2] + 2);
            }
            row[j] = std::min(over, cost);
            best = std::min(best, row[j]);
        }
        if (best >= over) {
            return over;
        }
    }
    return rows[(m + 1) % 3][n];
}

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
            if (const Prefecture* p = prefectureNamed(s.region)) {
                k.prefecture = p->kanji;
                k.prefectureKana = p->kana;
            }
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
        // A prefecture in kanji or kana by its start, so that "京都" is not
        // found in "東京都".
        if (!k.prefecture.empty() &&
            (k.prefecture.starts_with(q) || k.prefectureKana.starts_with(q))) {
            consider(MatchRank::Contains);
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
    bool referenceAt[2] = {false, false}; // Exact, Prefix
    for (const StationMatch& m : found) {
        if (m.byName && !m.station->subordinate && m.rank < MatchRank::Contains) {
            referenceAt[static_cast<int>(m.rank)] = true;
        }
    }
    for (StationMatch& m : found) {
        if (m.byName && m.station->subordinate && m.rank < MatchRank::Contains &&
            referenceAt[static_cast<int>(m.rank)]) {
            m.rank = static_cast<MatchRank>(static_cast<int>(m.rank) + 1);
        }
    }
    // Typos are looked for where the query is no name as it stands, nor
    // the start of one: what names a station already is spelt as meant.
    const bool named = std::any_of(found.begin(), found.end(), [](const StationMatch& m) {
        return m.byName && m.rank < MatchRank::Contains;
    });
    if (!q.empty() && !named) {
        findTypos(compact(q), found);
    }
    // Among names equally near, as among equal matches above, a station
    // with its own constants before a subordinate one.
    const auto order = [&](const StationMatch& m) {
        const Keys& k = keys_[indexOf(*m.station)];
        const bool foreign = japaneseFirst && m.station->country != "JP";
        const bool yields = m.rank > MatchRank::Contains && m.station->subordinate;
        return std::tuple<MatchRank, int, bool, bool, const std::string&, const std::string&>(
            m.rank, m.typos, yields, foreign, k.name, k.id);
    };
    std::sort(found.begin(), found.end(),
              [&](const StationMatch& a, const StationMatch& b) { return order(a) < order(b); });
    return found;
}

StationSearch::LetterCounts StationSearch::countLetters(std::string_view text) {
    LetterCounts counts{};
    for (const char c : text) {
        std::uint8_t& n = counts[c >= 'a' ? std::size_t(c - 'a') : 26 + std::size_t(c - '0') % 6];
        n = static_cast<std::uint8_t>(std::min(255, n + 1));
    }
    return counts;
}

std::uint32_t StationSearch::consonantsOf(const LetterCounts& counts) {
    constexpr std::uint32_t vowels = 1u << ('a' - 'a') | 1u << ('e' - 'a') | 1u << ('i' - 'a') |
                                     1u << ('o' - 'a') | 1u << ('u' - 'a') | 1u << ('y' - 'a');
    std::uint32_t present = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        present |= counts[c] != 0 ? 1u << c : 0u;
    }
    return present & ~vowels;
}

// Made at the first query that looks for typos: most searches find what
// they ask for by name, and a command that looks a station up once would
// otherwise pay for keys it never reads.
void StationSearch::makeTypoKeys() const {
    std::unordered_map<std::string, std::size_t> typoKeyAt; // index in typoKeys_
    typoKeyAt.reserve(4 * stations_.size());
    for (std::size_t i = 0; i < stations_.size(); ++i) {
        const Station& s = stations_[i];
        if (!s.listed) {
            continue;
        }
        const auto addTypoKey = [&](std::string text, bool name) {
            if (text.size() < minTypoLength || text.size() > maxTypoLength) {
                return;
            }
            const auto [at, added] = typoKeyAt.try_emplace(text, typoKeys_.size());
            if (added) {
                const LetterCounts counts = countLetters(text);
                typoKeys_.push_back({std::move(text), {}, counts, consonantsOf(counts)});
            }
            std::vector<TypoKey::Holder>& holders = typoKeys_[at->second].holders;
            if (holders.empty() || holders.back().station != i) {
                holders.push_back({i, name});
            }
        };
        for (std::string& form : typoForms(s.name)) {
            addTypoKey(std::move(form), true);
        }
        for (const std::string_view place : {s.locality, s.region}) {
            if (std::string text = compact(place); isAscii(text)) {
                addTypoKey(std::move(text), false);
            }
        }
    }
    // In order of length: where each length starts, then each key there.
    typoStart_.assign(maxTypoLength + 2, 0);
    for (const TypoKey& key : typoKeys_) {
        ++typoStart_[key.text.size() + 1];
    }
    for (std::size_t length = 1; length < typoStart_.size(); ++length) {
        typoStart_[length] += typoStart_[length - 1];
    }
    std::vector<std::size_t> next(typoStart_.begin(), typoStart_.end() - 1);
    std::vector<TypoKey> byLength(typoKeys_.size());
    for (TypoKey& key : typoKeys_) {
        byLength[next[key.text.size()]++] = std::move(key);
    }
    typoKeys_ = std::move(byLength);
}

void StationSearch::findTypos(std::string_view query, std::vector<StationMatch>& found) const {
    const int limit = typoLimit(query.size());
    if (limit == 0 || query.size() > maxTypoLength || !isAscii(query)) {
        return;
    }
    // Per station: the fewest half typos from a form of its name, and from
    // its locality or region; `over` where none is near, or it is found already.
    const int over = limit + 1;
    std::vector<std::array<int, 2>> cost(stations_.size(), {over, over});
    std::vector<bool> taken(stations_.size(), false);
    for (const StationMatch& m : found) {
        taken[indexOf(*m.station)] = true;
    }
    std::call_once(typoKeysMade_, [this] { makeTypoKeys(); });
    const LetterCounts queryCounts = countLetters(query);
    const std::uint32_t queryConsonants = consonantsOf(queryCounts);
    const std::size_t shortest = query.size() - std::min(query.size(), std::size_t(limit));
    const std::size_t longest = std::min(maxTypoLength, query.size() + std::size_t(limit));
    for (std::size_t at = typoStart_[shortest]; at < typoStart_[longest + 1]; ++at) {
        const TypoKey& key = typoKeys_[at];
        // A vowel changed for a vowel moves no count but the vowels'; any
        // other typo moves the other counts by at most 2 for its cost of 2,
        // or 1 for a cost of 1, and so brings in or takes away as many
        // consonants at most; and no typo moves all counts by more than
        // twice its cost.
        if (std::popcount(queryConsonants ^ key.consonants) > limit) {
            continue;
        }
        int consonants = 0;
        int all = 0;
        for (std::size_t c = 0; c < queryCounts.size(); ++c) {
            const int d = std::abs(int(queryCounts[c]) - int(key.counts[c]));
            all += d;
            consonants += (key.consonants | queryConsonants) >> c & 1 ? d : 0;
        }
        if (consonants > limit || all > 2 * limit) {
            continue;
        }
        const int typos = typoCost(query, key.text, limit);
        if (typos > limit) {
            continue;
        }
        for (const TypoKey::Holder& h : key.holders) {
            int& c = cost[h.station][h.name ? 0 : 1];
            c = std::min(c, typos);
        }
    }
    for (std::size_t i = 0; i < stations_.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        if (cost[i][0] <= limit) {
            found.push_back({&stations_[i], MatchRank::Near, true, cost[i][0]});
        } else if (cost[i][1] <= limit) {
            found.push_back({&stations_[i], MatchRank::NearPlace, true, cost[i][1]});
        }
    }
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
