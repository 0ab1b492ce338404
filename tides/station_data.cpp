#include "station_data.h"
#include "julian_day.h"
#include "table_reader.h"

// Advice to the system on how the table is read, where it takes advice
// (POSIX); without it the table reads the same, with more of it mapped ahead.
#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#define TIDES_HAVE_MADVISE 1
#else
#define TIDES_HAVE_MADVISE 0
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace tides {

extern const unsigned char tidesData[];
extern const std::size_t tidesDataSize;

namespace {

static_assert(std::endian::native == std::endian::little, "the table is read in place");

// A reader of the table from `at` on.
TableReader Reader(std::span<const std::uint8_t> bytes, std::size_t at = 0) {
    return TableReader(bytes, "tide station table", at);
}

// A harmonic constant in the table: constituent name index, amplitude, phase.
constexpr std::size_t harmonicSize = sizeof(std::uint16_t) + 2 * sizeof(float);

std::atomic<bool> loaded{false};

// Tells the system that `bytes` (the constants of the built-in table, mapped
// from the program's file) are read here and there, not from start to end:
// reading the station records before them would otherwise have the system
// map several hundred kilobytes of constants ahead that a run never reads.
void adviseRandomAccess(std::span<const std::uint8_t> bytes) {
#if TIDES_HAVE_MADVISE
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto end = start + bytes.size();
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = end / pageSize * pageSize;
    if (pageSize > 0 && first < last) {
        // Only advice: whatever the answer, the bytes read the same.
        posix_madvise(reinterpret_cast<void*>(first), last - first, POSIX_MADV_RANDOM);
    }
#else
    (void)bytes;
#endif
}

} // namespace

// The bytes of a station record before its kind: eleven text offsets, the
// latitude and longitude, the datum's depth, the flags and the smallest pair.
constexpr std::size_t recordHead = 11 * 4 + 8 + 8 + 4 + 1 + 2;

// The record's flags.
constexpr std::uint8_t notListed = 1;
constexpr std::uint8_t continuousNodal = 2;
constexpr std::uint8_t moonCentre = 4;

StationTable::StationTable(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    static_assert(std::is_trivially_destructible_v<Station>);
    TableReader in = Reader(bytes);
    const auto magic = in.take(4);
    if (std::memcmp(magic.data(), "TIDS", 4) != 0 || in.next<std::uint32_t>() != 4) {
        throw std::runtime_error("not a tide station table of version 4");
    }
    pool_ = in.take(in.next<std::uint32_t>());
    constituentNames_.resize(in.next<std::uint16_t>());
    for (std::string& name : constituentNames_) {
        name = std::string(text(in.next<std::uint32_t>()));
    }

    const std::uint32_t count = in.next<std::uint32_t>();
    // No station record is longer than this; the constants follow them.
    constexpr std::size_t longestRecord = recordHead + 1 + 4 + 2 + 2 + 4 + 4 + 1;
    adviseRandomAccess(bytes.subspan(
        std::min(bytes.size(), in.position() + 4 + std::size_t{count} * longestRecord)));
    // Each record is checked here, its texts by their offsets only: the
    // texts themselves are read when their station is decoded.
    recordAt_.reserve(count);
    std::uint64_t constantsEnd = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        recordAt_.push_back(static_cast<std::uint32_t>(in.position()));
        for (int field = 0; field < 11; ++field) {
            if (in.next<std::uint32_t>() >= pool_.size()) {
                throw std::runtime_error("tide station table has a bad text offset");
            }
        }
        in.take(recordHead - 11 * 4);
        if (in.next<std::uint8_t>() == 1) {
            if (in.next<std::uint32_t>() >= count) {
                throw std::runtime_error("tide station table has a bad reference");
            }
            in.take(2 + 2 + 4 + 4 + 1);
        } else {
            const std::uint16_t harmonicCount = in.next<std::uint16_t>();
            constantsEnd =
                std::max(constantsEnd, std::uint64_t{in.next<std::uint32_t>()} + harmonicCount);
        }
    }
    const std::uint32_t harmonicTotal = in.next<std::uint32_t>();
    harmonicBytes_ = in.take(harmonicTotal * harmonicSize);
    if (constantsEnd > harmonicTotal) {
        throw std::runtime_error("tide station table has constants out of range");
    }
    if (!in.atEnd()) {
        throw std::runtime_error("tide station table has trailing bytes");
    }
    // Room that is never written stays untouched, and costs no memory. Made
    // last, so that nothing thrown after it leaves it unfreed.
    decoded_ = std::make_unique<std::atomic<bool>[]>(count);
    decodedStations_ = std::allocator<Station>().allocate(count);
}

