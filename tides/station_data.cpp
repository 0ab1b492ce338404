#include "station_data.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tides {

extern const unsigned char tidesData[];
extern const std::size_t tidesDataSize;

namespace {

static_assert(std::endian::native == std::endian::little, "the table is read in place");

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T> T next() {
        if (at_ + sizeof(T) > bytes_.size()) {
            throw std::runtime_error("tide station table is truncated");
        }
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    std::span<const std::uint8_t> take(std::size_t n) {
        if (at_ + n > bytes_.size()) {
            throw std::runtime_error("tide station table is truncated");
        }
        auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::vector<std::uint8_t> inflateAll(const unsigned char* data, std::size_t size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw std::runtime_error("zlib cannot start");
    }
    std::vector<std::uint8_t> out(size * 2);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.total_out == out.size()) {
            out.resize(out.size() * 2);
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            throw std::runtime_error("tide station table is corrupt");
        }
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

std::atomic<bool> loaded{false};

bool containsFolded(std::string_view haystack, std::string_view needle) {
    auto fold = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), fold) !=
           haystack.end();
}

} // namespace

StationTable parseStationTable(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    const auto magic = in.take(4);
    if (std::memcmp(magic.data(), "TIDS", 4) != 0 || in.next<std::uint32_t>() != 1) {
        throw std::runtime_error("not a tide station table of version 1");
    }
    const auto pool = in.take(in.next<std::uint32_t>());
    auto text = [&](std::uint32_t offset) {
        if (offset >= pool.size()) {
            throw std::runtime_error("tide station table has a bad text offset");
        }
        const char* start = reinterpret_cast<const char*>(pool.data()) + offset;
        return std::string(start, strnlen(start, pool.size() - offset));
    };
    std::vector<std::string> names(in.next<std::uint16_t>());
    for (std::string& name : names) {
        name = text(in.next<std::uint32_t>());
    }

    StationTable table;
    const std::uint32_t count = in.next<std::uint32_t>();
    table.stations.resize(count);
    table.sources.resize(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        Station& s = table.stations[k];
        StationSource& source = table.sources[k];
        for (std::string* field : {&s.id, &s.name, &s.locality, &s.region, &s.country, &s.timeZone,
                                   &s.datumName, &s.licence, &s.attribution}) {
            *field = text(in.next<std::uint32_t>());
        }
        s.latitude = in.next<double>();
        s.longitude = in.next<double>();
        s.datumBelowMsl = in.next<float>();
        s.subordinate = in.next<std::uint8_t>() == 1;
        if (s.subordinate) {
            source.reference = in.next<std::uint32_t>();
            if (source.reference >= count) {
                throw std::runtime_error("tide station table has a bad reference");
            }
            source.offsets.highMinutes = in.next<std::int16_t>();
            source.offsets.lowMinutes = in.next<std::int16_t>();
            source.offsets.highHeight = in.next<float>();
            source.offsets.lowHeight = in.next<float>();
            source.offsets.ratio = in.next<std::uint8_t>() == 0;
        } else {
            source.harmonics.resize(in.next<std::uint16_t>());
            for (Harmonic& h : source.harmonics) {
                const std::uint16_t name = in.next<std::uint16_t>();
                if (name >= names.size()) {
                    throw std::runtime_error("tide station table has a bad constituent");
                }
                h.name = names[name];
                h.amplitude = in.next<float>();
                h.phase = in.next<float>();
            }
        }
    }
    for (std::uint32_t k = 0; k < count; ++k) {
        if (table.stations[k].subordinate) {
            table.stations[k].referenceId = table.stations[table.sources[k].reference].id;
        }
    }
    if (!in.atEnd()) {
        throw std::runtime_error("tide station table has trailing bytes");
    }
    return table;
}

const StationTable& stationTable() {
    static const StationTable table = [] {
        const std::vector<std::uint8_t> raw = inflateAll(tidesData, tidesDataSize);
        loaded = true;
        return parseStationTable(raw);
    }();
    return table;
}

bool stationDataLoaded() {
    return loaded;
}

const std::vector<Station>& allStations() {
    return stationTable().stations;
}

const Station* findStation(std::string_view id) {
    const auto& stations = allStations();
    auto it = std::lower_bound(stations.begin(), stations.end(), id,
                               [](const Station& s, std::string_view key) { return s.id < key; });
    return it != stations.end() && it->id == id ? &*it : nullptr;
}

std::vector<const Station*> searchStations(std::string_view text) {
    std::vector<const Station*> found;
    for (const Station& s : allStations()) {
        if (containsFolded(s.name, text) || containsFolded(s.locality, text) ||
            containsFolded(s.region, text) || containsFolded(s.id, text)) {
            found.push_back(&s);
        }
    }
    return found;
}

std::vector<NearStation> nearestStations(double latitude, double longitude, std::size_t count) {
    constexpr double radians = std::numbers::pi / 180.0;
    constexpr double earthRadiusKm = 6371.0088;
    std::vector<NearStation> all;
    all.reserve(allStations().size());
    for (const Station& s : allStations()) {
        // Haversine formula.
        const double dLat = (s.latitude - latitude) * radians;
        const double dLon = (s.longitude - longitude) * radians;
        const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(latitude * radians) *
                                                               std::cos(s.latitude * radians) *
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
