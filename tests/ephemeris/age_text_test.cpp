#include <gtest/gtest.h>

#include "ephemeris.h"

namespace {

struct AgeTextCase {
    double age;
    const char* text;
};

TEST(AgeText, OneDecimalWithTiesAwayFromZero) {
    const AgeTextCase cases[] = {
        {0.0, "0.0"},
        {0.04, "0.0"},
        {0.06, "0.1"},
        {0.25, "0.3"},
        {0.004, "0.0"},
        {9.94, "9.9"},
        {9.96, "10.0"},
        {12.25, "12.3"},
        {29.96, "30.0"},
        {29.5601, "29.6"},
        {0.7393, "0.7"},
        {7.7393, "7.7"},
        {14.7393, "14.7"},
        // The value is first taken to 18 digits: 0.95 is 0.94999999999999995559,
        // so it rounds down; 12.35 is 12.3499999999999996447.
        {0.95, "0.9"},
        {12.35, "12.3"},
        {0.05, "0.1"},
        {99.96, "100.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeText(c.age), c.text) << "age " << c.age;
    }
}

TEST(AgeText, UsesTheGivenSeparator) {
    EXPECT_EQ(AgeText(9.94, ","), "9,9");
    EXPECT_EQ(AgeText(0.06, "٫"), "0٫1");
}

} // namespace
