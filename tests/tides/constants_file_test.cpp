// The constants file: values beyond any tide, a constituent given twice
// under two of its names, and the faults of a file's first bytes are
// refused with their line; what the writer cannot write it refuses.
#include "constants_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

struct Refused {
    std::string text;
    int line;
    const char* message;
};

TEST(ConstantsFile, AbsurdAndRepeatedConstituentsAreRefusedWithTheirLine) {
    const Refused cases[] = {
        {"mean 1\nm2 0.5 100\nM2 0.4 10\n", 3,
         "constituent 'M2' given twice, first on line 2 "
         "as 'm2'"},
        {"mean 1\nM2_KV 0.5 100\nM2 0.4 10\n", 3, "'M2' given twice, first on line 2 as 'M2_KV'"},
        {"mean 1\nMK3 0.1 0\nS2 1 1\nKM3 0.1 0\n", 4, "'KM3' given twice, first on line 2"},
        {"mean 1\nM2 0.5 10\nM2 0.4 10\n", 3, "'M2' given twice, first on line 2"},
        {"mean 1\nM2 1e300 0\n", 2, "amplitude 1e300 of M2 is out of range: 0 to 100 metres"},
        {"mean 1\nM2 100.01 0\n", 2, "amplitude 100.01 of M2 is out of range"},
        {"mean 1\nM2 inf 0\n", 2, "expected 'NAME AMPLITUDE PHASE'"},
        {"mean 1e308\nM2 1 0\n", 1, "mean 1e308 is out of range: -10000 to 10000 metres"},
        {"mean -10000.5\nM2 1 0\n", 1, "mean -10000.5 is out of range"},
        {"mean nan\nM2 1 0\n", 1, "expected 'mean METRES'"},
        {"mean 1\nM2 1 1e300\n", 2, "phase 1e300 of M2 is out of range: -3600 to 3600 degrees"},
        {"mean 1\nM2 1 -3600.5\n", 2, "phase -3600.5 of M2 is out of range"},
        {"mean 1\nM2 1 nan\n", 2, "expected 'NAME AMPLITUDE PHASE'"},
        {"mean 1\nMS99999999999 0.1 0\n", 2,
         "constituent name 'MS99999999999' holds a number above 99"},
        {"mean 1\n" + std::string(24, 'K') + "2 0.1 0\n", 2,
         "constituent name 'KKKKKKKKKKKKKKKK…' is longer than 16 characters"},
        {"mean 1\n2000000000M2000000000S2 0.1 0\n", 2, "is longer than 16 characters"},
        // Cut at a character's start, never inside one.
        {"mean 1\nMMMMMMMMMMMMMMMé2 0.1 0\n", 2, "name 'MMMMMMMMMMMMMMM…'"},
        {"mean 1\nQQ7 1 1\n", 2, "unknown constituent 'QQ7'"},
        {"mean 1\nsmallest-pair -0.001\nM2 1 0\n", 2, "expected 'smallest-pair METRES', 0 to 1"},
        {"mean 1\nsmallest-pair 1.5\nM2 1 0\n", 2, "expected 'smallest-pair METRES'"},
        {"mean 1\nsmallest-pair\nM2 1 0\n", 2, "expected 'smallest-pair METRES'"},
        {"mean 1\nsmallest-pair 6.5mm\nM2 1 0\n", 2, "expected 'smallest-pair METRES'"},
        {"mean 1\nmoonrise upper\nM2 1 0\n", 2, "expected 'moonrise limb' or 'moonrise centre'"},
        {"mean 1\nmoonrise centre limb\n", 2, "expected 'moonrise limb'"},
    };
    for (const auto& [text, line, message] : cases) {
        SCOPED_TRACE(text);
        const auto read = tides::readConstants(text);
        ASSERT_TRUE(std::holds_alternative<tides::FileError>(read));
        const tides::FileError& fault = std::get<tides::FileError>(read);
        EXPECT_EQ(fault.line, line);
        EXPECT_NE(fault.message.find(message), std::string::npos) << fault.message;
    }
}

