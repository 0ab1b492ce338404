// Sunrise, sunset and civil twilight at a place, from the NOAA solar
// calculator's equations for the sun's declination and the equation of time.
//
// Pure computation on the standard library: no time zones. Times are
// instants in seconds since 1970-01-01 00:00 UTC, the count a harbour's
// clock and its tide graph work in (unlike the moon's events, which its
// callers only show, the sun's are shaded and compared with the hours of a
// day); the caller shows them in whatever zone it needs.
#pragma once

#include <cstdint>

namespace sky {

// How the sun's centre moves against one altitude threshold on a day.
enum class SunPath {
    Crosses,     // it goes above the threshold once and below it once
    AlwaysAbove, // it never goes below (polar day for the horizon)
    AlwaysBelow, // it never goes above (polar night for the horizon)
};

// The morning and evening crossings of one threshold. `rise` and `set` hold
// instants only when `path` is Crosses; otherwise they are 0 and mean nothing.
struct SunCrossing {
    SunPath path = SunPath::AlwaysBelow;
    std::int64_t rise = 0;
    std::int64_t set = 0;
};

struct SunDay {
    std::int64_t noon = 0; // the sun's transit
    SunCrossing daylight;  // sunrise and sunset: upper limb on the horizon with refraction
    SunCrossing civil;     // civil dawn and dusk: centre 6 degrees below the horizon
};

// The sun's day around the local solar noon of the given calendar date at
// latitude (degrees, north positive) and longitude (degrees, east positive).
// For any place whose clock keeps within a few hours of its solar time, the
// events lie on that civil date.
SunDay sunDay(int year, int month, int day, double latitude, double longitude);

} // namespace sky
