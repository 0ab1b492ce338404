// The coast lines of the map of harbours: Natural Earth's land at two
// levels of detail, read from Tidora's compact form (written by
// tools/map/generate.mjs). Pure computation on the standard library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace coasts {

struct GeoPoint {
    double longitude = 0; // degrees east
    double latitude = 0;  // degrees north
};

// A closed ring of a land polygon, an outer edge or a hole; its last point
// joins its first.
using Ring = std::vector<GeoPoint>;

struct Level {
    int scaleDenominator = 0; // in millions: 50 for Natural Earth's 1:50m
    std::vector<Ring> rings;
};

struct CoastData {
    std::string naturalEarthVersion; // e.g. "4.1.0"
    std::vector<Level> levels;       // coarsest first
};

// Reads the compact form. Throws std::runtime_error on a malformed file.
CoastData parseCoasts(std::span<const std::uint8_t> bytes);

// The coasts built into the program, read on first call.
const CoastData& builtInCoasts();
// Whether builtInCoasts has read them yet.
bool builtInCoastsRead();

} // namespace coasts
