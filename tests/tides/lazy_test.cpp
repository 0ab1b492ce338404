// The station data stays compressed and unread until a station is asked
// for; predictions from given constants do not need it.
#include "tides.h"

#include <gtest/gtest.h>

namespace {

TEST(LazyLoading, DataIsReadOnlyWhenAStationIsAskedFor) {
    EXPECT_FALSE(tides::stationDataLoaded());
    const tides::Predictor p({{"M2", 1.0, 0.0}}, 0.0);
    EXPECT_NE(p.heightAt(tides::Instant{}), 0.0);
    EXPECT_FALSE(tides::stationDataLoaded());
    EXPECT_NE(tides::findStation("noaa/9414290"), nullptr);
    EXPECT_TRUE(tides::stationDataLoaded());
}

} // namespace
