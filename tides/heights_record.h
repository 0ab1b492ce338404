// A record of heights as CSV, what `tidora-tides --analyse` reads: the
// header `time,height_m` (more columns after these are ignored), one height
// a line; times in ISO 8601 with an offset or Z ("2026-01-01T09:00+09:00",
// "2026-01-01T00:00:00Z"), heights in metres above any fixed datum.
//
// The reader takes the file in pieces of any size and hands on each height
// as its line is read, so that a record of any length is read in bounded
// memory.
#pragma once

#include "analysis.h"
#include "constants_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tides {

class HeightsReader {
public:
    // The longest line read, line end included: a row is some 30 bytes, and
    // a logger's file with a few more columns stays well within it.
    static constexpr std::size_t maxLineBytes = 4096;
    // Heights further than this from the datum, in metres, are no water
    // level.
    static constexpr double maxHeight = 10000;

    using Take = std::function<void(const Sample&)>;

    // The next bytes of the file: each line they complete is read, and its
    // height given to `take`. After a fault, nothing more is read.
    std::optional<FileError> feed(std::string_view bytes, const Take& take);
    // The end of the file: its last line, if it has no line end, is read.
    std::optional<FileError> finish(const Take& take);
    // The lines read so far.
    int lines() const { return line_; }

private:
    std::optional<FileError> readLine(std::string_view line, const Take& take);

    std::string pending_; // the start of a line that an earlier piece began
    int line_ = 0;
    bool header_ = true;
    std::optional<FileError> fault_;
};

// A whole record in memory.
std::variant<std::vector<Sample>, FileError> readHeights(std::string_view csv);

} // namespace tides
