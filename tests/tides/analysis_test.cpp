// Harmonic analysis: heights the engine predicts from known constants give
// those constants back, whatever the record's spacing and gaps, with close
// pairs inferred where the record is too short to tell them apart.
#include "analysis.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

using tides::Instant;

constexpr std::int64_t jan2026 = 1767225600; // 2026-01-01 00:00 UTC

// A shallow bay: a mixed tide with strong overtides and compound tides and
// a seasonal level, in metres and degrees.
const std::vector<tides::Harmonic> bay = {
    {"M2", 0.62, 210.0},   {"S2", 0.28, 240.0},  {"N2", 0.12, 195.0},  {"K2", 0.075, 236.0},
    {"K1", 0.24, 190.0},   {"O1", 0.19, 170.0},  {"P1", 0.078, 188.0}, {"Q1", 0.035, 160.0},
    {"M4", 0.06, 300.0},   {"MS4", 0.04, 330.0}, {"MN4", 0.02, 280.0}, {"M6", 0.015, 40.0},
    {"MK3", 0.012, 100.0}, {"SA", 0.11, 200.0},  {"SSA", 0.03, 90.0},  {"MF", 0.012, 20.0},
};
constexpr double bayDatum = 1.4;

std::vector<tides::Sample> record(const tides::Predictor& p, std::int64_t from, std::int64_t to,
                                  std::int64_t step) {
    std::vector<Instant> times;
    for (std::int64_t t = from; t < to; t += step) {
        times.push_back(Instant{std::chrono::seconds{t}});
    }
    const auto heights = p.heightsAt(times);
    std::vector<tides::Sample> samples;
    for (std::size_t i = 0; i < times.size(); ++i) {
        samples.push_back({times[i], heights[i]});
    }
    return samples;
}

std::map<std::string, tides::Harmonic> byName(const std::vector<tides::Harmonic>& list) {
    std::map<std::string, tides::Harmonic> out;
    for (const auto& h : list) {
        out[h.name] = h;
    }
    return out;
}

void expectConstants(const tides::Analysis& a, double amplitudeTolerance, double phaseTolerance) {
    const auto found = byName(a.constants);
    for (const tides::Harmonic& h : bay) {
        SCOPED_TRACE(h.name);
        const auto it = found.find(h.name);
        ASSERT_NE(it, found.end());
        EXPECT_NEAR(it->second.amplitude, h.amplitude, amplitudeTolerance);
        EXPECT_NEAR(std::remainder(it->second.phase - h.phase, 360.0), 0.0, phaseTolerance);
    }
    EXPECT_NEAR(a.meanLevel, bayDatum, amplitudeTolerance);
}

TEST(Analysis, AYearOfHourlyHeightsGivesItsConstantsBack) {
    for (const auto convention :
         {tides::NodalConvention::Continuous, tides::NodalConvention::Yearly}) {
        const tides::Predictor p(bay, bayDatum, convention);
        const auto a = tides::analyse(record(p, jan2026, jan2026 + 365 * 86400, 3600), convention);
        expectConstants(a, 0.001, 0.5);
        EXPECT_LT(a.residualRms, 0.002);
        EXPECT_TRUE(a.inferred.empty());
        EXPECT_TRUE(a.warnings.empty());
    }
}

// Uneven times, gaps of days, shuffled: the same constants.
TEST(Analysis, GapsAndUnevenSpacingDoNotMatter) {
    const tides::Predictor p(bay, bayDatum, tides::NodalConvention::Continuous);
    auto samples = record(p, jan2026, jan2026 + 366 * 86400, 1800);
    std::vector<tides::Sample> holed;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::int64_t day = (samples[i].time.time_since_epoch().count() - jan2026) / 86400;
        if (day % 17 < 3 || i % 7 == 3) {
            continue; // three days in seventeen missing, and every seventh sample
        }
        holed.push_back(samples[i]);
    }
    std::reverse(holed.begin(), holed.end());
    const auto a = tides::analyse(holed);
    expectConstants(a, 0.001, 0.5);
    EXPECT_TRUE(a.warnings.empty());
}

// A month cannot tell K1 from P1 nor S2 from K2: those are inferred from
// their partners, and the main ones still come out.
TEST(Analysis, AShortRecordInfersWhatItCannotSeparate) {
    const tides::Predictor p(bay, bayDatum, tides::NodalConvention::Continuous);
    const auto a = tides::analyse(record(p, jan2026, jan2026 + 30 * 86400, 3600));
    const auto found = byName(a.constants);
    for (const char* name : {"P1", "K2"}) {
        EXPECT_NE(std::find(a.inferred.begin(), a.inferred.end(), name), a.inferred.end()) << name;
    }
    EXPECT_EQ(found.count("SA"), 0u);
    // What a month's span cannot tell apart is no surprise to warn of.
    EXPECT_TRUE(a.warnings.empty());
    EXPECT_NEAR(found.at("M2").amplitude, 0.62, 0.02);
    EXPECT_NEAR(std::remainder(found.at("M2").phase - 210.0, 360.0), 0.0, 2.0);
    EXPECT_NEAR(found.at("P1").amplitude / found.at("K1").amplitude, 0.331, 1e-9);
}

