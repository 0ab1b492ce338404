#include "moon_place.h"
#include "julian_day.h"
#include "lunar_series.h"

#include <cmath>

namespace sky {

MoonPlace moonPlace(double jdTt) {
    const double t = (jdTt - kJ2000) / kDaysPerJulianCentury;
    const LunarPosition ecliptic = lunarPosition(t);
    const Nutation n = nutation(t);

    const double lambda = (ecliptic.longitude + n.longitude) * kDegree;
    const double beta = ecliptic.latitude * kDegree;
    const double epsilon = n.obliquity * kDegree;
    const double x = std::cos(beta) * std::cos(lambda);
    const double y =
        std::cos(beta) * std::sin(lambda) * std::cos(epsilon) - std::sin(beta) * std::sin(epsilon);
    const double z =
        std::cos(beta) * std::sin(lambda) * std::sin(epsilon) + std::sin(beta) * std::cos(epsilon);

    double rightAscension = std::atan2(y, x) / kDegree;
    if (rightAscension < 0.0)
        rightAscension += 360.0;
    return {rightAscension, std::asin(z) / kDegree, ecliptic.distance, n};
}

} // namespace sky
