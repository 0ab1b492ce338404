// A subordinate station's corrections: each of a high and a low water takes
// its own time and height correction, as a ratio or as metres added.
#include "offsets.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

TEST(Offsets, HighAndLowWatersTakeTheirOwnCorrections) {
    const tides::Offsets ratio{-30, 45, 1.25, 0.5, true};
    const tides::Offsets added{10, -20, 0.3, -0.1, false};
    const tides::Instant at{hours{100}};
    const struct {
        tides::Offsets offsets;
        bool high;
        double height;
        tides::Instant time;
        double corrected;
    } cases[] = {
        {ratio, true, 2.0, at - minutes{30}, 2.5}, {ratio, false, -0.4, at + minutes{45}, -0.2},
        {added, true, 2.0, at + minutes{10}, 2.3}, {added, false, -0.4, at - minutes{20}, -0.5},
        {tides::Offsets{}, true, 1.5, at, 1.5},
    };
    for (const auto& [offsets, high, height, time, corrected] : cases) {
        SCOPED_TRACE(::testing::Message() << high << " " << height);
        const tides::Extreme e = offsets.apply({at, high, height});
        EXPECT_EQ(e.time, time);
        EXPECT_EQ(e.high, high);
        EXPECT_DOUBLE_EQ(e.height, corrected);
    }
    EXPECT_DOUBLE_EQ(ratio.corrected(2.0, 0.75), 1.5);
    EXPECT_DOUBLE_EQ(added.corrected(2.0, 0.75), 2.75);
}

} // namespace
