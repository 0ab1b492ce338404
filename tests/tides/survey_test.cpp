// The survey of a station's waters against the high and low waters the full
// prediction finds in the same years.
#include "survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tides.h"

namespace {

TEST(Survey, HoldsTheHighestAndLowestWatersOfItsYears) {
    const struct {
        const char* id;
        double withinCm; // the parabola's and the left-out constants' share
    } cases[] = {
        {"ticon/kagoshima-ma42-jpn-jodc_jma", 1}, // constants followed day by day
        {"noaa/9414290", 1},                      // San Francisco, NOAA's yearly convention
        {"noaa/9447110", 1},                      // Lockheed Shipyard, subordinate
        {"noaa/9455920", 3},                      // Anchorage: 10 m of range
        {"jma/TK", 1},                            // Tokyo
    };
    static constexpr int years[] = {2015, 2024};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const tides::Station* station = tides::findStation(c.id);
        ASSERT_NE(station, nullptr);
        double lowest = 1e9;
        double highest = -1e9;
        const tides::Predictor predictor(*station);
        for (const int year : years) {
            const auto from = std::chrono::sys_days(std::chrono::year(year) / 1 / 1);
            const auto to = std::chrono::sys_days(std::chrono::year(year + 1) / 1 / 1);
            for (const tides::Extreme& e : predictor.extremes(from, to)) {
                lowest = std::min(lowest, e.height);
                highest = std::max(highest, e.height);
            }
        }
        const tides::HeightRange survey = tides::surveyHeights(*station, years);
        EXPECT_NEAR(survey.highest * 100, highest * 100, c.withinCm);
        EXPECT_NEAR(survey.lowest * 100, lowest * 100, c.withinCm);
    }
}

TEST(Survey, AStationNotInTheTableIsRefused) {
    tides::Station unknown;
    unknown.id = "nowhere/1";
    static constexpr int years[] = {2024};
    EXPECT_THROW(tides::surveyHeights(unknown, years), std::invalid_argument);
}

} // namespace
