// The UTC days and years a prediction is worked out in, for instants counted
// in seconds since 1970-01-01 00:00 UTC.
#pragma once

#include <chrono>
#include <cstdint>

namespace tides {

inline constexpr std::int64_t secondsPerDay = 86400;

// 00:00 UTC of the day that holds `t`.
inline std::int64_t dayStartOf(std::int64_t t) {
    std::int64_t day = t / secondsPerDay;
    if (t % secondsPerDay < 0) {
        --day;
    }
    return day * secondsPerDay;
}

// The calendar year in UTC that holds `t`.
inline int yearOf(std::int64_t t) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds{t}})};
    return static_cast<int>(date.year());
}

// 00:00 UTC on the first of `month` in `year`.
inline std::int64_t secondsAt(int year, unsigned month) {
    using namespace std::chrono;
    const sys_days day{std::chrono::year{year} / std::chrono::month{month} / 1};
    return duration_cast<seconds>(day.time_since_epoch()).count();
}

} // namespace tides
