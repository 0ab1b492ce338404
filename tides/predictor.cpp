#include "constituents.h"
#include "station_data.h"
#include "tides.h"
#include "vector_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tides {

namespace {

constexpr std::int64_t secondsPerDay = 86400;
// Spacing of the samples in which a high or low water is looked for: closer
// than any two turning points of a real tide curve, including the double
// high and low waters of shallow-water ports.
constexpr std::int64_t sampleStep = 600;
constexpr double degree = std::numbers::pi / 180.0;

// An angle in degrees brought into about -360..360 without a library call.
double nearestTurn(double degrees) {
    return degrees - 360.0 * static_cast<double>(static_cast<std::int64_t>(degrees / 360.0));
}

double julianDay(std::int64_t unixSeconds) {
    return 2440587.5 + static_cast<double>(unixSeconds) / secondsPerDay;
}

std::int64_t dayStartOf(std::int64_t t) {
    std::int64_t day = t / secondsPerDay;
    if (t % secondsPerDay < 0) {
        --day;
    }
    return day * secondsPerDay;
}

int yearOf(std::int64_t t) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds{t}})};
    return static_cast<int>(date.year());
}

std::int64_t secondsAt(int year, unsigned month) {
    using namespace std::chrono;
    const sys_days day{std::chrono::year{year} / std::chrono::month{month} / 1};
    return duration_cast<seconds>(day.time_since_epoch()).count();
}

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

// Under the yearly convention: each term's phase angle at 00:00 UTC on
// 1 January and its amplitude, both held for the year.
struct Year {
    std::int64_t start = 0;
    std::vector<double> theta;     // radians at `start`
    std::vector<double> amplitude; // metres
};

} // namespace

class Model {
public:
    std::vector<Term> terms;
    double datumBelowMsl = 0;
    std::vector<std::string> unknown;
    NodalConvention convention = NodalConvention::Yearly;
    bool subordinate = false;
    Offsets offsets;
    // A table's rule for what it lists: pairs of a high and a low water
    // less than this apart in height (metres) are left out; 0 keeps every
    // turning point.
    double smallestPair = 0;

    Model(const std::vector<Harmonic>& harmonics, double datum, NodalConvention nodal,
          double leastPair)
        : datumBelowMsl(datum), convention(nodal), smallestPair(leastPair) {
        for (const Harmonic& h : harmonics) {
            if (auto c = constituentNamed(h.name)) {
                // A constituent the data lists with no amplitude adds
                // nothing but work.
                if (h.amplitude == 0) {
                    continue;
                }
                terms.push_back({*c, h.amplitude, h.phase, speedOf(*c) * degree / 3600.0});
            } else {
                unknown.push_back(h.name);
            }
        }
    }

    // The years worked out so far; a year once made is never changed, so
    // that a reference to it stays good.
    mutable std::mutex yearsLock;
    mutable std::map<int, Year> years;

    const Year& yearAt(int year) const {
        const std::lock_guard<std::mutex> lock(yearsLock);
        auto found = years.find(year);
        if (found != years.end()) {
            return found->second;
        }
        Year y;
        y.start = secondsAt(year, 1);
        const Astronomy january = astronomyAt(julianDay(y.start));
        const NodalFamilies july = nodalFamiliesAt(astronomyAt(julianDay(secondsAt(year, 7))));
        for (const Term& t : terms) {
            const NodalCorrection n = nodalOf(t.constituent, july);
            const double angle = argumentOf(t.constituent, january) + n.u - t.phase;
            y.theta.push_back(nearestTurn(angle) * degree);
            y.amplitude.push_back(n.f * t.amplitude);
        }
        return years.emplace(year, std::move(y)).first->second;
    }

    // The day from `start` on the curve of `year`'s table, which may be run
    // on past the year's ends.
    Day yearlyDay(std::int64_t start, int year) const {
        const Year& y = yearAt(year);
        const double elapsed = static_cast<double>(start - y.start);
        Day d;
        d.start = start;
        d.amplitude = y.amplitude;
        d.amplitudeRate.assign(terms.size(), 0.0);
        for (std::size_t k = 0; k < terms.size(); ++k) {
            const double turns = terms[k].omega * elapsed / (2 * std::numbers::pi);
            d.theta.push_back(y.theta[k] + (turns - std::floor(turns)) * 2 * std::numbers::pi);
            d.rate.push_back(terms[k].omega);
        }
        return d;
    }

