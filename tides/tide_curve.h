// The curve of a set of harmonic constants: each term's phase and amplitude
// through a UTC day under the station's nodal convention, the height and its
// first two derivatives at an instant, and, under the yearly convention, the
// blend from one year's table to the next around each new year.
//
// The equilibrium arguments V0 and the nodal corrections f and u are
// Schureman's (Manual of Harmonic Analysis and Prediction of Tides, U.S.
// Coast and Geodetic Survey Special Publication 98, 1958), as the tables of
// constituents.h give them.
#pragma once

#include "constituents.h"
#include "tides.h"
#include "utc_days.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tides {

struct Term {
    Constituent constituent;
    double amplitude; // metres
    double phase;     // degrees
    double omega;     // radians per second
};

// Phase angles and amplitudes of every term through one UTC day, with their
// rates of change through the day.
struct Day {
    std::int64_t start = 0;
    std::vector<double> theta;         // radians at `start`
    std::vector<double> rate;          // radians per second
    std::vector<double> amplitude;     // metres at `start`
    std::vector<double> amplitudeRate; // metres per second
};

// The curve above its datum, and its first two derivatives in time.
struct CurveValue {
    double height = 0, slope = 0, curvature = 0;
};

class TideCurve {
public:
    // Constants the engine has no model for are noted in unknown(); those
    // with no amplitude are left out, as they add nothing.
    TideCurve(const std::vector<Harmonic>& harmonics, double datumBelowMsl,
              NodalConvention convention);

    const std::vector<Term>& terms() const { return terms_; }
    double datumBelowMsl() const { return datumBelowMsl_; }
    NodalConvention convention() const { return convention_; }
    const std::vector<std::string>& unknown() const { return unknown_; }

    // The day from 00:00 UTC at `start`.
    Day dayAt(std::int64_t start) const;
    // The day from `start` on the curve of `year`'s table, which may be run
    // on past the year's ends (yearly convention).
    Day yearlyDay(std::int64_t start, int year) const;
    // The day's own curve at `t`, seconds since the epoch.
    CurveValue evaluate(const Day& d, double t) const;

    // Under the yearly convention the curve goes over from one year's table
    // to the next in the two hours around midnight UTC at the new year.
    static constexpr std::int64_t blendHalfWidth = 3600;
    // The new year whose blend window holds `t`, if one does.
    std::optional<std::int64_t> blendAt(double t) const;
    bool withinBlend(double t) const { return blendAt(t).has_value(); }
    // The blended curve's height and slope at `t` in the window of
    // `newYear` (its curvature is not given).
    CurveValue blendedValue(double t, std::int64_t newYear) const;

private:
    // Under the yearly convention: each term's phase angle at 00:00 UTC on
    // 1 January and its amplitude, both held for the year.
    struct Year {
        std::int64_t start = 0;
        std::vector<double> theta;     // radians at `start`
        std::vector<double> amplitude; // metres
    };
    const Year& yearAt(int year) const;
    Day continuousDay(std::int64_t start) const;

    std::vector<Term> terms_;
    double datumBelowMsl_ = 0;
    std::vector<std::string> unknown_;
    NodalConvention convention_ = NodalConvention::Yearly;
    // The years worked out so far; a year once made is never changed, so
    // that a reference to it stays good.
    mutable std::mutex yearsLock_;
    mutable std::map<int, Year> years_;
};

inline CurveValue TideCurve::evaluate(const Day& d, double t) const {
    const double dt = t - static_cast<double>(d.start);
    CurveValue v;
    for (std::size_t k = 0; k < terms_.size(); ++k) {
        const double w = d.rate[k];
        const double a = d.amplitude[k] + d.amplitudeRate[k] * dt;
        const double da = d.amplitudeRate[k];
        const double angle = d.theta[k] + w * dt;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        v.height += a * c;
        v.slope += da * c - a * w * s;
        v.curvature -= 2 * da * w * s + a * w * w * c;
    }
    v.height += datumBelowMsl_;
    return v;
}

inline std::optional<std::int64_t> TideCurve::blendAt(double t) const {
    if (convention_ != NodalConvention::Yearly) {
        return std::nullopt;
    }
    const int year = yearOf(static_cast<std::int64_t>(std::floor(t)));
    for (const int y : {year, year + 1}) {
        const auto newYear = static_cast<double>(secondsAt(y, 1));
        if (std::abs(t - newYear) < static_cast<double>(blendHalfWidth)) {
            return secondsAt(y, 1);
        }
    }
    return std::nullopt;
}

} // namespace tides
