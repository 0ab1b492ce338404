// Harmonic analysis: the constants of a harbour from a record of its water
// levels, by least squares with the engine's own constituents and nodal
// corrections, so that predictions from the result reproduce the record's
// tide. Pure computation on the standard library.
#pragma once

#include "tides.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tides {

struct Sample {
    Instant time;
    double height = 0; // metres above the record's datum
};

struct Analysis {
    std::vector<Harmonic> constants;   // fitted, then inferred ones
    std::vector<std::string> inferred; // names of those inferred from a partner
    double meanLevel = 0;              // metres above the record's datum
    double residualRms = 0;            // metres: the record less the fitted tide
    double hours = 0;                  // the record's length
    NodalConvention convention = NodalConvention::Continuous;
    std::size_t samples = 0; // the heights analysed
    Instant first, last;     // the first and the last of their times
    // What the record's times could not support, one sentence each: the
    // constituents its span admits that its samples cannot tell apart, left
    // out or inferred, and those that came out poorly determined.
    std::vector<std::string> warnings;
};

// Analyses a record: heights at any spacing, in any order, gaps allowed.
// A constituent is fitted only where the record is long enough to tell it
// from every more important one (the Rayleigh criterion) and its samples
// tell it apart from the others fitted (gaps can make constituents that the
// span would separate look alike); P1, K2, T2, N2 and Q1, where they are
// not, are inferred from K1, S2, S2, M2 and O1 with their equilibrium
// ratios. Throws std::invalid_argument when the record is too short or too
// sparse for even M2 and K1.
Analysis analyse(const std::vector<Sample>& record,
                 NodalConvention convention = NodalConvention::Continuous);

// The same analysis, the heights given one at a time: each goes into the
// normal equations of every constituent the analysis may fit as it comes,
// and only its time is kept (8 bytes a height), for the record's spacing.
class Analyser {
public:
    explicit Analyser(NodalConvention convention = NodalConvention::Continuous);
    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;

    void add(const Sample& sample);
    std::size_t size() const;
    // Throws std::invalid_argument as analyse() does.
    Analysis finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tides