StationTable::~StationTable() {
    std::allocator<Station>().deallocate(decodedStations_, size());
}

std::string_view StationTable::text(std::uint32_t offset) const {
    if (offset >= pool_.size()) {
        throw std::runtime_error("tide station table has a bad text offset");
    }
    const char* start = reinterpret_cast<const char*>(pool_.data()) + offset;
    return {start, strnlen(start, pool_.size() - offset)};
}

std::string_view StationTable::idAt(std::size_t index) const {
    return text(Reader(bytes_, recordAt_[index]).next<std::uint32_t>());
}

bool StationTable::subordinateAt(std::size_t index) const {
    return Reader(bytes_, recordAt_.at(index) + recordHead).next<std::uint8_t>() == 1;
}

void StationTable::decode(std::size_t index, TextMemo& memo) const {
    Station s;
    TableReader in = Reader(bytes_, recordAt_[index]);
    std::size_t slot = 0;
    for (std::string_view* field :
         {&s.id, &s.name, &s.locality, &s.region, &s.country, &s.timeZone, &s.datumName, &s.licence,
          &s.attribution, &s.localName, &s.reading}) {
        const std::uint32_t offset = in.next<std::uint32_t>();
        TextMemo::Seen& seen = memo.last[slot++];
        if (offset != seen.offset) {
            seen = {offset, text(offset)};
        }
        *field = seen.text;
    }
    s.latitude = in.next<double>();
    s.longitude = in.next<double>();
    s.datumBelowMsl = in.next<float>();
    const auto flags = in.next<std::uint8_t>();
    s.listed = (flags & notListed) == 0;
    s.convention =
        (flags & continuousNodal) != 0 ? NodalConvention::Continuous : NodalConvention::Yearly;
    s.moonrise = (flags & moonCentre) != 0 ? MoonriseRule::Centre : MoonriseRule::UpperLimb;
    s.smallestPair = in.next<std::uint16_t>() / 1e6;
    s.entry = static_cast<std::uint32_t>(index);
    s.subordinate = in.next<std::uint8_t>() == 1;
    if (s.subordinate) {
        s.referenceId = idAt(in.next<std::uint32_t>());
    }
    new (decodedStations_ + index) Station(s);
    decoded_[index].store(true, std::memory_order_release);
}

const Station& StationTable::station(std::size_t index) const {
    if (index >= size()) {
        throw std::out_of_range("no such station in the tide station table");
    }
    if (!decoded_[index].load(std::memory_order_acquire)) {
        const std::lock_guard lock(decoding_);
        if (!decoded_[index].load(std::memory_order_relaxed)) {
            TextMemo memo;
            decode(index, memo);
        }
    }
    return decodedStations_[index];
}

std::span<const Station> StationTable::stations() const {
    std::call_once(decodedAll_, [this] {
        const std::lock_guard lock(decoding_);
        // Neighbouring stations mostly share their country, zone, datum,
        // licence and attribution: a field whose offset is the last
        // station's takes its text without measuring it again.
        TextMemo memo;
        for (std::size_t k = 0; k < size(); ++k) {
            if (!decoded_[k].load(std::memory_order_relaxed)) {
                decode(k, memo);
            }
        }
    });
    return {decodedStations_, size()};
}