    // The equilibrium arguments at 00:00, and the nodal corrections at 00:00
    // and at the next 00:00 with straight lines between, so that the curve
    // runs on without a step from one day into the next.
    Day continuousDay(std::int64_t start) const {
        const Astronomy a0 = astronomyAt(julianDay(start));
        const NodalFamilies nodal0 = nodalFamiliesAt(a0);
        const NodalFamilies nodal1 = nodalFamiliesAt(astronomyAt(julianDay(start + secondsPerDay)));
        Day d;
        d.start = start;
        for (const Term& t : terms) {
            const NodalCorrection n0 = nodalOf(t.constituent, nodal0);
            const NodalCorrection n1 = nodalOf(t.constituent, nodal1);
            const double angle = argumentOf(t.constituent, a0) + n0.u - t.phase;
            d.theta.push_back(nearestTurn(angle) * degree);
            d.rate.push_back(t.omega + nearestTurn(n1.u - n0.u) * degree / secondsPerDay);
            d.amplitude.push_back(n0.f * t.amplitude);
            d.amplitudeRate.push_back((n1.f - n0.f) * t.amplitude / secondsPerDay);
        }
        return d;
    }

    Day dayAt(std::int64_t start) const {
        return convention == NodalConvention::Yearly ? yearlyDay(start, yearOf(start))
                                                     : continuousDay(start);
    }

