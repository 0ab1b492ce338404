#include "tide_curve.h"
#include "julian_day.h"
#include "utc_days.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>

namespace tides {

namespace {

using sky::kDegree;

// An angle in degrees brought into about -360..360 without a library call.
double nearestTurn(double degrees) {
    return degrees - 360.0 * static_cast<double>(static_cast<std::int64_t>(degrees / 360.0));
}

double julianDay(std::int64_t unixSeconds) {
    return sky::julianDay(std::chrono::sys_seconds{std::chrono::seconds{unixSeconds}});
}

} // namespace

TideCurve::TideCurve(const std::vector<Harmonic>& harmonics, double datumBelowMsl,
                     NodalConvention convention)
    : datumBelowMsl_(datumBelowMsl), convention_(convention) {
    for (const Harmonic& h : harmonics) {
        if (auto c = constituentNamed(h.name)) {
            if (h.amplitude == 0) {
                continue;
            }
            terms_.push_back({*c, h.amplitude, h.phase, speedOf(*c) * kDegree / 3600.0});
        } else {
            unknown_.push_back(h.name);
        }
    }
}

// NOAA's yearly convention: V0 at 00:00 UTC on 1 January, u and f at 00:00
// UTC on 1 July, held through the calendar year.
const TideCurve::Year& TideCurve::yearAt(int year) const {
    const std::lock_guard<std::mutex> lock(yearsLock_);
    auto found = years_.find(year);
    if (found != years_.end()) {
        return found->second;
    }
    Year y;
    y.start = secondsAt(year, 1);
    const Astronomy january = astronomyAt(julianDay(y.start));
    const NodalFamilies july = nodalFamiliesAt(astronomyAt(julianDay(secondsAt(year, 7))));
    for (const Term& t : terms_) {
        const NodalCorrection n = nodalOf(t.constituent, july);
        const double angle = argumentOf(t.constituent, january) + n.u - t.phase;
        y.theta.push_back(nearestTurn(angle) * kDegree);
        y.amplitude.push_back(n.f * t.amplitude);
    }
    return years_.emplace(year, std::move(y)).first->second;
}

Day TideCurve::yearlyDay(std::int64_t start, int year) const {
    const Year& y = yearAt(year);
    const double elapsed = static_cast<double>(start - y.start);
    Day d;
    d.start = start;
    d.amplitude = y.amplitude;
    d.amplitudeRate.assign(terms_.size(), 0.0);
    for (std::size_t k = 0; k < terms_.size(); ++k) {
        const double turns = terms_[k].omega * elapsed / (2 * std::numbers::pi);
        d.theta.push_back(y.theta[k] + (turns - std::floor(turns)) * 2 * std::numbers::pi);
        d.rate.push_back(terms_[k].omega);
    }
    return d;
}

// The equilibrium arguments at 00:00, and the nodal corrections at 00:00
// and at the next 00:00 with straight lines between, so that the curve runs
// on without a step from one day into the next.
Day TideCurve::continuousDay(std::int64_t start) const {
    const Astronomy a0 = astronomyAt(julianDay(start));
    const NodalFamilies nodal0 = nodalFamiliesAt(a0);
    const NodalFamilies nodal1 = nodalFamiliesAt(astronomyAt(julianDay(start + secondsPerDay)));
    Day d;
    d.start = start;
    for (const Term& t : terms_) {
        const NodalCorrection n0 = nodalOf(t.constituent, nodal0);
        const NodalCorrection n1 = nodalOf(t.constituent, nodal1);
        const double angle = argumentOf(t.constituent, a0) + n0.u - t.phase;
        d.theta.push_back(nearestTurn(angle) * kDegree);
        d.rate.push_back(t.omega + nearestTurn(n1.u - n0.u) * kDegree / secondsPerDay);
        d.amplitude.push_back(n0.f * t.amplitude);
        d.amplitudeRate.push_back((n1.f - n0.f) * t.amplitude / secondsPerDay);
    }
    return d;
}

Day TideCurve::dayAt(std::int64_t start) const {
    return convention_ == NodalConvention::Yearly ? yearlyDay(start, yearOf(start))
                                                  : continuousDay(start);
}

// The old year's curve and the new one's, weighted by the smoothstep
// 3x^2 - 2x^3 of the time across the window (the cubic Hermite step from 0
// to 1 with a flat start and end): the blend has neither a jump nor a kink,
// so that a turning point near midnight is neither lost nor listed twice,
// and it agrees with other predictors of the convention. It is continuous in
// its first derivative only: at the window's ends its curvature steps by
// 6/width^2 times the two tables' difference in height there. That is
// enough, as nothing reads the curvature in the window: its high and low
// waters are found by halving where the slope changes sign, and heights read
// the curve itself.
CurveValue TideCurve::blendedValue(double t, std::int64_t newYear) const {
    const int year = yearOf(newYear);
    const std::int64_t day = dayStartOf(static_cast<std::int64_t>(std::floor(t)));
    const CurveValue before = evaluate(yearlyDay(day, year - 1), t);
    const CurveValue after = evaluate(yearlyDay(day, year), t);
    constexpr double width = 2.0 * blendHalfWidth;
    const double x = (t - static_cast<double>(newYear - blendHalfWidth)) / width;
    const double weight = x * x * (3 - 2 * x);
    const double weightRate = 6 * x * (1 - x) / width;
    const double step = after.height - before.height;
    return {before.height + weight * step,
            before.slope + weight * (after.slope - before.slope) + weightRate * step, 0};
}

} // namespace tides
