#include "constants_file.h"

#include "constituents.h"
#include "text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tides {

namespace {

// The shortest text that reads back as the value, for messages.
std::string shortest(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A value in fixed notation. The buffer holds any finite double (309 digits
// before the point at most) with the few decimals written here; a value
// that still does not fit is an error, never the buffer's stale bytes.
std::string fixed(double value, int decimals) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        throw std::invalid_argument("a value too long to write: " + shortest(value));
    }
    return std::string(buffer, end);
}

std::string isoUtc(Instant t) {
    using namespace std::chrono;
    const auto day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss clock{t - day};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return buffer;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (true) {
        line = trimmedLine(line);
        if (line.empty()) {
            return out;
        }
        const std::size_t end = line.find_first_of(" \t");
        out.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return out;
        }
        line.remove_prefix(end);
    }
}

bool number(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           std::isfinite(value);
}

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// "FROM to TO UNIT", for the messages of values out of range.
std::string range(double from, double to, const char* unit) {
    return shortest(from) + " to " + shortest(to) + unit;
}

// What the writer refuses: a value outside [from, to] (NaN too) that the
// reader would refuse.
void requireWithin(double value, double from, double to, const std::string& what,
                   const char* unit) {
    if (!(value >= from && value <= to)) {
        throw std::invalid_argument("the analysis gives " + what + " of " + shortest(value) + unit +
                                    ", outside the " + range(from, to, unit) +
                                    " a constants file holds");
    }
}

// A name cut to the longest that is read, at a character's start, and
// marked as cut, for the message that it is too long.
std::string shortened(std::string_view name) {
    if (name.size() <= maxConstituentName) {
        return std::string(name);
    }
    std::size_t size = maxConstituentName;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80) {
        --size;
    }
    return std::string(name.substr(0, size)) + "…";
}

// A constituent's model as a key that two spellings of it share: its
// Doodson numbers and its nodal terms, whatever their order.
using ModelKey = std::pair<std::array<int, 7>, std::vector<std::pair<int, double>>>;

ModelKey keyOf(const Constituent& c) {
    ModelKey key{c.doodson, {}};
    for (const NodalTerm& t : c.nodal) {
        key.second.emplace_back(static_cast<int>(t.family), t.power);
    }
    std::sort(key.second.begin(), key.second.end());
    return key;
}

} // namespace

std::string writeConstants(const Analysis& analysis) {
    requireWithin(analysis.meanLevel, -maxMeanLevel, maxMeanLevel, "a mean level", " metres");
    for (const Harmonic& h : analysis.constants) {
        requireWithin(h.amplitude, 0, maxAmplitude, h.name + " an amplitude", " metres");
        requireWithin(h.phase, -maxPhase, maxPhase, h.name + " a phase", " degrees");
    }
    std::string out = "# Tidora harmonic constants\n";
    if (analysis.samples > 0) {
        out += "# analysed from " + std::to_string(analysis.samples) + " heights, " +
               isoUtc(analysis.first) + " to " + isoUtc(analysis.last) + "; residual " +
               fixed(analysis.residualRms, 4) + " m RMS\n";
    }
    out += "# optional: harbour NAME, zone ZONE (e.g. Asia/Tokyo), latitude DEGREES,\n"
           "# longitude DEGREES and datum TEXT describe the place\n";
    out += "convention ";
    out += analysis.convention == NodalConvention::Yearly ? "yearly\n" : "continuous\n";
    out += "mean " + fixed(analysis.meanLevel, 4) + "\n";
    out += "# constituent, amplitude (m), Greenwich phase lag (degrees, UTC)\n";
    for (const Harmonic& h : analysis.constants) {
        out += h.name + " " + fixed(h.amplitude, 5) + " " + fixed(h.phase, 2);
        if (std::find(analysis.inferred.begin(), analysis.inferred.end(), h.name) !=
            analysis.inferred.end()) {
            out += " inferred";
        }
        out += '\n';
    }
    return out;
}

