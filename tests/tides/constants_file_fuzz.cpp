// libFuzzer target for the constants file reader.
//
// Input: the file's text. Whatever it holds, reading it must end soon,
// without a fault of memory or arithmetic. A file that is read must hold
// only what the reader promises: at least one constituent, each with a
// model and none twice under two names, amplitudes from 0 to maxAmplitude,
// phases from 0 to 360, a mean within maxMeanLevel. Written out again, it
// must read back to the same constants to the decimals written.
//
// Encodings and line ends: the text with a UTF-8 byte order mark before it,
// or with its LF line ends turned into CR LF, must read the same, constants
// or the same fault on the same line.
//
// A short input without a line end is also looked up as a constituent name:
// a name refused for its length or numbers has no model.
#include "constants_file.h"
#include "constituents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using Read = std::variant<tides::Constants, tides::FileError>;

bool SameRead(const Read& a, const Read& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* fault = std::get_if<tides::FileError>(&a)) {
        const auto& other = std::get<tides::FileError>(b);
        return fault->line == other.line && fault->message == other.message;
    }
    const auto& x = std::get<tides::Constants>(a);
    const auto& y = std::get<tides::Constants>(b);
    if (x.harmonics.size() != y.harmonics.size() || x.meanLevel != y.meanLevel ||
        x.convention != y.convention || x.harbour != y.harbour || x.zone != y.zone ||
        x.datum != y.datum || x.latitude != y.latitude || x.longitude != y.longitude) {
        return false;
    }
    for (std::size_t i = 0; i < x.harmonics.size(); ++i) {
        const auto &p = x.harmonics[i], &q = y.harmonics[i];
        if (p.name != q.name || p.amplitude != q.amplitude || p.phase != q.phase) {
            return false;
        }
    }
    return true;
}

// A constituent's model with its nodal terms in one order, so that two
// spellings of one constituent compare equal.
std::pair<std::array<int, 7>, std::vector<std::pair<int, double>>>
ModelOf(const std::string& name) {
    const auto c = tides::constituentNamed(name);
    Require(c.has_value() && tides::constituentNameFault(name).empty());
    std::vector<std::pair<int, double>> nodal;
    for (const tides::NodalTerm& t : c->nodal) {
        nodal.emplace_back(static_cast<int>(t.family), t.power);
    }
    std::sort(nodal.begin(), nodal.end());
    return {c->doodson, nodal};
}

void CheckConstants(const tides::Constants& c) {
    Require(!c.harmonics.empty());
    Require(std::abs(c.meanLevel) <= tides::maxMeanLevel);
    std::vector<std::pair<std::array<int, 7>, std::vector<std::pair<int, double>>>> models;
    for (const tides::Harmonic& h : c.harmonics) {
        Require(h.amplitude >= 0 && h.amplitude <= tides::maxAmplitude);
        Require(h.phase >= 0 && h.phase < 360);
        models.push_back(ModelOf(h.name));
    }
    std::sort(models.begin(), models.end());
    Require(std::adjacent_find(models.begin(), models.end()) == models.end());

    tides::Analysis analysis;
    analysis.constants = c.harmonics;
    analysis.meanLevel = c.meanLevel;
    analysis.convention = c.convention;
    const std::string written = tides::writeConstants(analysis);
    Require(written.find('\0') == std::string::npos);
    const Read again = tides::readConstants(written);
    Require(std::holds_alternative<tides::Constants>(again));
    const auto& back = std::get<tides::Constants>(again);
    Require(back.convention == c.convention && back.harmonics.size() == c.harmonics.size());
    Require(std::abs(back.meanLevel - c.meanLevel) <= 0.5e-4);
    for (std::size_t i = 0; i < c.harmonics.size(); ++i) {
        const tides::Harmonic &h = c.harmonics[i], &b = back.harmonics[i];
        Require(b.name == h.name);
        Require(std::abs(b.amplitude - h.amplitude) <= 0.5e-5);
        Require(std::abs(std::remainder(b.phase - h.phase, 360.0)) <= 0.5e-2 + 1e-9);
    }
}

std::string WithCrLf(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') {
            result.push_back('\r');
        }
        result.push_back(c);
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Read read = tides::readConstants(text);
    if (const auto* c = std::get_if<tides::Constants>(&read)) {
        CheckConstants(*c);
    }
    if (!text.starts_with("\xEF\xBB\xBF")) {
        Require(SameRead(read, tides::readConstants("\xEF\xBB\xBF" + std::string(text))));
    }
    if (text.find('\r') == std::string_view::npos) {
        Require(SameRead(read, tides::readConstants(WithCrLf(text))));
    }
    if (size <= 40 && text.find('\n') == std::string_view::npos) {
        const std::string name(text);
        if (!tides::constituentNameFault(name).empty()) {
            Require(!tides::constituentNamed(name).has_value());
        }
    }
    return 0;
}
