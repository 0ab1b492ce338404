// Tide ephemeris: civil time to Julian days, solar and lunar longitudes,
// the moon's age, the lunar-calendar day, the tide name and the phase picture.
//
// Every function is pure and re-entrant: records are taken by value and
// nothing is stored between calls. Intermediates are carried in long double
// (80-bit extended on x86-64) and rounded to double or float only at the
// points documented beside each function; results depend on those points.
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

// Julian day of the clock reading in the proleptic Gregorian calendar.
// Longitude is ignored. Day and clock fields out of range carry over linearly.
double JulianDay(TCivilTime t);
// JulianDay minus Longitude/360: the same instant in Universal Time.
double UniversalJulianDay(TCivilTime t);
// UniversalJulianDay plus the quadratic clock correction Delta T.
double DynamicalJulianDay(TCivilTime t);
// Julian centuries since J2000.0 (JD 2451545.0).
double JulianCenturies(double jd);

// --- Longitudes -------------------------------------------------------------

// Cosine of an angle in degrees (no reduction in degrees before conversion).
double CosDeg(double x);
// Reduces an angle to [0, 360]; 360 itself only by rounding just below it.
double NormalizeAngle(double s);
// Ecliptic longitudes in degrees for a Julian day on the dynamical scale.
double SunLongitude(double jd);
double MoonLongitude(double jd);

// --- Moon age, lunar day, tide name, phase picture ----------------------------

// Days since the most recent new moon at or before x (dynamical Julian day).
double MoonAge(double x);
// Day of the lunar calendar (1..30), counted at 23:59:59 of t's date.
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
