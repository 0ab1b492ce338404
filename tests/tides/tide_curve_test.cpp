// The curve's blend from one year's table to the next: it meets each year's
// own curve at the window's ends in height and slope, and the curvature
// steps there by what the smoothstep's second derivative makes of the two
// tables' difference.
#include "tide_curve.h"
#include "utc_days.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using tides::TideCurve;

const std::vector<tides::Harmonic> kConstants = {
    {"M2", 1.2, 40}, {"S2", 0.5, 70}, {"K1", 0.4, 200}, {"O1", 0.3, 180}, {"N2", 0.2, 20}};

TEST(TideCurve, TheNewYearBlendMeetsEachYearInHeightAndSlope) {
    const TideCurve curve(kConstants, 1.0, tides::NodalConvention::Yearly);
    for (const int year : {2001, 2024, 2026, 2040}) {
        SCOPED_TRACE(year);
        const std::int64_t newYear = tides::secondsAt(year, 1);
        const std::int64_t half = TideCurve::blendHalfWidth;
        const struct {
            std::int64_t at;
            int table; // the year whose own curve the blend meets there
        } ends[] = {{newYear - half, year - 1}, {newYear + half, year}};
        for (const auto& [at, table] : ends) {
            const auto t = static_cast<double>(at);
            const tides::Day own = curve.yearlyDay(tides::dayStartOf(at), table);
            const tides::CurveValue blended = curve.blendedValue(t, newYear);
            const tides::CurveValue expected = curve.evaluate(own, t);
            EXPECT_NEAR(blended.height, expected.height, 1e-9);
            EXPECT_NEAR(blended.slope, expected.slope, 1e-12);
        }
        // Halfway the two tables weigh alike.
        const auto middle = static_cast<double>(newYear);
        const std::int64_t day = tides::dayStartOf(newYear);
        const double before = curve.evaluate(curve.yearlyDay(day, year - 1), middle).height;
        const double after = curve.evaluate(curve.yearlyDay(day, year), middle).height;
        EXPECT_NEAR(curve.blendedValue(middle, newYear).height, (before + after) / 2, 1e-12);
        // The two tables differ there: the blend is not one of them.
        EXPECT_GT(std::abs(after - before), 1e-4);
    }
}

TEST(TideCurve, OnlyTheYearlyConventionBlends) {
    const std::int64_t newYear = tides::secondsAt(2026, 1);
    const TideCurve yearly(kConstants, 0, tides::NodalConvention::Yearly);
    const TideCurve continuous(kConstants, 0, tides::NodalConvention::Continuous);
    const struct {
        double t;
        bool within;
    } cases[] = {
        {static_cast<double>(newYear), true},
        {static_cast<double>(newYear - TideCurve::blendHalfWidth) + 0.5, true},
        {static_cast<double>(newYear + TideCurve::blendHalfWidth) - 0.5, true},
        {static_cast<double>(newYear + TideCurve::blendHalfWidth), false},
        {static_cast<double>(newYear - TideCurve::blendHalfWidth) - 0.5, false},
        {static_cast<double>(tides::secondsAt(2026, 7)), false},
    };
    for (const auto& [t, within] : cases) {
        SCOPED_TRACE(t);
        EXPECT_EQ(yearly.withinBlend(t), within);
        if (within) {
            EXPECT_EQ(yearly.blendAt(t), newYear);
        }
        EXPECT_FALSE(continuous.withinBlend(t));
    }
}

TEST(TideCurve, ConstantsWithoutAModelOrAnAmplitudeTakeNoPart) {
    const TideCurve curve({{"M2", 1, 0}, {"S2", 0, 10}, {"QQ7", 0.1, 0}}, 0,
                          tides::NodalConvention::Continuous);
    EXPECT_EQ(curve.terms().size(), 1u);
    EXPECT_EQ(curve.unknown(), std::vector<std::string>{"QQ7"});
}

} // namespace
