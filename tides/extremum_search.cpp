#include "extremum_search.h"
#include "utc_days.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace tides {

namespace {

// Spacing of the samples in which a high or low water is looked for: closer
// than any two turning points of a real tide curve, including the double
// high and low waters of shallow-water ports.
constexpr std::int64_t sampleStep = 600;

// A bracket [a, b] of two samples between which the slope changes sign,
// with the slope and its rate of change at each end.
struct Bracket {
    double a, slopeA, curvatureA;
    double b, slopeB, curvatureB;
};

// The slope across a bracket as the cubic Hermite interpolant of its ends'
// values and derivatives (the slopes and curvatures), in u from 0 at `a` to
// 1 at `b`: the basis polynomials h00 = 2u^3 - 3u^2 + 1, h10 = u^3 - 2u^2 + u,
// h01 = 3u^2 - 2u^3, h11 = u^3 - u^2, the derivatives scaled by the
// bracket's length. Its error is at most h^4/384 times the largest fourth
// derivative for a step h (the error of cubic Hermite interpolation; de Boor,
// A Practical Guide to Splines, 1978): well under a second for ten-minute
// steps of a tide. `derivative` is its rate in u.
struct HermiteSlope {
    double slopeA, m0, slopeB, m1;

    HermiteSlope(const Bracket& br, double length)
        : slopeA(br.slopeA), m0(br.curvatureA * length), slopeB(br.slopeB),
          m1(br.curvatureB * length) {}

