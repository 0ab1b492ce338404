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

bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DDTHH:MM[:SS](Z|+HH:MM[:SS]|-HH:MM[:SS])", a space allowed for the T.
bool isoTime(std::string_view text, Instant& t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || text.size() < 16 || text[4] != '-' ||
        !digits(text, 5, 2, month) || text[7] != '-' || !digits(text, 8, 2, day) ||
        (text[10] != 'T' && text[10] != ' ') || !digits(text, 11, 2, hour) || text[13] != ':' ||
        !digits(text, 14, 2, minute)) {
        return false;
    }
    std::size_t at = 16;
    if (at < text.size() && text[at] == ':') {
        if (!digits(text, at + 1, 2, second)) {
            return false;
        }
        at += 3;
    }
    int offset = 0;
    if (at + 1 == text.size() && text[at] == 'Z') {
        at += 1;
    } else if ((at + 6 == text.size() || (at + 9 == text.size() && text[at + 6] == ':')) &&
               (text[at] == '+' || text[at] == '-') && text[at + 3] == ':') {
        // "+HH:MM", or "+HH:MM:SS" as tidora-tides writes a local mean time.
        int hours = 0, minutes = 0, seconds = 0;
        if (!digits(text, at + 1, 2, hours) || !digits(text, at + 4, 2, minutes) || hours > 18 ||
            minutes > 59 ||
            (at + 9 == text.size() && (!digits(text, at + 7, 2, seconds) || seconds > 59))) {
            return false;
        }
        offset = (text[at] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60 + seconds);
        at = text.size();
    } else {
        return false; // a clock time without its offset is ambiguous
    }
    if (at != text.size()) {
        return false;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    t = sys_days{date} + hours{hour} + minutes{minute} + seconds{second} - seconds{offset};
    return true;
}

} // namespace

std::string writeConstants(const Analysis& analysis, const std::vector<Sample>& record) {
    std::string out = "# Tidora harmonic constants\n";
    if (!record.empty()) {
        const auto [first, last] =
            std::minmax_element(record.begin(), record.end(),
                                [](const Sample& a, const Sample& b) { return a.time < b.time; });
        out += "# analysed from " + std::to_string(record.size()) + " heights, " +
               isoUtc(first->time) + " to " + isoUtc(last->time) + "; residual " +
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

std::variant<std::vector<Sample>, FileError> readHeights(std::string_view csv) {
    std::vector<Sample> samples;
    int lineNumber = 0;
    bool header = true;
    while (!csv.empty()) {
        ++lineNumber;
        const std::size_t end = csv.find('\n');
        std::string_view line = trim(csv.substr(0, end));
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t comma = line.find(',');
        const std::string_view first = trim(line.substr(0, comma));
        std::string_view second =
            comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        second = trim(second.substr(0, second.find(',')));
        if (header) {
            header = false;
            if (first != "time" || second != "height_m") {
                return FileError{lineNumber, "expected the header 'time,height_m'"};
            }
            continue;
        }
        Sample s;
        if (!isoTime(first, s.time)) {
            return FileError{lineNumber, "expected a time with its offset from UTC, such as "
                                         "2026-01-01T09:00+09:00 or 2026-01-01T00:00Z"};
        }
        if (!number(second, s.height)) {
            return FileError{lineNumber, "expected a height in metres"};
        }
        samples.push_back(s);
    }
    if (header) {
        return FileError{lineNumber + (lineNumber == 0), "the file is empty"};
    }
    return samples;
}

} // namespace tides
