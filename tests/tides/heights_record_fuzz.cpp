// libFuzzer target for the reader of records of heights.
//
// Input: a first byte that chooses where the text is cut into pieces, then
// the text. The pieces must read as the whole text read at once: the same
// heights and the same fault on the same line. Every height read is finite
// and within the reader's bound, its time within the years 0000 to 9999
// (with their offsets); a fault names a line that exists.
#include "heights_record.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Read {
    std::vector<tides::Sample> samples;
    std::optional<tides::FileError> fault;
    int lines = 0;
};

Read InPieces(std::string_view text, std::size_t piece) {
    Read read;
    tides::HeightsReader reader;
    const auto take = [&](const tides::Sample& s) { read.samples.push_back(s); };
    for (std::size_t at = 0; at < text.size() && !read.fault; at += piece) {
        read.fault = reader.feed(text.substr(at, piece), take);
    }
    if (!read.fault) {
        read.fault = reader.finish(take);
    }
    read.lines = reader.lines();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto whole = tides::readHeights(text);
    const Read pieces = InPieces(text, piece);
    if (const auto* fault = std::get_if<tides::FileError>(&whole)) {
        Require(pieces.fault.has_value());
        Require(pieces.fault->line == fault->line && pieces.fault->message == fault->message);
        Require(fault->line >= 1);
        std::size_t lineCount = 1;
        for (const char c : text) {
            lineCount += c == '\n';
        }
        Require(static_cast<std::size_t>(fault->line) <= lineCount);
        Require(!fault->message.empty());
        return 0;
    }
    Require(!pieces.fault.has_value());
    const auto& samples = std::get<std::vector<tides::Sample>>(whole);
    Require(samples.size() == pieces.samples.size());
    using namespace std::chrono;
    const auto earliest = sys_days{year{0} / January / 1} - hours{18};
    const auto latest = sys_days{year{10000} / January / 1} + hours{18};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Require(samples[i].time == pieces.samples[i].time);
        Require(samples[i].height == pieces.samples[i].height ||
                (std::isnan(samples[i].height) && std::isnan(pieces.samples[i].height)));
        Require(std::isfinite(samples[i].height));
        Require(std::abs(samples[i].height) <= tides::HeightsReader::maxHeight);
        Require(samples[i].time >= earliest && samples[i].time < latest);
    }
    return 0;
}
