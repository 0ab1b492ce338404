// The station table built into the library, and what each station is
// predicted from. Opened on first use; a station, and its harmonic
// constants, are decoded only when asked for.
#pragma once

#include "offsets.h"
#include "tides.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tides {

struct StationSource {
    Offsets offsets;
    // Where a reference station's constants lie: the first's index among
    // the table's constants. (Narrow fields: there is one per station.)
    std::uint32_t harmonicsAt = 0;
    std::uint32_t reference = 0; // index of the reference of a subordinate one
    std::uint16_t harmonicCount = 0;
};

// A station table read in place. Opening it walks the station records once
// to check them and note where each begins; a station is decoded when it is
// first asked for, so that a run that shows one harbour never builds the
// other thousands (over a megabyte the system would have to hand out page by
// page). Safe to use from several threads.
class StationTable {
public:
    // Checks the table; the result refers to `bytes`, which must outlive it.
    // Throws std::runtime_error on a malformed table.
    explicit StationTable(std::span<const std::uint8_t> bytes);
    ~StationTable();
    StationTable(const StationTable&) = delete;
    StationTable& operator=(const StationTable&) = delete;

    std::size_t size() const { return recordAt_.size(); }
    // Station `index`, in the table's order (sorted by id).
    const Station& station(std::size_t index) const;
    // Every station, sorted by id; decodes those not decoded yet.
    std::span<const Station> stations() const;
    // The index of the station with exactly this id, if any.
    std::optional<std::size_t> find(std::string_view id) const;
    // The station whose constants predict station `index`: itself, or the
    // reference station of a subordinate one.
    std::size_t predictedFrom(std::size_t index) const;
    // What station `index` is predicted from.
    StationSource source(std::size_t index) const;

    // The harmonic constants of station `index` (none for a subordinate one).
    std::vector<Harmonic> harmonics(std::size_t index) const;
    // Whether station `index` can be predicted: it has harmonic constants,
    // or it is subordinate to a station that has.
    bool hasConstants(std::size_t index) const;

private:
    std::string_view text(std::uint32_t offset) const;
    // The texts of the station decoded last, by field.
    struct TextMemo {
        struct Seen {
            std::uint32_t offset = std::numeric_limits<std::uint32_t>::max();
            std::string_view text;
        };
        std::array<Seen, 11> last;
    };

    std::string_view idAt(std::size_t index) const;
    bool subordinateAt(std::size_t index) const;
    // Writes station `index`; called with decoding_ held.
    void decode(std::size_t index, TextMemo& memo) const;

    std::span<const std::uint8_t> bytes_;

    std::span<const std::uint8_t> pool_;          // the texts, each ended by a zero
    std::span<const std::uint8_t> harmonicBytes_; // the constants of every reference station
    std::vector<std::string> constituentNames_;
    std::vector<std::uint32_t> recordAt_; // where each station's record begins
    // Room for every station, written only where one is decoded.
    Station* decodedStations_ = nullptr;
    std::unique_ptr<std::atomic<bool>[]> decoded_;
    mutable std::mutex decoding_;
    mutable std::once_flag decodedAll_;
};

// The built-in table, read on first call.
const StationTable& stationTable();

// The index in the built-in table of one of its stations (Station::entry).
// Throws std::invalid_argument for a station made elsewhere.
std::size_t entryOf(const Station& station);

} // namespace tides