// A week in January and a week in July span half a year, long enough by
// the span alone to tell K2 from S2, P1 from K1 and SSA from the mean level;
// but the samples of the two weeks cannot, nor MSF from the mean: those are
// inferred or left out with a warning, and the rest predicts the weeks.
TEST(Analysis, ConstituentsAGapMakesLookAlikeAreNotFitted) {
    const tides::Predictor p(bay, bayDatum, tides::NodalConvention::Yearly);
    const std::int64_t july2026 = jan2026 + 181 * 86400;
    auto samples = record(p, jan2026, jan2026 + 7 * 86400, 3600);
    const auto summer = record(p, july2026, july2026 + 7 * 86400, 3600);
    samples.insert(samples.end(), summer.begin(), summer.end());
    const auto a = tides::analyse(samples, tides::NodalConvention::Yearly);

    const auto found = byName(a.constants);
    for (const char* name : {"SSA", "MSF", "SA"}) {
        EXPECT_EQ(found.count(name), 0u) << name;
    }
    for (const char* name : {"P1", "K2"}) {
        EXPECT_NE(std::find(a.inferred.begin(), a.inferred.end(), name), a.inferred.end()) << name;
    }
    ASSERT_FALSE(a.warnings.empty());
    EXPECT_NE(a.warnings.front().find("SSA"), std::string::npos) << a.warnings.front();
    EXPECT_NEAR(found.at("M2").amplitude, 0.62, 0.03);
    EXPECT_NEAR(found.at("K1").amplitude, 0.24, 0.03);
    EXPECT_NEAR(a.meanLevel, bayDatum, 0.03);
    // The seasonal level, which two weeks cannot give, is all that is
    // missing from the heights of those weeks.
    const tides::Predictor fitted(a.constants, a.meanLevel, a.convention);
    for (const tides::Sample& s : samples) {
        EXPECT_NEAR(fitted.heightAt(s.time), s.height, 0.12);
    }
}

TEST(Analysis, RecordsThatCannotBeAnalysedAreRefused) {
    const tides::Predictor p(bay, bayDatum);
    const std::vector<std::vector<tides::Sample>> bad = {
        {},
        record(p, jan2026, jan2026 + 12 * 3600, 3600),       // half a day
        record(p, jan2026, jan2026 + 60 * 86400, 10 * 3600), // too sparse for M2
        {{Instant{std::chrono::seconds{jan2026}}, 1.0},
         {Instant{std::chrono::seconds{jan2026}}, 1.1}},
    };
    for (const auto& samples : bad) {
        EXPECT_THROW(tides::analyse(samples), std::invalid_argument);
    }
}

} // namespace

#include "constants_file.h"
#include "heights_record.h"