// An empty file's fault is on line 1, where an editor opens it; a byte
// order mark is read as the heights reader reads it, as nothing.
TEST(ConstantsFile, AnEmptyFileIsLineOneAndAByteOrderMarkIsSkipped) {
    for (const char* text : {"", "\xEF\xBB\xBF"}) {
        const auto read = tides::readConstants(text);
        ASSERT_TRUE(std::holds_alternative<tides::FileError>(read));
        EXPECT_EQ(std::get<tides::FileError>(read).line, 1);
        EXPECT_EQ(std::get<tides::FileError>(read).message, "the file is empty");
    }
    const auto marked = tides::readConstants("\xEF\xBB\xBF"
                                             "convention yearly\r\nmean 1\r\nM2 1 0\r\n");
    ASSERT_TRUE(std::holds_alternative<tides::Constants>(marked));
    EXPECT_EQ(std::get<tides::Constants>(marked).convention, tides::NodalConvention::Yearly);
}

// What a station's tables list and how its moon rises: given, or as a
// file that says nothing of them has always been read.
TEST(ConstantsFile, TheListingRuleAndTheMoonriseAreReadOrDefault) {
    const struct {
        const char* lines;
        double smallestPair;
        tides::MoonriseRule moonrise;
    } cases[] = {
        {"", 0, tides::MoonriseRule::UpperLimb},
        {"smallest-pair 0.0065\nmoonrise centre\n", 0.0065, tides::MoonriseRule::Centre},
        {"moonrise limb\nsmallest-pair 1\n", 1, tides::MoonriseRule::UpperLimb},
        {"smallest-pair 0\n", 0, tides::MoonriseRule::UpperLimb},
    };
    for (const auto& [lines, smallestPair, moonrise] : cases) {
        SCOPED_TRACE(lines);
        const auto read = tides::readConstants(std::string("mean 1\n") + lines + "M2 1 0\n");
        ASSERT_TRUE(std::holds_alternative<tides::Constants>(read));
        const tides::Constants& c = std::get<tides::Constants>(read);
        EXPECT_EQ(c.smallestPair, smallestPair);
        EXPECT_EQ(c.moonrise, moonrise);
        EXPECT_EQ(c.harmonics.size(), 1u);
    }
}

// Values at the bounds are read; phases outside 0-360 come back within it,
// those inside it exactly as written.
TEST(ConstantsFile, ValuesWithinTheBoundsAreReadAndPhasesReduced) {
    const auto read = tides::readConstants("mean -10000\n"
                                           "M2 100 -90\nS2 0 3600\nK1 0.2 725.5\nO1 0.1 359.99\n"
                                           "N2 0.1 -3600\n");
    ASSERT_TRUE(std::holds_alternative<tides::Constants>(read));
    const tides::Constants& c = std::get<tides::Constants>(read);
    EXPECT_EQ(c.meanLevel, -10000);
    ASSERT_EQ(c.harmonics.size(), 5u);
    EXPECT_EQ(c.harmonics[0].amplitude, 100);
    const double phases[] = {270, 0, 5.5, 359.99, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.harmonics[i].phase, phases[i]) << c.harmonics[i].name;
    }
}

// A value the file cannot hold is an error, never text the reader refuses
// or bytes from beyond the number.
TEST(ConstantsFile, AnAnalysisBeyondTheFileIsNotWritten) {
    const auto analysisWith = [](double mean, double amplitude, double phase) {
        tides::Analysis a;
        a.meanLevel = mean;
        a.constants = {{"M2", amplitude, phase}, {"K1", 0.1, 10}};
        return a;
    };
    const struct {
        tides::Analysis analysis;
        const char* message;
    } refused[] = {
        {analysisWith(1e60, 1, 0), "a mean level of 1e+60 metres, outside the -10000 to 10000"},
        {analysisWith(1, 1e60, 0), "M2 an amplitude of 1e+60 metres, outside the 0 to 100"},
        {analysisWith(1, 1, std::nan("")), "M2 a phase of nan degrees"},
        {analysisWith(-123456, 1, 0), "a mean level of -123456 metres"},
    };
    for (const auto& [analysis, message] : refused) {
        try {
            tides::writeConstants(analysis);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    const std::string text = tides::writeConstants(analysisWith(-9999.5, 99.5, 359.5));
    EXPECT_NE(text.find("\nmean -9999.5000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nM2 99.50000 359.50\nK1 0.10000 10.00\n"), std::string::npos) << text;
    EXPECT_TRUE(std::holds_alternative<tides::Constants>(tides::readConstants(text)));
}

} // namespace
