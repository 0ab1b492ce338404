#include "survey.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "station_data.h"

namespace tides {

namespace {

// Constants smaller than these, together, are left out of a survey.
constexpr double leftOutAtMost = 0.005;

} // namespace

HeightRange surveyHeights(const Station& station, std::span<const int> years) {
    const StationTable& table = stationTable();
    const std::size_t index = entryOf(station);
    const StationSource source = table.source(index);
    const std::size_t reference = table.predictedFrom(index);
    // Most of a station's constants are a few millimetres each; the survey
    // reads the curve of the large ones, under one year's nodal corrections
    // a year, so that each day costs no astronomy.
    std::vector<Harmonic> harmonics = table.harmonics(reference);
    std::stable_sort(harmonics.begin(), harmonics.end(), [](const Harmonic& a, const Harmonic& b) {
        return a.amplitude > b.amplitude;
    });
    double leftOut = 0;
    while (!harmonics.empty() && leftOut + harmonics.back().amplitude <= leftOutAtMost) {
        leftOut += harmonics.back().amplitude;
        harmonics.pop_back();
    }
    const Predictor predictor(harmonics, table.station(reference).datumBelowMsl,
                              NodalConvention::Yearly);

    HeightRange range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    // A week at a time, so that the samples stay within a few kilobytes.
    constexpr auto week = std::chrono::hours(7 * 24);
    std::vector<Instant> hours;
    for (const int year : years) {
        const auto from = std::chrono::sys_days(std::chrono::year(year) / 1 / 1);
        const auto to = std::chrono::sys_days(std::chrono::year(year + 1) / 1 / 1);
        // The last two heights read, and how many were read.
        double before = 0;
        double at = 0;
        std::size_t read = 0;
        for (Instant start = from; start <= to; start += week) {
            hours.clear();
            for (Instant t = start; t <= to && t < start + week; t += std::chrono::hours(1)) {
                hours.push_back(t);
            }
            for (const double next : predictor.heightsAt(hours)) {
                const bool high = at >= before && at > next;
                const bool low = at <= before && at < next;
                if (read >= 2 && (high || low)) {
                    const double bend = before - 2 * at + next;
                    const double tilt = (next - before) / 2;
                    const double peak = bend != 0 ? at - tilt * tilt / (2 * bend) : at;
                    range.lowest = std::min(range.lowest, peak);
                    range.highest = std::max(range.highest, peak);
                }
                before = at;
                at = next;
                ++read;
            }
        }
    }
    if (range.lowest > range.highest) {
        return {};
    }
    if (station.subordinate) {
        range.highest = source.offsets.apply({Instant{}, true, range.highest}).height;
        range.lowest = source.offsets.apply({Instant{}, false, range.lowest}).height;
    }
    return range;
}

} // namespace tides
