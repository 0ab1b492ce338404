#include "earth.h"
#include "julian_day.h"

#include <cmath>

namespace sky {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;

double reduced(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

} // namespace

double deltaT(double year) {
    if (year >= 1961.0 && year < 1986.0) {
        const double t = year - 1975.0;
        return 45.45 + t * (1.067 - t * (1.0 / 260 + t / 718));
    }
    if (year >= 1986.0 && year < 2005.0) {
        const double t = year - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (year >= 2005.0 && year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (year - 1820.0) / 100.0;
    const double parabola = -20.0 + 32.0 * u * u;
    if (year >= 2050.0 && year < 2150.0)
        return parabola - 0.5628 * (2150.0 - year);
    return parabola;
}

Nutation nutation(double t) {
    const double node = (125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000))) * kDegree;
    const double sun = (280.4665 + 36000.7698 * t) * kDegree;
    const double moon = (218.3165 + 481267.8813 * t) * kDegree;
    const double inLongitude = -17.20 * std::sin(node) - 1.32 * std::sin(2 * sun) -
                               0.23 * std::sin(2 * moon) + 0.21 * std::sin(2 * node);
    const double inObliquity = 9.20 * std::cos(node) + 0.57 * std::cos(2 * sun) +
                               0.10 * std::cos(2 * moon) - 0.09 * std::cos(2 * node);
    const double meanObliquity = 84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813));
    return {inLongitude * kArcsecond, (meanObliquity + inObliquity) * kArcsecond};
}

double apparentSiderealTime(double jdUt, const Nutation& n) {
    const double days = jdUt - kJ2000;
    const double t = days / kDaysPerJulianCentury;
    const double mean =
        280.46061837 + 360.98564736629 * days + t * t * (0.000387933 - t / 38710000);
    return reduced(mean + n.longitude * std::cos(n.obliquity * kDegree));
}

} // namespace sky
