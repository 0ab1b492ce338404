// Harmonic constants as a text file, and records of heights as CSV: what
// `tidora-tides --analyse` reads and writes and `--constants` reads back.
//
// A constants file, one item a line; blank lines and lines starting with
// '#' are comments:
//
//   convention yearly|continuous     how the nodal corrections were taken
//   mean METRES                      mean level above the heights' datum
//   NAME AMPLITUDE PHASE [inferred]  a constituent: amplitude in metres,
//                                    Greenwich phase lag in degrees (UTC)
//
// and, optionally, what the constants are of:
//
//   harbour TEXT                     its name
//   zone ZONE                        its IANA time zone, e.g. Asia/Tokyo
//   latitude DEGREES, longitude DEGREES   its position (north, east)
//   datum TEXT                       what the heights are measured from
//
// A record of heights: CSV with the header `time,height_m` (more columns
// after these are ignored), one height a line; times in ISO 8601 with an
// offset or Z ("2026-01-01T09:00+09:00", "2026-01-01T00:00:00Z"), heights
// in metres above any fixed datum.
#pragma once

#include "analysis.h"
#include "tides.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tides {

// The values a constants file holds, read and written: amplitudes from 0 to
// maxAmplitude metres (tides on Earth stay well within 20 m), the mean level
// within maxMeanLevel metres of the datum either way (a datum may lie
// anywhere between the Dead Sea and a mountain lake), phases within
// maxPhase degrees either way, read modulo 360.
constexpr double maxAmplitude = 100;
constexpr double maxMeanLevel = 10000;
constexpr double maxPhase = 3600;

struct Constants {
    std::vector<Harmonic> harmonics;
    double meanLevel = 0; // metres above the datum
    NodalConvention convention = NodalConvention::Continuous;
    std::string harbour, zone, datum; // empty where the file says nothing
    std::optional<double> latitude, longitude;
};

// A problem in a file: the line it is on (1 for the first; an empty file's
// fault is on line 1, where an editor opens it) and what is wrong.
struct FileError {
    int line = 0;
    std::string message;
};

// Throws std::invalid_argument when a value is beyond what a constants file
// holds (see maxAmplitude), so that what it writes always reads back.
std::string writeConstants(const Analysis& analysis, const std::vector<Sample>& record = {});
std::variant<Constants, FileError> readConstants(std::string_view text);
std::variant<std::vector<Sample>, FileError> readHeights(std::string_view csv);

} // namespace tides
