/*
 * Turns CSV text that arrives in pieces into time and height samples. Bytes are cut at line feeds,
 * an unfinished tail waits in `pending_`, and each whole line is counted, trimmed and split before
 * its sample goes to the caller's callback. The first line that isn't blank has to be the header.
 * The first fault is stored and returned from then on, so `feed` is called in file order and
 * `finish` once after it, to read a last line without a line end.
 */
#include "heights_record.h"
#include "text_lines.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace tides {

namespace {

// Reads exactly `count` decimal digits, with no sign or space. The bounds test comes first, so a
// short text fails instead of being read past its end.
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
    // The length test stands before the first index, so positions up to 15 exist for the
    // separators checked after it.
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
        // Local time runs ahead of UTC for a plus sign, so the offset is subtracted below:
        // 09:00+09:00 gives 32400 seconds and becomes 00:00 UTC.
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
    // The fields are only known to be digits so far; this refuses 30 February, hour 24 and a leap
    // second's 60.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    t = sys_days{date} + hours{hour} + minutes{minute} + seconds{second} - seconds{offset};
    return true;
}

// A height in metres: a finite number within the bound, a leading '+'
// allowed.
bool height(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') {
        // `std::from_chars` does not accept a leading plus.
        text.remove_prefix(1);
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field. `from_chars` also reads "nan" and "inf"; the
    // comparison is false for both, so they are refused.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           std::abs(value) <= HeightsReader::maxHeight;
}

} // namespace

std::optional<FileError> HeightsReader::readLine(std::string_view line, const Take& take) {
    // Blank lines count too, so that a fault names the line as an editor numbers it.
    ++line_;
    line = trimmedLine(line);
    if (line_ == 1 && line.starts_with("\xEF\xBB\xBF")) {
        line.remove_prefix(3);
    }
    if (line.empty()) {
        return std::nullopt;
    }
    const std::size_t comma = line.find(',');
    const std::string_view first = trimmedLine(line.substr(0, comma));
    std::string_view second =
        comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    // Without a comma this stays empty, and the header or height check then fails.
    second = trimmedLine(second.substr(0, second.find(',')));
    if (header_) {
        header_ = false;
        if (first != "time" || second != "height_m") {
            return FileError{line_, "expected the header 'time,height_m'"};
        }
        return std::nullopt;
    }
    Sample s;
    if (!isoTime(first, s.time)) {
        return FileError{line_, "expected a time with its offset from UTC, such as "
                                "2026-01-01T09:00+09:00 or 2026-01-01T00:00Z"};
    }
    if (!height(second, s.height)) {
        return FileError{line_, "expected a height in metres, from -10000 to 10000"};
    }
    take(s);
    return std::nullopt;
}

std::optional<FileError> HeightsReader::feed(std::string_view bytes, const Take& take) {
    while (!fault_ && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::size_t length = end == std::string_view::npos ? bytes.size() : end;
        // The 1 stands for the line end: 4095 bytes and a line feed still pass. Testing before
        // appending keeps `pending_` within the limit.
        if (pending_.size() + length + 1 > maxLineBytes) {
            // `readLine` has not counted this line yet, hence the 1 added.
            fault_ = FileError{line_ + 1, "line too long (more than " +
                                              std::to_string(maxLineBytes) + " bytes)"};
            break;
        }
        if (end == std::string_view::npos) {
            pending_.append(bytes);
            break;
        }
        // A line lying whole in this piece is read in place, without a copy.
        if (pending_.empty()) {
            fault_ = readLine(bytes.substr(0, end), take);
        } else {
            pending_.append(bytes.substr(0, end));
            fault_ = readLine(pending_, take);
            pending_.clear();
        }
        bytes.remove_prefix(end + 1);
    }
    return fault_;
}

std::optional<FileError> HeightsReader::finish(const Take& take) {
    if (!fault_ && !pending_.empty()) {
        fault_ = readLine(pending_, take);
        pending_.clear();
    }
    if (!fault_ && header_) {
        fault_ = FileError{line_ + (line_ == 0), "the file is empty"};
    }
    return fault_;
}

std::variant<std::vector<Sample>, FileError> readHeights(std::string_view csv) {
    std::vector<Sample> samples;
    HeightsReader reader;
    const auto take = [&](const Sample& s) { samples.push_back(s); };
    // A fault in any row discards the samples already gathered.
    if (auto fault = reader.feed(csv, take)) {
        return *fault;
    }
    if (auto fault = reader.finish(take)) {
        return *fault;
    }
    return samples;
}

} // namespace tides