    // The reference curve above its datum, and its first two derivatives.
    struct Value {
        double height = 0, slope = 0, curvature = 0;
    };
    Value evaluate(const Day& d, double t) const {
        const double dt = t - static_cast<double>(d.start);
        Value v;
        for (std::size_t k = 0; k < terms.size(); ++k) {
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
        v.height += datumBelowMsl;
        return v;
    }

    // A bracket [a, b] of two samples between which the slope changes sign,
    // with the slope and its rate of change at each end.
    struct Bracket {
        double a, slopeA, curvatureA;
        double b, slopeB, curvatureB;
    };

    // The turning point in a bracket. The slope between the samples is
    // close to the cubic that matches both ends' slopes and curvatures (its
    // error is of the order of the step to the fourth power, well under a
    // second); its root is found by safeguarded Newton steps, and one exact
    // evaluation there gives the height and a last correction of the time.
    Extreme refine(const Day& d, const Bracket& br) const {
        const double length = br.b - br.a;
        const double m0 = br.curvatureA * length;
        const double m1 = br.curvatureB * length;
        auto cubic = [&](double u, double& derivative) {
            const double u2 = u * u;
            const double u3 = u2 * u;
            derivative = (6 * u2 - 6 * u) * br.slopeA + (3 * u2 - 4 * u + 1) * m0 +
                         (6 * u - 6 * u2) * br.slopeB + (3 * u2 - 2 * u) * m1;
            return (2 * u3 - 3 * u2 + 1) * br.slopeA + (u3 - 2 * u2 + u) * m0 +
                   (3 * u2 - 2 * u3) * br.slopeB + (u3 - u2) * m1;
        };
        double lo = 0, hi = 1;
        double u = br.slopeA / (br.slopeA - br.slopeB);
        for (int i = 0; i < 40; ++i) {
            double derivative = 0;
            const double g = cubic(u, derivative);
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
        const Value v = evaluate(d, x);
        if (v.curvature != 0) {
            const double corrected = x - v.slope / v.curvature;
            if (corrected >= br.a && corrected <= br.b) {
                x = corrected;
            }
        }
        const auto second = static_cast<std::int64_t>(std::llround(x));
        return {Instant{std::chrono::seconds{second}}, br.slopeA > 0, v.height};
    }

    // Under the yearly convention the curve goes over from one year's table
    // to the next in the two hours around midnight UTC at the new year,
    // weighted by a smooth step, so that it has neither a jump nor a kink
    // there: a turning point near midnight is then neither lost nor listed
    // twice, and the curve agrees with other predictors of the convention.
    static constexpr std::int64_t blendHalfWidth = 3600;

    // The new year whose blend window holds `t`, if one does.
    std::optional<std::int64_t> blendAt(double t) const {
        if (convention != NodalConvention::Yearly) {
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
    bool withinBlend(double t) const { return blendAt(t).has_value(); }

    // The blended curve's height and slope at `t` in the window of `newYear`.
    Value blendedValue(double t, std::int64_t newYear) const {
        const int year = yearOf(newYear);
        const std::int64_t day = dayStartOf(static_cast<std::int64_t>(std::floor(t)));
        const Value before = evaluate(yearlyDay(day, year - 1), t);
        const Value after = evaluate(yearlyDay(day, year), t);
        constexpr double width = 2.0 * blendHalfWidth;
        const double x = (t - static_cast<double>(newYear - blendHalfWidth)) / width;
        const double weight = x * x * (3 - 2 * x);
        const double weightRate = 6 * x * (1 - x) / width;
        const double step = after.height - before.height;
        return {before.height + weight * step,
                before.slope + weight * (after.slope - before.slope) + weightRate * step, 0};
    }

    // The turning points in [from, to) of the blended curve around
    // `newYear`: its slope every minute, a change of sign narrowed down by
    // halving to a fraction of a second.
    std::vector<Extreme> blendedExtremes(std::int64_t newYear, std::int64_t from,
                                         std::int64_t to) const {
        constexpr std::int64_t step = 60;
        std::vector<Extreme> found;
        double a = static_cast<double>(newYear - blendHalfWidth);
        double slopeA = blendedValue(a, newYear).slope;
        for (std::int64_t t = newYear - blendHalfWidth + step; t <= newYear + blendHalfWidth;
             t += step) {
            const auto b = static_cast<double>(t);
            const double slopeB = blendedValue(b, newYear).slope;
            if ((slopeA > 0 && slopeB <= 0) || (slopeA < 0 && slopeB >= 0)) {
                double lo = a, hi = b;
                while (hi - lo > 0.05) {
                    const double mid = (lo + hi) / 2;
                    ((blendedValue(mid, newYear).slope > 0) == (slopeA > 0) ? lo : hi) = mid;
                }
                const double x = (lo + hi) / 2;
                const std::int64_t second = std::llround(x);
                if (second >= from && second < to) {
                    found.push_back({Instant{std::chrono::seconds{second}}, slopeA > 0,
                                     blendedValue(x, newYear).height});
                }
            }
            a = b;
            slopeA = slopeB;
        }
        return found;
    }

    // A high and a low water within a bracket whose ends' slopes have the
    // same sign: where the cubic through the ends' slopes and their rates
    // of change turns, the curve's own slope is looked at; of the other
    // sign, it splits the bracket into two that each hold one.
    std::optional<std::pair<Extreme, Extreme>> hiddenPair(const Day& d, const Bracket& br) const {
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
            const Value v = evaluate(d, x);
            if (v.slope != 0 && (v.slope > 0) != (br.slopeA > 0)) {
                return std::pair{
                    refine(d, {br.a, br.slopeA, br.curvatureA, x, v.slope, v.curvature}),
                    refine(d, {x, v.slope, v.curvature, br.b, br.slopeB, br.curvatureB})};
            }
        }
        return std::nullopt;
    }

    // The turning points in [from, to). Under the yearly convention the
    // hours around each new year, where the curve goes over from one year's
    // table to the next, are searched on the blended curve; the rest on
    // each day's own.
    std::vector<Extreme> referenceExtremes(std::int64_t from, std::int64_t to) const {
        std::vector<Extreme> found;
        if (terms.empty() || to <= from) {
            return found;
        }
        const std::vector<Extreme> days = scanExtremes(from, to);
        if (convention != NodalConvention::Yearly) {
            return days;
        }
        for (int year = yearOf(from - blendHalfWidth) + 1; secondsAt(year, 1) - blendHalfWidth < to;
             ++year) {
            const std::vector<Extreme> blended = blendedExtremes(secondsAt(year, 1), from, to);
            found.insert(found.end(), blended.begin(), blended.end());
        }
        found.insert(found.end(), days.begin(), days.end());
        std::sort(found.begin(), found.end(),
                  [](const Extreme& a, const Extreme& b) { return a.time < b.time; });
        return found;
    }

    // The turning points in [from, to) of each day's own curve.
    std::vector<Extreme> scanExtremes(std::int64_t from, std::int64_t to) const {
        std::vector<Extreme> found;
        const std::size_t n = terms.size();
        if (n == 0 || to <= from) {
            return found;
        }
        // The slope as a sum of rotating phasors: one complex multiplication
        // per term and sample instead of a sine. The sums run in four lanes
        // over blocks of four terms (the last block padded with silent
        // terms), so that they do not wait on one another. The slope's own
        // rate of change is worked out only where the slope changes sign.
        const std::size_t padded = (n + 3) / 4 * 4;
        std::vector<double> re(padded), im(padded), stepRe(padded, 1.0), stepIm(padded),
            rate(padded), baseRe(n), baseIm(n);
        for (std::size_t k = 0; k < n; ++k) {
            baseRe[k] = std::cos(terms[k].omega * sampleStep);
            baseIm[k] = std::sin(terms[k].omega * sampleStep);
        }
        bool first = true;
        double previousSlope = 0;
        double previousTime = 0;
        const std::int64_t end = to + sampleStep;
        for (std::int64_t start = dayStartOf(from - sampleStep); start < end;
             start += secondsPerDay) {
            const Day d = dayAt(start);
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
                if (!first && (turns || slight) && !withinBlend((previousTime + time) / 2)) {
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
                        keep(refine(d, bracket));
                    } else if (const auto pair = hiddenPair(d, bracket)) {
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

    // The turning points, without the pairs the table leaves out: the
    // closest pair first, so that what remains does not depend on where the
    // range begins; the neighbours a day beyond the range take part.
    std::vector<Extreme> listedExtremes(std::int64_t from, std::int64_t to) const {
        if (smallestPair <= 0) {
            return referenceExtremes(from, to);
        }
        std::vector<Extreme> found = referenceExtremes(from - secondsPerDay, to + secondsPerDay);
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

    std::vector<Extreme> extremes(std::int64_t from, std::int64_t to) const {
        if (!subordinate) {
            return listedExtremes(from, to);
        }
        const std::int64_t early = std::min(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::int64_t late = std::max(offsets.highMinutes, offsets.lowMinutes) * 60;
        std::vector<Extreme> found;
        for (Extreme e : referenceExtremes(from - late, to - early)) {
            const int minutes = e.high ? offsets.highMinutes : offsets.lowMinutes;
            const double h = e.high ? offsets.highHeight : offsets.lowHeight;
            e.time += std::chrono::minutes{minutes};
            e.height = offsets.ratio ? e.height * h : e.height + h;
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
        const std::size_t n = terms.size();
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
            double height = datumBelowMsl;
            if (!day || day->start != start) {
                // Each day starts again from its own arguments, so that
                // the rounding of the turns does not add up over a long run.
                day = dayAt(start);
                // The new year this day begins or ends, whose blend window
                // reaches into it.
                dayNewYear = blendAt(static_cast<double>(start));
                if (!dayNewYear) {
                    dayNewYear = blendAt(static_cast<double>(start + secondsPerDay) - 1);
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
            if (dayNewYear && std::abs(t - static_cast<double>(*dayNewYear)) < blendHalfWidth) {
                height = blendedValue(t, *dayNewYear).height;
            }
            previous = t;
            heights.push_back(height);
        }
        return heights;
    }

    // A subordinate station's curve is its reference station's curve, its
    // time stretched so that each reference high and low water falls at the
    // corrected time, and its height corrected by a ratio or a difference
    // that goes over linearly from the high water's to the low water's.
    std::vector<double> subordinateHeights(const std::vector<Instant>& times) const {
        const auto [first, last] = std::minmax_element(times.begin(), times.end());
        const std::int64_t early = std::min(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::int64_t late = std::max(offsets.highMinutes, offsets.lowMinutes) * 60;
        const std::vector<Extreme> reference =
            referenceExtremes(first->time_since_epoch().count() - late - secondsPerDay,
                              last->time_since_epoch().count() - early + secondsPerDay + 1);
        // Reference and corrected times of the turning points, and their
        // height corrections; a turning point whose corrected time is not
        // after the one before (offsets larger than the interval) is passed
        // over.
        std::vector<double> from, to, correction;
        for (const Extreme& e : reference) {
            const double at = static_cast<double>(e.time.time_since_epoch().count());
            const double moved = at + 60.0 * (e.high ? offsets.highMinutes : offsets.lowMinutes);
            if (!to.empty() && moved <= to.back()) {
                continue;
            }
            from.push_back(at);
            to.push_back(moved);
            correction.push_back(e.high ? offsets.highHeight : offsets.lowHeight);
        }
        std::vector<double> at(times.size());
        std::vector<double> share(times.size());
        std::vector<std::size_t> segment(times.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            const double t = static_cast<double>(times[i].time_since_epoch().count());
            const auto after = std::upper_bound(to.begin(), to.end(), t);
            if (after == to.begin() || after == to.end()) {
                throw std::runtime_error("no high and low waters around the time");
            }
            const std::size_t k = static_cast<std::size_t>(after - to.begin()) - 1;
            share[i] = (t - to[k]) / (to[k + 1] - to[k]);
            at[i] = from[k] + share[i] * (from[k + 1] - from[k]);
            segment[i] = k;
        }
        std::vector<double> heights = referenceHeights(at);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const std::size_t k = segment[i];
            const double c = correction[k] + share[i] * (correction[k + 1] - correction[k]);
            heights[i] = offsets.ratio ? heights[i] * c : heights[i] + c;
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
    return model_->unknown;
}

} // namespace tides
