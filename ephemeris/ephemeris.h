// Tide ephemeris: civil time to Julian days, solar and lunar longitudes,
// the moon's age, the lunar-calendar day, the tide name and the phase picture.
//
// Every function is pure and re-entrant: records are taken by value and
// nothing is stored between calls. Intermediates are carried in long double
// (80-bit extended on x86-64) and rounded to double or float only at the
// points documented beside each function; results depend on those points.
// Nothing is validated and no error is reported.
//
// Units and scales: Julian days (JD, days from noon; JD 2451545.0 is
// 2000-01-01 12:00) on three scales: the clock, Universal Time (UT), and
// the dynamical scale (TT) that the longitude series take. Angles in
// degrees, Delta T in seconds.
//
// Valid range: dates 0001-01-01 to 9999-12-31 of the proleptic Gregorian
// calendar. The calendar arithmetic is exact there; the astronomy is good
// near the present and degrades with the square of the time from 2000 (the
// mean longitudes are linear in time):
//
//   new moons, where MoonAge crosses zero, against Meeus' new-moon series
//   (Astronomical Algorithms, ch. 49), in TT:
//     1900-2100  within 1.6 minutes (mean 0.6; 2486 new moons),
//     1600-2400  within 5.3 minutes,
//     0001-4000  within about 2.3 hours, and by 9999 more than a day;
//   longitudes, 1900-2100, against an independent full ephemeris: sun
//     within 0.012 degree, moon within 0.005, elongation within 0.015.
//
// Instants given in UT carry the error of the quadratic Delta T as well: it
// gives 24.3 s for 2000 and 43.6 s for 2024 where 63.8 s and 69 s were
// observed, so a new moon reckoned in UT comes out some 40 s late near the
// present.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A civil date and clock time. DayFraction is a working field: JulianDay
// computes it from the clock fields in its own copy, so a caller's value is
// never read. Longitude is the clock's offset from Universal Time in degrees,
// east positive (15 degrees per hour; 135 for Japan Standard Time).
struct TCivilTime {
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Day;
    std::int32_t Hour;
    std::int32_t Minute;
    std::int32_t Second;
    float DayFraction;
    float Longitude;
};
static_assert(sizeof(TCivilTime) == 32, "TCivilTime is eight 32-bit fields");

// --- Time scale -------------------------------------------------------------

// Given: t, a clock reading (Longitude ignored).
// Returned: JD of the reading on the clock's own scale, proleptic Gregorian.
// Day and clock fields out of range carry over linearly (day 0 is the last
// day of the month before). The day fraction and the day with fraction are
// rounded to float, which shows at the 1e-7 day level.
double JulianDay(TCivilTime t);
// Given: t, a clock reading whose Longitude is the clock's offset in degrees
// east of Greenwich (15 per hour).
// Returned: JD of the same instant in UT, JulianDay(t) - Longitude/360.
double UniversalJulianDay(TCivilTime t);
// Given: t as for UniversalJulianDay.
// Returned: JD of the same instant in TT: UT plus Delta T =
// 24.349 + 72.318 T + 29.95 T^2 seconds, T taken from the UT day.
double DynamicalJulianDay(TCivilTime t);
// Given: jd, a Julian day on any scale.
// Returned: Julian centuries of 36525 days since J2000.0 (JD 2451545.0).
double JulianCenturies(double jd);

// --- Longitudes -------------------------------------------------------------

// Cosine of an angle in degrees (no reduction in degrees before conversion;
// pi as 3.14159265358979).
double CosDeg(double x);
// Reduces an angle in degrees to [0, 360]; 360 itself only by rounding just
// below it. Holds the integer part in 32 bits: |s| below 2^31.
double NormalizeAngle(double s);
// Given: jd, a Julian day in TT.
// Returned: the ecliptic longitude of the sun or the moon in degrees,
// [0, 360], from 15 and 61 cosine terms; accuracy in the notes above.
double SunLongitude(double jd);
double MoonLongitude(double jd);

// --- Moon age, lunar day, tide name, phase picture ----------------------------

// Given: x, a Julian day in TT.
// Returned: days since the most recent new moon at or before x, [0, 30):
// an iteration stepping back 1/18 day per degree of elongation until the
// elongation is within 0.001 degree (at most 21 passes). Just before a new
// moon the age is nearly a whole lunation. How close the zero of the age
// lies to the true new moon: see the notes above.
double MoonAge(double x);
// Day of the lunar calendar (1..30) of t's date, counted at 23:59:59 on the
// clock that t's Longitude gives: 1 on the date within which the new moon
// falls.
std::int32_t LunarDayNumber(TCivilTime t);
// LunarDayNumber as plain decimal digits: "1" .. "30".
std::string LunarDayText(TCivilTime t);
// One of the five tide names (UTF-8) for the lunar day of t's date.
std::string TideNameText(TCivilTime t);
// Tide name for a lunar day number: "大潮" for anything outside 0..28.
std::string_view TideNameForLunarDay(std::int32_t lunarDay);
// Index 0..35 of the phase picture for the two longitudes of one instant.
std::int32_t PhaseFrameIndex(double moon, double sun);

// The moon's age as shown on the panel and in tables: fixed format, three
// significant digits, one decimal ("12.3", "0.0", "10.0"), no padding, ties
// away from zero. `separator` is the decimal separator text (UTF-8).
std::string AgeText(double age, std::string_view separator = ".");

// --- Everything shown for one date --------------------------------------------

struct TTideDay {
    double Age;               // MoonAge at the record's own clock time
    std::int32_t LunarDay;    // LunarDayNumber(record)
    std::string LunarDayText; // LunarDayText(record)
    std::string TideName;     // TideNameText(record)
    std::int32_t PhaseFrame;  // PhaseFrameIndex of the longitudes at the record's time
};

// All results for one record in a single computation; each field equals the
// fresh call named beside it. The panel passes the record for 12:00:00.
TTideDay ComputeTideDay(TCivilTime record);
