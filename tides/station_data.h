// The station table built into the library, and what each station is
// predicted from. Read and decompressed on first use.
#pragma once

#include "tides.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tides {

// NOAA's subordinate-station corrections to the reference station's high and
// low waters.
struct Offsets {
    int highMinutes = 0;
    int lowMinutes = 0;
    double highHeight = 1;
    double lowHeight = 1;
    bool ratio = true; // heights multiply, else metres are added
};

struct StationSource {
    std::vector<Harmonic> harmonics; // of a reference station
    std::size_t reference = 0;       // index of the reference of a subordinate one
    Offsets offsets;
};

struct StationTable {
    std::vector<Station> stations;
    std::vector<StationSource> sources; // parallel to stations
};

// Parses the uncompressed table; throws std::runtime_error on a malformed one.
StationTable parseStationTable(std::span<const std::uint8_t> bytes);

// The built-in table, read on first call.
const StationTable& stationTable();

} // namespace tides
