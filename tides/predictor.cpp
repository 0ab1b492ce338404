// Predictions for a station: the heights of its curve at many instants, and
// its high and low waters, a subordinate station's from its reference
// station's with the offsets applied. The curve itself is tide_curve.h, its
// turning points extremum_search.h.
#include "event_warp.h"
#include "extremum_search.h"
#include "offsets.h"
#include "station_data.h"
#include "tide_curve.h"
#include "tides.h"
#include "utc_days.h"
#include "vector_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tides {

class Model {
public:
    TideCurve curve;
    bool subordinate = false;
    Offsets offsets;
    // A table's rule for what it lists: pairs of a high and a low water
    // less than this apart in height (metres) are left out; 0 keeps every
    // turning point.
    double smallestPair = 0;

    Model(const std::vector<Harmonic>& harmonics, double datum, NodalConvention nodal,
          double leastPair)
        : curve(harmonics, datum, nodal), smallestPair(leastPair) {}

    std::vector<Extreme> extremes(std::int64_t from, std::int64_t to) const {
        if (!subordinate) {
            return listedTurningPoints(curve, from, to, smallestPair);
        }
        const std::int64_t early = std::min(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::int64_t late = std::max(offsets.highMinutes, offsets.lowMinutes) * 60;
        std::vector<Extreme> found;
        for (const Extreme& reference : turningPoints(curve, from - late, to - early)) {
            const Extreme e = offsets.apply(reference);
            const auto at = e.time.time_since_epoch().count();
            if (at >= from && at < to) {
                found.push_back(e);
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Extreme& a, const Extreme& b) { return a.time < b.time; });
        return found;
    }

    // The reference curve at many instants, each day's phases worked out
    // once for the samples that fall in it. From one sample to the next in
    // the same day each term's phasor is turned by the gap between them, so
    // that evenly spaced samples (hourly heights, a graph's points) cost one
    // complex multiplication a term instead of a cosine and a sine.
    std::vector<double> referenceHeights(const std::vector<double>& times) const {
        const std::size_t n = curve.terms().size();
        std::vector<double> heights;
        heights.reserve(times.size());
        std::optional<Day> day;
        std::vector<double> re(n), im(n), turnRe(n, 1.0), turnIm(n, 0.0);
        // The rates and the gap in seconds the turn turnRe and turnIm was
        // made for: under the yearly convention each day of a year has the
        // same rates, and even spacing the same gap, so it is made once.
        std::vector<double> turnRate(n);
        std::optional<std::int64_t> dayNewYear;
        double turnGap = 0;
        double previous = 0;
        for (const double t : times) {
            const std::int64_t start = dayStartOf(static_cast<std::int64_t>(std::floor(t)));
            const double dt = t - static_cast<double>(start);
            double height = curve.datumBelowMsl();
            if (!day || day->start != start) {
                // Each day starts again from its own arguments, so that
                // the rounding of the turns does not add up over a long run.
                day = curve.dayAt(start);
                // The new year this day begins or ends, whose blend window
                // reaches into it.
                dayNewYear = curve.blendAt(static_cast<double>(start));
                if (!dayNewYear) {
                    dayNewYear = curve.blendAt(static_cast<double>(start + secondsPerDay) - 1);
                }
                if (day->rate != turnRate) {
                    turnRate = day->rate;
                    turnGap = 0;
                    std::fill(turnRe.begin(), turnRe.end(), 1.0);
                    std::fill(turnIm.begin(), turnIm.end(), 0.0);
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double angle = day->theta[k] + day->rate[k] * dt;
                    re[k] = std::cos(angle);
                    im[k] = std::sin(angle);
                }
            } else {
                const double gap = t - previous;
                if (gap != turnGap) {
                    turnGap = gap;
                    for (std::size_t k = 0; k < n; ++k) {
                        turnRe[k] = std::cos(turnRate[k] * gap);
                        turnIm[k] = std::sin(turnRate[k] * gap);
                    }
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double r = re[k] * turnRe[k] - im[k] * turnIm[k];
                    im[k] = re[k] * turnIm[k] + im[k] * turnRe[k];
                    re[k] = r;
                }
            }
            // In four lanes, so that the additions do not wait on one another.
            double lanes[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < n; ++k) {
                lanes[k % 4] += (day->amplitude[k] + day->amplitudeRate[k] * dt) * re[k];
            }
            height += (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
            if (dayNewYear &&
                std::abs(t - static_cast<double>(*dayNewYear)) < TideCurve::blendHalfWidth) {
                height = curve.blendedValue(t, *dayNewYear).height;
            }
            previous = t;
            heights.push_back(height);
        }
        return heights;
    }

    // A subordinate station's curve is its reference station's curve, its
    // time stretched so that each reference high and low water falls at the
    // corrected time, and its level carried from the reference's range
    // between two waters onto the corrected one: where the reference has
    // come a share of the way from one water's height to the next's, the
    // subordinate station has come the same share of the way from the one
    // corrected height to the other.
    std::vector<double> subordinateHeights(const std::vector<Instant>& times) const {
        const auto [first, last] = std::minmax_element(times.begin(), times.end());
        const std::int64_t early = std::min(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::int64_t late = std::max(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::vector<Extreme> reference =
            turningPoints(curve, first->time_since_epoch().count() - late - secondsPerDay,
                          last->time_since_epoch().count() - early + secondsPerDay + 1);
        // The reference heights of the waters kept and the corrections
        // their heights take.
        EventWarp warp;
        std::vector<double> level, correction;
        for (const Extreme& e : reference) {
            const Extreme moved = offsets.apply(e);
            if (warp.add(moved.time, e.time)) {
                level.push_back(e.height);
                correction.push_back(moved.height - e.height);
            }
        }
        std::vector<EventWarp::Place> places;
        std::vector<double> at;
        places.reserve(times.size());
        at.reserve(times.size());
        for (const Instant t : times) {
            const auto place = warp.placeOf(t);
            if (!place) {
                throw std::runtime_error("no high and low waters around the time");
            }
            places.push_back(*place);
            at.push_back(
                static_cast<double>(warp.referenceEvent(*place).time_since_epoch().count()) +
                warp.secondsAfterEvent(*place));
        }
        std::vector<double> heights = referenceHeights(at);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const std::size_t k = places[i].first;
            // Two waters of one height have no range to go through: then
            // the share of the time between them.
            const double range = level[k + 1] - level[k];
            const double share = range != 0 ? (heights[i] - level[k]) / range : places[i].share;
            heights[i] += correction[k] + share * (correction[k + 1] - correction[k]);
        }
        return heights;
    }

    std::vector<double> heights(const std::vector<Instant>& times) const {
        if (times.empty()) {
            return {};
        }
        if (subordinate) {
            return subordinateHeights(times);
        }
        std::vector<double> seconds;
        seconds.reserve(times.size());
        for (const Instant t : times) {
            seconds.push_back(static_cast<double>(t.time_since_epoch().count()));
        }
        return referenceHeights(seconds);
    }
};

Predictor::Predictor(const std::vector<Harmonic>& harmonics, double datumBelowMsl,
                     NodalConvention convention, double smallestPair)
    : model_(std::make_shared<Model>(harmonics, datumBelowMsl, convention, smallestPair)) {}

Predictor::Predictor(const Station& station) {
    const StationTable& table = stationTable();
    const std::size_t index = entryOf(station);
    const std::size_t reference = table.predictedFrom(index);
    const Station& referenceStation = table.station(reference);
    auto model = std::make_shared<Model>(table.harmonics(reference), referenceStation.datumBelowMsl,
                                         referenceStation.convention, station.smallestPair);
    model->subordinate = station.subordinate;
    model->offsets = table.source(index).offsets;
    model_ = std::move(model);
}

double Predictor::heightAt(Instant t) const {
    ClearUpperVectorState();
    return model_->heights({t}).front();
}

std::vector<double> Predictor::heightsAt(const std::vector<Instant>& times) const {
    ClearUpperVectorState();
    return model_->heights(times);
}

std::vector<Extreme> Predictor::extremes(Instant from, Instant to) const {
    ClearUpperVectorState();
    return model_->extremes(from.time_since_epoch().count(), to.time_since_epoch().count());
}

const std::vector<std::string>& Predictor::unknownConstituents() const {
    return model_->curve.unknown();
}

} // namespace tides
