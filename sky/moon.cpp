#include "moon.h"
#include "julian_day.h"
#include "moon_place.h"
#include "vector_state.h"

#include <cmath>
#include <utility>

namespace sky {
namespace {

// The Earth's equatorial radius in km and polar-to-equatorial axis ratio
// (IAU 1976, as Meeus uses them), and the moon's radius in Earth radii.
constexpr double kEarthRadius = 6378.14;
constexpr double kAxisRatio = 0.99664719;
constexpr double kMoonRadius = 0.272481;

// Refraction at the horizon: NAOJ's 35'08" (its glossary's 地平大気差, which
// its rise and set tables take) and the 34' of the other almanacs.
constexpr double kRefractionNaoj = (35.0 + 8.0 / 60.0) / 60.0;
constexpr double kRefraction = 34.0 / 60.0;

// A place at sea level: its geodetic latitude, and its distance from the
// Earth's axis and from the equator's plane in Earth radii.
struct Observer {
    double latitude;  // radians
    double longitude; // degrees, east positive
    double rhoCos;
    double rhoSin;
};

Observer observerAt(double latitude, double longitude) {
    const double phi = latitude * kDegree;
    const double u = std::atan(kAxisRatio * std::tan(phi));
    return {phi, longitude, std::cos(u), kAxisRatio * std::sin(u)};
}

// The moon's centre as seen from the place, without refraction.
struct LocalMoon {
    double altitude;     // degrees
    double hourAngle;    // degrees, (-180, 180], west of the meridian positive
    double semidiameter; // degrees
};

LocalMoon localMoon(const Observer& o, double jdUt) {
    const double year = 2000.0 + (jdUt - kJ2000) / 365.25;
    const MoonPlace place = moonPlace(jdUt + deltaT(year) / kSecondsPerDay);
    const double theta = apparentSiderealTime(jdUt, place.nutation) + o.longitude;
    const double hourAngle = (theta - place.rightAscension) * kDegree;
    const double delta = place.declination * kDegree;
    const double r = place.distance / kEarthRadius;

    // The moon from the place, in Earth radii, in a frame that turns with the
    // Earth: x towards the local meridian on the equator, y towards the east
    // point, z towards the north pole.
    const double x = r * std::cos(delta) * std::cos(hourAngle) - o.rhoCos;
    const double y = -r * std::cos(delta) * std::sin(hourAngle);
    const double z = r * std::sin(delta) - o.rhoSin;
    const double distance = std::hypot(x, y, z);
    const double up = x * std::cos(o.latitude) + z * std::sin(o.latitude);
    return {std::asin(up / distance) / kDegree, std::atan2(-y, x) / kDegree,
            std::asin(kMoonRadius / distance) / kDegree};
}

// How far the moon stands above the altitude of rise and set: positive
// while it is up.
double aboveHorizon(const LocalMoon& m, MoonHorizon horizon) {
    if (horizon == MoonHorizon::Centre)
        return m.altitude + kRefractionNaoj;
    return m.altitude + kRefraction + m.semidiameter;
}

// Solves f(t) = 0 near `t` (Julian days) by chords of the fixed slope
// `slope` (per day), an estimate from the hourly samples that is good to a
// few per cent: each step shrinks the error by as much. Empty when the steps
// do not settle within a tenth of a second, as near a grazing touch of the
// horizon where the slope is no guide.
template <typename F> std::optional<double> refine(F f, double t, double slope) {
    for (int pass = 0; pass < 8; ++pass) {
        const double step = f(t) / slope;
        t -= step;
        if (std::abs(step) * kSecondsPerDay < 0.1)
            return t;
    }
    return std::nullopt;
}

// Where the parabola through three samples one step apart, at x = -1, 0
// and 1, crosses zero within [-1, 1), and its slope there per step: up to
// two crossings, in order.
struct Crossing {
    double x;
    double slope;
};

int parabolaCrossings(double before, double middle, double after, Crossing (&out)[2]) {
    const double a = (before + after) / 2 - middle;
    const double b = (after - before) / 2;
    double roots[2];
    int count = 0;
    if (std::abs(a) < 1e-12) {
        if (b != 0.0)
            roots[count++] = -middle / b;
    } else {
        const double discriminant = b * b - 4 * a * middle;
        if (discriminant >= 0.0) {
            const double s = std::sqrt(discriminant);
            roots[count++] = (-b - s) / (2 * a);
            roots[count++] = (-b + s) / (2 * a);
            if (roots[0] > roots[1])
                std::swap(roots[0], roots[1]);
        }
    }
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const double slope = 2 * a * roots[i] + b;
        if (roots[i] >= -1.0 && roots[i] < 1.0 && slope != 0.0)
            out[found++] = {roots[i], slope};
    }
    return found;
}

constexpr int kHours = 24;

} // namespace

MoonDay moonDay(std::chrono::year_month_day date, std::chrono::seconds utcOffset, double latitude,
                double longitude, MoonHorizon horizon) {
    ClearUpperVectorState();
    const Observer observer = observerAt(latitude, longitude);
    const double start = julianDay(std::chrono::sys_days(date)) -
                         static_cast<double>(utcOffset.count()) / kSecondsPerDay;
    const double end = start + 1.0;
    const auto hour = [start](double h) { return start + h / kHours; };

    double above[kHours + 1];
    double hourAngle[kHours + 1];
    for (int k = 0; k <= kHours; ++k) {
        const LocalMoon m = localMoon(observer, hour(k));
        above[k] = aboveHorizon(m, horizon);
        hourAngle[k] = m.hourAngle;
    }

    MoonDay day;
    day.upAtStart = above[0] > 0.0;
    const auto heightAt = [&](double jd) { return aboveHorizon(localMoon(observer, jd), horizon); };
    // Rise and set: a parabola through each two hours' three samples, whose
    // roots catch a rise and a set that fall within the same two hours.
    for (int k = 1; k < kHours; k += 2) {
        Crossing crossings[2];
        const int count = parabolaCrossings(above[k - 1], above[k], above[k + 1], crossings);
        for (int i = 0; i < count; ++i) {
            std::optional<std::chrono::sys_seconds>& event =
                crossings[i].slope > 0.0 ? day.rise : day.set;
            if (event)
                continue;
            const std::optional<double> t =
                refine(heightAt, hour(k + crossings[i].x), crossings[i].slope * kHours);
            if (t && *t >= start && *t < end)
                event = instantAt(*t);
        }
    }

    // Transit: the hour angle passing zero from east to west. Across the
    // lower culmination it jumps from +180 to -180 instead.
    const auto hourAngleAt = [&](double jd) { return localMoon(observer, jd).hourAngle; };
    for (int k = 0; k < kHours && !day.transit; ++k) {
        const double step = hourAngle[k + 1] - hourAngle[k];
        if (hourAngle[k] >= 0.0 || hourAngle[k + 1] < 0.0 || step >= 180.0)
            continue;
        const std::optional<double> t =
            refine(hourAngleAt, hour(k - hourAngle[k] / step), step * kHours);
        if (t && *t >= start && *t < end)
            day.transit = instantAt(*t);
    }
    return day;
}

} // namespace sky