namespace {

// What --analyse writes, --constants reads back: the same predictions.
TEST(ConstantsFile, WrittenConstantsReadBackPredictTheSame) {
    const tides::Predictor p(bay, bayDatum, tides::NodalConvention::Yearly);
    const auto samples = record(p, jan2026, jan2026 + 40 * 86400, 3600);
    const auto analysis = tides::analyse(samples, tides::NodalConvention::Yearly);
    const std::string text = tides::writeConstants(analysis);
    const auto read = tides::readConstants(text);
    ASSERT_TRUE(std::holds_alternative<tides::Constants>(read)) << text;
    const auto& c = std::get<tides::Constants>(read);
    EXPECT_EQ(c.convention, tides::NodalConvention::Yearly);
    EXPECT_EQ(c.harmonics.size(), analysis.constants.size());
    const tides::Predictor fitted(analysis.constants, analysis.meanLevel, analysis.convention);
    const tides::Predictor fromFile(c.harmonics, c.meanLevel, c.convention);
    for (std::int64_t t = jan2026; t < jan2026 + 3 * 86400; t += 3600 * 7) {
        const Instant at{std::chrono::seconds{t}};
        EXPECT_NEAR(fromFile.heightAt(at), fitted.heightAt(at), 1e-4);
    }
}

TEST(ConstantsFile, AFaultIsReportedWithItsLine) {
    const std::pair<const char*, int> cases[] = {
        {"mean 1.0\nM2 0.5\n", 2},
        {"mean 1.0\nM2 0.5 10\nM2 0.4 10\n", 3},
        {"mean 1.0\nXQ9 0.5 10\n", 2},
        {"mean x\n", 1},
        {"convention monthly\nmean 1\nM2 1 1\n", 1},
        {"# nothing\nM2 0.5 10\n", 2},
        {"mean 1\nM2 -0.5 10\n", 2},
        {"mean 1\nM2 0.5 10 guessed\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const auto read = tides::readConstants(text);
        ASSERT_TRUE(std::holds_alternative<tides::FileError>(read)) << text;
        EXPECT_EQ(std::get<tides::FileError>(read).line, line) << text;
    }
}

TEST(ConstantsFile, HeightsAreReadFromCsvInAnyClock) {
    const auto read = tides::readHeights("\xEF\xBB\xBFtime,height_m\r\n"
                                         "2026-01-01T09:00+09:00,1.250\n"
                                         "\n"
                                         "2026-01-01T00:30:15Z,-0.5,extra\n"
                                         "2026-01-01 01:00-03:30,+2\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<tides::Sample>>(read));
    const auto& s = std::get<std::vector<tides::Sample>>(read);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].time.time_since_epoch().count(), jan2026);
    EXPECT_EQ(s[0].height, 1.25);
    EXPECT_EQ(s[1].time.time_since_epoch().count(), jan2026 + 1815);
    EXPECT_EQ(s[2].time.time_since_epoch().count(), jan2026 + 3600 + 3 * 3600 + 1800);
    EXPECT_EQ(s[2].height, 2.0);

    const std::pair<const char*, int> bad[] = {
        {"", 1},
        {"when,height\n", 1},
        {"time,height_m\n2026-02-30T00:00Z,1\n", 2},
        {"time,height_m\n2026-01-01T00:00Z,1\n2026-01-01T01:00,1\n", 3},
        {"time,height_m\n2026-01-01T00:00Z,one\n", 2},
        {"time,height_m\n2026-01-01T24:00Z,1\n", 2},
    };
    for (const auto& [text, line] : bad) {
        const auto r = tides::readHeights(text);
        ASSERT_TRUE(std::holds_alternative<tides::FileError>(r)) << text;
        EXPECT_EQ(std::get<tides::FileError>(r).line, line) << text;
    }
}

// Heights no water level has, and lines too long to be a row, are refused
// with their line; a long line is not gathered up to its end first.
TEST(HeightsRecord, AbsurdHeightsAndLongLinesAreRefused) {
    const std::string header = "time,height_m\n2026-01-01T00:00Z,1\n";
    const std::pair<std::string, std::string> bad[] = {
        {header + "2026-01-01T01:00Z,1e60\n", "height"},
        {header + "2026-01-01T01:00Z,inf\n", "height"},
        {header + "2026-01-01T01:00Z,-nan\n", "height"},
        {header + "2026-01-01T01:00Z,10000.5\n", "height"},
        {header + "2026-01-01T01:00Z," + std::string(5000, '0') + "\n", "line too long"},
    };
    for (const auto& [text, fault] : bad) {
        const auto r = tides::readHeights(text);
        ASSERT_TRUE(std::holds_alternative<tides::FileError>(r)) << fault;
        EXPECT_EQ(std::get<tides::FileError>(r).line, 3) << fault;
        EXPECT_NE(std::get<tides::FileError>(r).message.find(fault), std::string::npos);
    }
    tides::HeightsReader reader;
    const std::string zeros(1 << 16, '0');
    std::optional<tides::FileError> fault;
    for (int i = 0; i < 16 && !fault; ++i) {
        fault = reader.feed(zeros, [](const tides::Sample&) {});
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->line, 1);
    EXPECT_EQ(fault->message.rfind("line too long", 0), 0u) << fault->message;
}

// The file in pieces of any size reads as the whole: lines split across
// pieces, the last line without its line end.
TEST(HeightsRecord, PiecesReadAsTheWhole) {
    const std::string text = "time,height_m\r\n2026-01-01T09:00+09:00,1.25\n\n"
                             "2026-01-01T00:30:15Z,-0.5,x\n2026-01-01T01:00Z,2";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
        tides::HeightsReader reader;
        std::vector<tides::Sample> read;
        const auto take = [&](const tides::Sample& s) { read.push_back(s); };
        for (std::size_t at = 0; at < text.size(); at += piece) {
            ASSERT_FALSE(reader.feed(std::string_view(text).substr(at, piece), take));
        }
        ASSERT_FALSE(reader.finish(take));
        ASSERT_EQ(read.size(), 3u) << piece;
        EXPECT_EQ(read[1].time.time_since_epoch().count(), jan2026 + 1815);
        EXPECT_EQ(read[2].height, 2.0);
        EXPECT_EQ(reader.lines(), 5);
    }
}

} // namespace