    double at(double u, double& derivative) const {
        const double u2 = u * u;
        const double u3 = u2 * u;
        derivative = (6 * u2 - 6 * u) * slopeA + (3 * u2 - 4 * u + 1) * m0 +
                     (6 * u - 6 * u2) * slopeB + (3 * u2 - 2 * u) * m1;
        return (2 * u3 - 3 * u2 + 1) * slopeA + (u3 - 2 * u2 + u) * m0 +
               (3 * u2 - 2 * u3) * slopeB + (u3 - u2) * m1;
    }
};

// The turning point in a bracket: the root of the Hermite slope found by
// Newton steps safeguarded by bisection (Numerical Recipes, 3rd ed., 9.4,
// rtsafe), started from the chord's root, then one exact evaluation there
// that gives the height and a last Newton correction of the time.
Extreme refine(const TideCurve& curve, const Day& d, const Bracket& br) {
    const double length = br.b - br.a;
    const HermiteSlope cubic(br, length);
    double lo = 0, hi = 1;
    double u = br.slopeA / (br.slopeA - br.slopeB);
    for (int i = 0; i < 40; ++i) {
        double derivative = 0;
        const double g = cubic.at(u, derivative);
        if ((g > 0) == (br.slopeA > 0)) {
            lo = u;
        } else {
            hi = u;
        }
        double next = derivative != 0 ? u - g / derivative : (lo + hi) / 2;
        if (!(next > lo && next < hi)) {
            next = (lo + hi) / 2;
        }
        const bool done = std::abs(next - u) * length < 0.01;
        u = next;
        if (done) {
            break;
        }
    }
    double x = br.a + u * length;
    const CurveValue v = curve.evaluate(d, x);
    if (v.curvature != 0) {
        const double corrected = x - v.slope / v.curvature;
        if (corrected >= br.a && corrected <= br.b) {
            x = corrected;
        }
    }
    const auto second = static_cast<std::int64_t>(std::llround(x));
    return {Instant{std::chrono::seconds{second}}, br.slopeA > 0, v.height};
}

// A high and a low water within a bracket whose ends' slopes have the same
// sign: where the Hermite slope turns (a root of its derivative, a
// quadratic), the curve's own slope is looked at; of the other sign, it
// splits the bracket into two that each hold one.
std::optional<std::pair<Extreme, Extreme>> hiddenPair(const TideCurve& curve, const Day& d,
                                                      const Bracket& br) {
    const double length = br.b - br.a;
    const double m0 = br.curvatureA * length;
    const double m1 = br.curvatureB * length;
    // The cubic's derivative in u, a quadratic: qa u^2 + qb u + qc.
    const double qa = 6 * br.slopeA + 3 * m0 - 6 * br.slopeB + 3 * m1;
    const double qb = -6 * br.slopeA - 4 * m0 + 6 * br.slopeB - 2 * m1;
    const double qc = m0;
    std::vector<double> turns;
    if (qa == 0) {
        if (qb != 0) {
            turns.push_back(-qc / qb);
        }
    } else if (const double disc = qb * qb - 4 * qa * qc; disc >= 0) {
        turns.push_back((-qb - std::sqrt(disc)) / (2 * qa));
        turns.push_back((-qb + std::sqrt(disc)) / (2 * qa));
    }
    for (const double u : turns) {
        if (!(u > 0 && u < 1)) {
            continue;
        }
        const double x = br.a + u * length;
        const CurveValue v = curve.evaluate(d, x);
        if (v.slope != 0 && (v.slope > 0) != (br.slopeA > 0)) {
            return std::pair{
                refine(curve, d, {br.a, br.slopeA, br.curvatureA, x, v.slope, v.curvature}),
                refine(curve, d, {x, v.slope, v.curvature, br.b, br.slopeB, br.curvatureB})};
        }
    }
    return std::nullopt;
}

// The turning points in [from, to) of the blended curve around `newYear`:
// its slope every minute, a change of sign narrowed down by bisection to a
// twentieth of a second. The blend's curvature is not continuous, and not
// needed: bisection reads the slope's sign only.
std::vector<Extreme> blendedExtremes(const TideCurve& curve, std::int64_t newYear,
                                     std::int64_t from, std::int64_t to) {
    constexpr std::int64_t step = 60;
    constexpr std::int64_t halfWidth = TideCurve::blendHalfWidth;
    std::vector<Extreme> found;
    double a = static_cast<double>(newYear - halfWidth);
    double slopeA = curve.blendedValue(a, newYear).slope;
    for (std::int64_t t = newYear - halfWidth + step; t <= newYear + halfWidth; t += step) {
        const auto b = static_cast<double>(t);
        const double slopeB = curve.blendedValue(b, newYear).slope;
        if ((slopeA > 0 && slopeB <= 0) || (slopeA < 0 && slopeB >= 0)) {
            double lo = a, hi = b;
            while (hi - lo > 0.05) {
                const double mid = (lo + hi) / 2;
                ((curve.blendedValue(mid, newYear).slope > 0) == (slopeA > 0) ? lo : hi) = mid;
            }
            const double x = (lo + hi) / 2;
            const std::int64_t second = std::llround(x);
            if (second >= from && second < to) {
                found.push_back({Instant{std::chrono::seconds{second}}, slopeA > 0,
                                 curve.blendedValue(x, newYear).height});
            }
        }
        a = b;
        slopeA = slopeB;
    }
    return found;
}

// The turning points in [from, to) of each day's own curve.
std::vector<Extreme> scanExtremes(const TideCurve& curve, std::int64_t from, std::int64_t to) {
    std::vector<Extreme> found;
    const std::vector<Term>& terms = curve.terms();
    const std::size_t n = terms.size();
    if (n == 0 || to <= from) {
        return found;
    }
    // The slope as a sum of rotating phasors: one complex multiplication
    // per term and sample instead of a sine. The sums run in four lanes
    // over blocks of four terms (the last block padded with silent terms),
    // so that they do not wait on one another. The slope's own rate of
    // change is worked out only where the slope changes sign.
    const std::size_t padded = (n + 3) / 4 * 4;
    std::vector<double> re(padded), im(padded), stepRe(padded, 1.0), stepIm(padded), rate(padded),
        baseRe(n), baseIm(n);
    for (std::size_t k = 0; k < n; ++k) {
        baseRe[k] = std::cos(terms[k].omega * sampleStep);
        baseIm[k] = std::sin(terms[k].omega * sampleStep);
    }
    bool first = true;
    double previousSlope = 0;
    double previousTime = 0;
    const std::int64_t end = to + sampleStep;
    for (std::int64_t start = dayStartOf(from - sampleStep); start < end; start += secondsPerDay) {
        const Day d = curve.dayAt(start);
        // The most the slope can change in a step.
        double slopeLimit = 0;
        for (std::size_t k = 0; k < n; ++k) {
            slopeLimit += d.rate[k] * d.rate[k] * std::abs(d.amplitude[k]) * sampleStep;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const double scale = d.rate[k] * d.amplitude[k];
            re[k] = scale * std::cos(d.theta[k]);
            im[k] = scale * std::sin(d.theta[k]);
            // The day's rate differs from the constituent's speed by the
            // drift of u, a few millionths of a radian per step: the
            // first-order rotation by it is exact to 1e-12.
            const double drift = (d.rate[k] - terms[k].omega) * sampleStep;
            stepRe[k] = baseRe[k] - drift * baseIm[k];
            stepIm[k] = baseIm[k] + drift * baseRe[k];
            rate[k] = d.rate[k];
        }
        for (std::int64_t t = start; t < start + secondsPerDay && t <= end; t += sampleStep) {
            double slopes[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < padded; k += 4) {
                slopes[0] -= im[k];
                slopes[1] -= im[k + 1];
                slopes[2] -= im[k + 2];
                slopes[3] -= im[k + 3];
            }
            const double slope = (slopes[0] + slopes[1]) + (slopes[2] + slopes[3]);
            const double time = static_cast<double>(t);
            const bool turns =
                (previousSlope > 0 && slope <= 0) || (previousSlope < 0 && slope >= 0);
            // Slopes this small at both ends may hide a high and a low
            // water within the step (a stand with a ripple on it).
            const bool slight =
                std::abs(previousSlope) < slopeLimit && std::abs(slope) < slopeLimit;
            if (!first && (turns || slight) && !curve.withinBlend((previousTime + time) / 2)) {
                // The rate of change of the slope, wanted only here: at
                // this sample, and at the one before with the phasors
                // turned back by a step.
                double curvature = 0;
                double previousCurvature = 0;
                for (std::size_t k = 0; k < n; ++k) {
                    curvature -= rate[k] * re[k];
                    previousCurvature -= rate[k] * (re[k] * stepRe[k] + im[k] * stepIm[k]);
                }
                const Bracket bracket{previousTime, previousSlope, previousCurvature,
                                      time,         slope,         curvature};
                const auto keep = [&](const Extreme& e) {
                    const auto at = e.time.time_since_epoch().count();
                    if (at >= from && at < to) {
                        found.push_back(e);
                    }
                };
                if (turns) {
                    keep(refine(curve, d, bracket));
                } else if (const auto pair = hiddenPair(curve, d, bracket)) {
                    keep(pair->first);
                    keep(pair->second);
                }
            }
            for (std::size_t k = 0; k < padded; ++k) {
                const double r = re[k] * stepRe[k] - im[k] * stepIm[k];
                im[k] = re[k] * stepIm[k] + im[k] * stepRe[k];
                re[k] = r;
            }
            first = false;
            previousSlope = slope;
            previousTime = time;
        }
    }
    return found;
}

} // namespace