std::optional<std::size_t> StationTable::find(std::string_view id) const {
    std::size_t low = 0;
    std::size_t high = size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (idAt(middle) < id) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < size() && idAt(low) == id) {
        return low;
    }
    return std::nullopt;
}

std::size_t StationTable::predictedFrom(std::size_t index) const {
    return subordinateAt(index) ? source(index).reference : index;
}

StationSource StationTable::source(std::size_t index) const {
    TableReader in = Reader(bytes_, recordAt_.at(index) + recordHead);
    StationSource source;
    if (in.next<std::uint8_t>() == 1) {
        source.reference = in.next<std::uint32_t>();
        source.offsets.highMinutes = in.next<std::int16_t>();
        source.offsets.lowMinutes = in.next<std::int16_t>();
        source.offsets.highHeight = in.next<float>();
        source.offsets.lowHeight = in.next<float>();
        source.offsets.ratio = in.next<std::uint8_t>() == 0;
    } else {
        source.harmonicCount = in.next<std::uint16_t>();
        source.harmonicsAt = in.next<std::uint32_t>();
    }
    return source;
}

std::vector<Harmonic> StationTable::harmonics(std::size_t index) const {
    const StationSource source = this->source(index);
    TableReader in = Reader(harmonicBytes_.subspan(source.harmonicsAt * harmonicSize));
    std::vector<Harmonic> constants(source.harmonicCount);
    for (Harmonic& h : constants) {
        const std::uint16_t name = in.next<std::uint16_t>();
        if (name >= constituentNames_.size()) {
            throw std::runtime_error("tide station table has a bad constituent");
        }
        h.name = constituentNames_[name];
        h.amplitude = in.next<float>();
        h.phase = in.next<float>();
    }
    return constants;
}

bool StationTable::hasConstants(std::size_t index) const {
    return source(predictedFrom(index)).harmonicCount > 0;
}

const StationTable& stationTable() {
    // Made once and kept to the end of the process: the stations handed
    // out live as long as the program.
    static const StationTable* const table = [] {
        loaded = true;
        return new StationTable(std::span(tidesData, tidesDataSize));
    }();
    return *table;
}

std::size_t entryOf(const Station& station) {
    if (!station.entry || *station.entry >= stationTable().size()) {
        throw std::invalid_argument("not a station of the table: " + std::string(station.id));
    }
    return *station.entry;
}

bool hasConstants(const Station& station) {
    return station.entry && stationTable().hasConstants(entryOf(station));
}

bool stationDataLoaded() {
    return loaded;
}

std::span<const Station> allStations() {
    return stationTable().stations();
}

const Station* findStation(std::string_view id) {
    const StationTable& table = stationTable();
    const std::optional<std::size_t> index = table.find(id);
    return index ? &table.station(*index) : nullptr;
}

std::vector<NearStation> nearestStations(double latitude, double longitude, std::size_t count) {
    using sky::kDegree;
    constexpr double earthRadiusKm = 6371.0088;
    std::vector<NearStation> all;
    all.reserve(allStations().size());
    for (const Station& s : allStations()) {
        // Haversine formula.
        const double dLat = (s.latitude - latitude) * kDegree;
        const double dLon = (s.longitude - longitude) * kDegree;
        const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(latitude * kDegree) *
                                                               std::cos(s.latitude * kDegree) *
                                                               std::pow(std::sin(dLon / 2), 2);
        all.push_back({&s, 2 * earthRadiusKm * std::asin(std::sqrt(std::min(1.0, a)))});
    }
    const std::size_t n = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), all.end(),
                      [](const NearStation& a, const NearStation& b) {
                          return a.distanceKm < b.distanceKm ||
                                 (a.distanceKm == b.distanceKm && a.station->id < b.station->id);
                      });
    all.resize(n);
    return all;
}

} // namespace tides
