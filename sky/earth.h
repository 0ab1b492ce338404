// The Earth's side of a position in the sky: the time scales, the nutation
// and the sidereal time. Internal to the sky library and its tests.
#pragma once

namespace sky {

// TT - UT in seconds at a decimal year, from the polynomials of Espenak and
// Meeus (NASA's Five Millennium Canon of Solar Eclipses): the fit to the
// observations for 1961-2005, their extrapolation for 2005-2150, and the
// long-term parabola outside. Near the present the extrapolation runs some
// 6 s ahead of the observed value, which moves a moonrise by well under a
// second. The ephemeris keeps its own quadratic on purpose (it defines the
// moon age to the bit); a moonrise given to the minute and checked against
// published tables needs this closer one, as the quadratic's 40 s would
// show.
double deltaT(double year);

// The nutation and the obliquity of the ecliptic, degrees, from the four
// largest terms (Meeus, Astronomical Algorithms, ch. 22): good to 0.5" in
// longitude and 0.1" in obliquity.
struct Nutation {
    double longitude; // the nutation in longitude
    double obliquity; // the true obliquity, mean plus the nutation in obliquity
};
Nutation nutation(double t); // t in Julian centuries of TT from J2000.0

// Greenwich apparent sidereal time in degrees, [0, 360), at the Julian day
// `jdUt` of UT, with the equation of the equinoxes from `n`.
double apparentSiderealTime(double jdUt, const Nutation& n);

} // namespace sky
