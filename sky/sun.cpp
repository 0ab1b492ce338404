#include "sun.h"
#include "julian_day.h"
#include "vector_state.h"

#include <chrono>
#include <cmath>

namespace sky {
namespace {

// Altitudes of the sun's centre at the two events: sunrise and sunset allow
// 34' of refraction and 16' of semidiameter; civil twilight ends at -6°.
constexpr double kSunriseAltitude = -0.833;
constexpr double kCivilAltitude = -6.0;

struct SolarPosition {
    double declination;    // degrees
    double equationOfTime; // minutes, apparent minus mean solar time
};

SolarPosition solarPosition(double julianDay) {
    const double t = (julianDay - kJ2000) / kDaysPerJulianCentury;
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = meanAnomaly * kDegree;
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double node = (125.04 - 1934.136 * t) * kDegree;
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node);
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = (meanObliquity + 0.00256 * std::cos(node)) * kDegree;

    const double declination =
        std::asin(std::sin(obliquity) * std::sin(apparentLongitude * kDegree)) / kDegree;
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = meanLongitude * kDegree;
    const double e = eccentricity;
    const double eot = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                       4 * e * y * std::sin(m) * std::cos(2 * l0) - 0.5 * y * y * std::sin(4 * l0) -
                       1.25 * e * e * std::sin(2 * m);
    return {declination, 4.0 * eot / kDegree};
}

// Minutes after 00:00 UTC of the transit, for the sun's position at `jd`.
double transitMinutes(double longitude, const SolarPosition& sun) {
    return 720.0 - 4.0 * longitude - sun.equationOfTime;
}

// Cosine of the hour angle at which the sun's centre stands at `altitude`;
// outside [-1, 1] when it never does.
double hourAngleCosine(double latitude, double declination, double altitude) {
    const double phi = latitude * kDegree;
    const double delta = declination * kDegree;
    return (std::sin(altitude * kDegree) - std::sin(phi) * std::sin(delta)) /
           (std::cos(phi) * std::cos(delta));
}

std::int64_t toInstant(double midnight, double minutes) {
    const double seconds = (midnight - kUnixEpochJulianDay) * kSecondsPerDay + minutes * 60.0;
    return static_cast<std::int64_t>(std::llround(seconds));
}

// The path that a cosine of the hour angle stands for.
SunPath pathOf(double hourAngleCosine) {
    if (hourAngleCosine > 1.0)
        return SunPath::AlwaysBelow;
    if (hourAngleCosine < -1.0)
        return SunPath::AlwaysAbove;
    return SunPath::Crosses;
}

// One crossing of `altitude`, morning (side -1) or evening (side +1), refined
// by evaluating the sun at the previous estimate until it settles. Near the
// first or last day of a polar day or night the crossing can vanish when the
// sun is evaluated at the event itself: the path then says which way.
SunPath crossing(double midnight, double latitude, double longitude, double altitude, int side,
                 double& minutes) {
    for (int pass = 0; pass < 4; ++pass) {
        const SolarPosition sun = solarPosition(midnight + minutes / 1440.0);
        const double c = hourAngleCosine(latitude, sun.declination, altitude);
        if (pathOf(c) != SunPath::Crosses)
            return pathOf(c);
        minutes = transitMinutes(longitude, sun) + side * 4.0 * std::acos(c) / kDegree;
    }
    return SunPath::Crosses;
}

SunCrossing crossings(double midnight, double noonMinutes, double noonDeclination, double latitude,
                      double longitude, double altitude) {
    const double c = hourAngleCosine(latitude, noonDeclination, altitude);
    SunCrossing result;
    result.path = pathOf(c);
    if (result.path != SunPath::Crosses)
        return result;
    const double halfDay = 4.0 * std::acos(c) / kDegree;
    double rise = noonMinutes - halfDay;
    double set = noonMinutes + halfDay;
    result.path = crossing(midnight, latitude, longitude, altitude, -1, rise);
    if (result.path == SunPath::Crosses)
        result.path = crossing(midnight, latitude, longitude, altitude, +1, set);
    if (result.path == SunPath::Crosses) {
        result.rise = toInstant(midnight, rise);
        result.set = toInstant(midnight, set);
    }
    return result;
}

} // namespace

SunDay sunDay(int year, int month, int day, double latitude, double longitude) {
    ClearUpperVectorState();
    const double midnight = julianDay(std::chrono::sys_days(
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
        std::chrono::day{static_cast<unsigned>(day)}));
    double noon = transitMinutes(longitude, solarPosition(midnight + 0.5 - longitude / 360.0));
    const SolarPosition atNoon = solarPosition(midnight + noon / 1440.0);
    noon = transitMinutes(longitude, atNoon);

    SunDay result;
    result.noon = toInstant(midnight, noon);
    result.daylight =
        crossings(midnight, noon, atNoon.declination, latitude, longitude, kSunriseAltitude);
    result.civil =
        crossings(midnight, noon, atNoon.declination, latitude, longitude, kCivilAltitude);
    return result;
}

} // namespace sky
