// The constants of time and angle that the sun, the moon and the tides share,
// and the Julian day of an instant. Header only, on the standard library.
//
// A Julian day counts days from noon of 1 January 4713 BC (proleptic Julian
// calendar); JD 2440587.5 is 1970-01-01 00:00 UTC, the Unix epoch, and
// JD 2451545.0 is J2000.0, 2000-01-01 12:00 TT (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 7).
#pragma once

#include <chrono>
#include <cmath>
#include <numbers>

namespace sky {

inline constexpr double kDegree = std::numbers::pi / 180.0;           // radians
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi; // degrees
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kUnixEpochJulianDay = 2440587.5;
inline constexpr double kJ2000 = 2451545.0;

// The Julian day at 00:00 UTC of `day`: exact, as a day count and a half
// are.
inline double julianDay(std::chrono::sys_days day) {
    return kUnixEpochJulianDay + static_cast<double>(day.time_since_epoch().count());
}

inline double julianDay(std::chrono::sys_seconds t) {
    return kUnixEpochJulianDay + static_cast<double>(t.time_since_epoch().count()) / kSecondsPerDay;
}

// The instant of a Julian day, to the nearest second.
inline std::chrono::sys_seconds instantAt(double julianDay) {
    return std::chrono::sys_seconds(
        std::chrono::seconds(std::llround((julianDay - kUnixEpochJulianDay) * kSecondsPerDay)));
}

} // namespace sky
