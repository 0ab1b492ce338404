// Moon age by iteration, the lunar-calendar day, tide names and the phase
// picture index.
#include <cmath>

#include "ephemeris.h"

namespace {

constexpr float kStepFactor = 20; // step back: d * 20 / 360 days
constexpr long double kPerTurn = 1.0L / 360;
constexpr double kTolerance = 0.001;    // degrees of elongation
constexpr std::int32_t kPassLimit = 20; // the loop ends once passes exceed it
constexpr float kWrap = 360;
constexpr float kPhaseOffset = 540;
constexpr float kHalfBand = 5;
constexpr long double kBandScale = 0.1L;
constexpr std::int32_t kFrameCount = 36;

constexpr std::string_view kSpring = "大潮";
constexpr std::string_view kMiddle = "中潮";
constexpr std::string_view kNeap = "小潮";
constexpr std::string_view kLong = "長潮";
constexpr std::string_view kYoung = "若潮";

// Tide name by lunar day 0..28; both halves of the lunation run the same way.
constexpr std::string_view kTideTable[29] = {
    kSpring, kSpring, kSpring, kMiddle, kMiddle, kMiddle, kMiddle, kNeap,   kNeap,   kNeap,
    kLong,   kYoung,  kMiddle, kMiddle, kSpring, kSpring, kSpring, kSpring, kMiddle, kMiddle,
    kMiddle, kMiddle, kNeap,   kNeap,   kNeap,   kLong,   kYoung,  kMiddle, kMiddle,
};

// The moon-age search. The longitudes of its first pass are those of x
// itself; callers that also need them for the phase picture take them here
// instead of evaluating both series again.
double MoonAgeSearch(double x, double& firstMoon, double& firstSun) {
    double a = x;
    std::int32_t n = 0;
    for (;;) {
        const double m = MoonLongitude(a);
        const double s = SunLongitude(a);
        if (n == 0) {
            firstMoon = m;
            firstSun = s;
        }
        double d = static_cast<double>(static_cast<long double>(m) - s);
        if (!(d >= 0)) {
            d = static_cast<double>(static_cast<long double>(d) + kWrap);
        }
        // The step assumes 18 degrees a day, faster than the moon ever gains
        // on the sun, so the estimate never passes the new moon.
        a = static_cast<double>(a - (kStepFactor * static_cast<long double>(d)) * kPerTurn);
        ++n;
        if (std::fabs(d) <= kTolerance || n > kPassLimit) {
            break;
        }
    }
    return static_cast<double>(static_cast<long double>(x) - a);
}

// The record moved to the last second of its date, where the lunar day is counted.
TCivilTime EndOfDay(TCivilTime t) {
    t.Hour = 23;
    t.Minute = 59;
    t.Second = 59;
    t.DayFraction = static_cast<float>(23 * (1.0L / 24) + 59 * (1.0L / 1440) + 59 * (1.0L / 86400));
    return t;
}

std::int32_t LunarDayFromAge(double age) {
    return static_cast<std::int32_t>(age) + 1;
}

} // namespace

double MoonAge(double x) {
    double moon = 0;
    double sun = 0;
    return MoonAgeSearch(x, moon, sun);
}

std::int32_t LunarDayNumber(TCivilTime t) {
    return LunarDayFromAge(MoonAge(DynamicalJulianDay(EndOfDay(t))));
}

std::string LunarDayText(TCivilTime t) {
    return std::to_string(LunarDayNumber(t));
}

std::string_view TideNameForLunarDay(std::int32_t lunarDay) {
    // Read as unsigned, so every negative day falls outside the table too.
    const auto index = static_cast<std::uint32_t>(lunarDay);
    return index > 28 ? kSpring : kTideTable[index];
}

std::string TideNameText(TCivilTime t) {
    return std::string(TideNameForLunarDay(LunarDayNumber(t)));
}

std::int32_t PhaseFrameIndex(double moon, double sun) {
    float P = static_cast<float>(kPhaseOffset - (static_cast<long double>(moon) - sun));
    if (P > kWrap) {
        P = static_cast<float>(static_cast<long double>(P) - kWrap);
    }
    std::int32_t k =
        static_cast<std::int32_t>((static_cast<long double>(P) + kHalfBand) * kBandScale);
    if (k > kFrameCount - 1) {
        k -= kFrameCount;
    }
    return k;
}

TTideDay ComputeTideDay(TCivilTime record) {
    TTideDay day;
    double moon = 0;
    double sun = 0;
    day.Age = MoonAgeSearch(DynamicalJulianDay(record), moon, sun);
    day.PhaseFrame = PhaseFrameIndex(moon, sun);
    day.LunarDay = LunarDayNumber(record);
    day.LunarDayText = std::to_string(day.LunarDay);
    day.TideName = std::string(TideNameForLunarDay(day.LunarDay));
    return day;
}