// Under the yearly convention the hours around each new year, where the
// curve goes over from one year's table to the next, are searched on the
// blended curve; the rest on each day's own.
std::vector<Extreme> turningPoints(const TideCurve& curve, std::int64_t from, std::int64_t to) {
    std::vector<Extreme> found;
    if (curve.terms().empty() || to <= from) {
        return found;
    }
    const std::vector<Extreme> days = scanExtremes(curve, from, to);
    if (curve.convention() != NodalConvention::Yearly) {
        return days;
    }
    constexpr std::int64_t halfWidth = TideCurve::blendHalfWidth;
    for (int year = yearOf(from - halfWidth) + 1; secondsAt(year, 1) - halfWidth < to; ++year) {
        const std::vector<Extreme> blended = blendedExtremes(curve, secondsAt(year, 1), from, to);
        found.insert(found.end(), blended.begin(), blended.end());
    }
    found.insert(found.end(), days.begin(), days.end());
    std::sort(found.begin(), found.end(),
              [](const Extreme& a, const Extreme& b) { return a.time < b.time; });
    return found;
}

std::vector<Extreme> listedTurningPoints(const TideCurve& curve, std::int64_t from, std::int64_t to,
                                         double smallestPair) {
    if (smallestPair <= 0) {
        return turningPoints(curve, from, to);
    }
    std::vector<Extreme> found = turningPoints(curve, from - secondsPerDay, to + secondsPerDay);
    while (found.size() >= 2) {
        std::size_t closest = 0;
        double least = smallestPair;
        for (std::size_t i = 0; i + 1 < found.size(); ++i) {
            const double range = std::abs(found[i].height - found[i + 1].height);
            if (range < least) {
                least = range;
                closest = i;
            }
        }
        if (least >= smallestPair) {
            break;
        }
        const auto at = found.begin() + static_cast<std::ptrdiff_t>(closest);
        found.erase(at, at + 2);
    }
    std::erase_if(found, [&](const Extreme& e) {
        const auto t = e.time.time_since_epoch().count();
        return t < from || t >= to;
    });
    return found;
}

} // namespace tides
