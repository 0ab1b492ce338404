// Civil time to Julian days on the clock, universal and dynamical scales.
#include <cstdint>

#include "ephemeris.h"
#include "units.h"

namespace {

// Julian day of the epoch J2000.0, 2000-01-01 12:00.
constexpr long double kJ2000 = 2451545.0L;
// Julian day at which the day count n + d of JulianDay is zero: 1 March of
// year 0 counts 31 (n = 30, d = 1) and begins at JD 1721119.5.
constexpr long double kDayCountOrigin = 1721088.5L;

constexpr long double kPerHour = 1.0L / 24;
constexpr long double kPerMinute = 1.0L / 1440;
constexpr long double kPerSecond = 1.0L / 86400;
constexpr long double kPerCentury = 1.0L / 36525;

// Delta T = (72.318 T + 24.349) + (29.95 T) T seconds, constants as doubles.
// Kept on purpose beside sky/'s Espenak-Meeus polynomials: this quadratic is
// part of the moon age's definition, whose values (and the lunar days and
// tide names drawn from them) are held to this arithmetic to the last bit;
// its error near the present, some 40 s, moves a lunar day only where a new
// moon falls within a minute or so of midnight.
constexpr double kDeltaTLinear = 72.318;
constexpr double kDeltaTConstant = 24.349;
constexpr double kDeltaTQuadratic = 29.95;

} // namespace

double JulianDay(TCivilTime t) {
    // The day fraction and the day with fraction are each rounded to float;
    // both roundings show at 23:59:59 and are part of the result.
    long double fraction = t.Hour * kPerHour + t.Minute * kPerMinute;
    fraction = fraction + t.Second * kPerSecond;
    t.DayFraction = static_cast<float>(fraction);
    const float day = static_cast<float>(static_cast<long double>(t.Day) + t.DayFraction);

    // January and February count as months 13 and 14 of the year before.
    if (t.Month <= 2) {
        t.Month += 12;
        t.Year -= 1;
    }
    const std::int32_t years = static_cast<std::int32_t>(t.Year * 365.25L);
    const std::int32_t months =
        static_cast<std::int32_t>((t.Month - 2) * static_cast<long double>(30.59));
    const std::int32_t n = years + t.Year / 400 - t.Year / 100 + months;

    return static_cast<double>((static_cast<long double>(n) + day) + kDayCountOrigin);
}

double UniversalJulianDay(TCivilTime t) {
    return static_cast<double>(static_cast<long double>(JulianDay(t)) - t.Longitude * kPerTurn);
}

double JulianCenturies(double jd) {
    return static_cast<double>((static_cast<long double>(jd) - kJ2000) * kPerCentury);
}

double DynamicalJulianDay(TCivilTime t) {
    const double u = UniversalJulianDay(t);
    // T comes from the universal day; the correction is not iterated.
    const long double T = JulianCenturies(u);
    const long double deltaT = (kDeltaTLinear * T + kDeltaTConstant) + (kDeltaTQuadratic * T) * T;
    const double correction = static_cast<double>(deltaT * kPerSecond);
    return static_cast<double>(static_cast<long double>(u) + correction);
}
