// Harmonic constants as a text file: what `tidora-tides --analyse` writes
// and `--constants` reads back (the records it reads are in
// heights_record.h).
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
//   smallest-pair METRES             a high and a low water less than this
//                                    apart in height are not listed (0, the
//                                    default, lists all; JMA's is 0.0065)
//   moonrise limb|centre             the moon rises with its upper limb (the
//                                    default) or its centre on the horizon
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
// The largest smallest pair a file gives: a metre already leaves out the
// tides of most harbours.
constexpr double maxSmallestPair = 1;

struct Constants {
    std::vector<Harmonic> harmonics;
    double meanLevel = 0; // metres above the datum
    NodalConvention convention = NodalConvention::Continuous;
    double smallestPair = 0; // metres
    MoonriseRule moonrise = MoonriseRule::UpperLimb;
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
std::string writeConstants(const Analysis& analysis);
std::variant<Constants, FileError> readConstants(std::string_view text);

} // namespace tides
