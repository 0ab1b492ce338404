#include "constants_file.h"

#include "constituents.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

namespace tides {

namespace {

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, end.ptr);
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

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (true) {
        line = trim(line);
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

} // namespace

std::string writeConstants(const Analysis& analysis) {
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
    Constants c;
    bool haveMean = false;
    std::set<std::string, std::less<>> seen;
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
        if (w[0] == "harbour" || w[0] == "datum") {
            const std::size_t at = line.find(w[0]) + w[0].size();
            const std::string_view text = trim(line.substr(at));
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
            haveMean = true;
            continue;
        }
        Harmonic h;
        h.name = std::string(w[0]);
        if (!constituentNamed(h.name)) {
            return FileError{lineNumber, "unknown constituent '" + h.name + "'"};
        }
        if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "inferred") ||
            !number(w[1], h.amplitude) || !number(w[2], h.phase) || h.amplitude < 0) {
            return FileError{lineNumber, "expected 'NAME AMPLITUDE PHASE', the amplitude in "
                                         "metres (not negative), the phase in degrees"};
        }
        if (!seen.insert(h.name).second) {
            return FileError{lineNumber, "constituent '" + h.name + "' given twice"};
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