std::variant<Constants, FileError> readConstants(std::string_view text) {
    if (text.starts_with(utf8Bom)) {
        text.remove_prefix(utf8Bom.size());
    }
    if (text.empty()) {
        return FileError{1, "the file is empty"};
    }
    Constants c;
    bool haveMean = false;
    // The constituents given so far by their models, so that two spellings
    // of one constituent ("M2" and "m2_KV") are caught: the line and name.
    std::map<ModelKey, std::pair<int, std::string>> seen;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto w = words(line);
        if (w.empty() || w[0].front() == '#') {
            continue;
        }
        if (w[0] == "convention") {
            if (w.size() != 2 || (w[1] != "yearly" && w[1] != "continuous")) {
                return FileError{lineNumber, "expected 'convention yearly' or 'convention "
                                             "continuous'"};
            }
            c.convention = w[1] == "yearly" ? NodalConvention::Yearly : NodalConvention::Continuous;
            continue;
        }
        if (w[0] == "smallest-pair") {
            if (w.size() != 2 || !number(w[1], c.smallestPair) || c.smallestPair < 0 ||
                c.smallestPair > maxSmallestPair) {
                return FileError{lineNumber, "expected 'smallest-pair METRES', " +
                                                 range(0, maxSmallestPair, " metres")};
            }
            continue;
        }
        if (w[0] == "moonrise") {
            if (w.size() != 2 || (w[1] != "limb" && w[1] != "centre")) {
                return FileError{lineNumber, "expected 'moonrise limb' or 'moonrise centre'"};
            }
            c.moonrise = w[1] == "centre" ? MoonriseRule::Centre : MoonriseRule::UpperLimb;
            continue;
        }
        if (w[0] == "harbour" || w[0] == "datum") {
            const std::size_t at = line.find(w[0]) + w[0].size();
            const std::string_view text = trimmedLine(line.substr(at));
            if (text.empty()) {
                return FileError{lineNumber, "expected '" + std::string(w[0]) + " TEXT'"};
            }
            (w[0] == "harbour" ? c.harbour : c.datum) = std::string(text);
            continue;
        }
        if (w[0] == "zone") {
            if (w.size() != 2) {
                return FileError{lineNumber, "expected 'zone ZONE', e.g. 'zone Asia/Tokyo'"};
            }
            c.zone = std::string(w[1]);
            continue;
        }
        if (w[0] == "latitude" || w[0] == "longitude") {
            const double limit = w[0] == "latitude" ? 90 : 180;
            double value = 0;
            if (w.size() != 2 || !number(w[1], value) || std::abs(value) > limit) {
                return FileError{lineNumber, "expected '" + std::string(w[0]) + " DEGREES', " +
                                                 (limit == 90 ? "-90 to 90" : "-180 to 180")};
            }
            (w[0] == "latitude" ? c.latitude : c.longitude) = value;
            continue;
        }
        if (w[0] == "mean") {
            if (w.size() != 2 || !number(w[1], c.meanLevel)) {
                return FileError{lineNumber, "expected 'mean METRES'"};
            }
            if (std::abs(c.meanLevel) > maxMeanLevel) {
                return FileError{lineNumber, "mean " + std::string(w[1]) + " is out of range: " +
                                                 range(-maxMeanLevel, maxMeanLevel, " metres")};
            }
            haveMean = true;
            continue;
        }
        Harmonic h;
        h.name = std::string(w[0]);
        if (const std::string fault = constituentNameFault(h.name); !fault.empty()) {
            return FileError{lineNumber, "constituent name '" + shortened(h.name) + "' " + fault};
        }
        const auto model = constituentNamed(h.name);
        if (!model) {
            return FileError{lineNumber, "unknown constituent '" + h.name + "'"};
        }
        if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "inferred") ||
            !number(w[1], h.amplitude) || !number(w[2], h.phase) || h.amplitude < 0) {
            return FileError{lineNumber, "expected 'NAME AMPLITUDE PHASE', the amplitude in "
                                         "metres (not negative), the phase in degrees"};
        }
        if (h.amplitude > maxAmplitude) {
            return FileError{lineNumber,
                             "amplitude " + std::string(w[1]) + " of " + h.name +
                                 " is out of range: " + range(0, maxAmplitude, " metres")};
        }
        if (std::abs(h.phase) > maxPhase) {
            return FileError{lineNumber,
                             "phase " + std::string(w[2]) + " of " + h.name +
                                 " is out of range: " + range(-maxPhase, maxPhase, " degrees")};
        }
        // Phases from 0 to 360 are kept as written, so that their
        // predictions stay those of the same constants in the table.
        if (h.phase < 0 || h.phase >= 360) {
            h.phase = std::fmod(h.phase, 360.0);
            h.phase += h.phase < 0 ? 360 : 0;
        }
        const auto [given, added] = seen.try_emplace(keyOf(*model), lineNumber, h.name);
        if (!added) {
            const auto& [firstLine, firstName] = given->second;
            return FileError{lineNumber,
                             "constituent '" + h.name + "' given twice, first on line " +
                                 std::to_string(firstLine) +
                                 (firstName == h.name ? std::string() : " as '" + firstName + "'")};
        }
        c.harmonics.push_back(h);
    }
    if (!haveMean) {
        return FileError{lineNumber, "no 'mean' line"};
    }
    if (c.harmonics.empty()) {
        return FileError{lineNumber, "no constituents"};
    }
    return c;
}

} // namespace tides
