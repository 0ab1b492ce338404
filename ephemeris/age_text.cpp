// The moon's age as one-decimal text: fixed format with three significant
// digits, rounded half away from zero on the decimal digits of the value
// taken to 18 significant digits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ephemeris.h"

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kPrecision = 3;

} // namespace

std::string AgeText(double age, std::string_view separator) {
    if (!std::isfinite(age)) {
        return {};
    }
    // digits d1..d18 and exponent E with |age| = 0.d1d2...d18 * 10^E;
    // zero has no digits and E = 0.
    std::string digits;
    int E = 0;
    if (age != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1,
                      std::fabs(static_cast<long double>(age)));
        // buffer: "d.ddddddddddddddddde+XX"
        digits.push_back(buffer[0]);
        digits.append(buffer + 2, kSignificantDigits - 1);
        E = std::atoi(buffer + 2 + kSignificantDigits) + 1;
    }

    const int N = std::min(E + 1, kPrecision);
    if (N < 0) {
        digits.clear();
    } else {
        const bool roundUp = static_cast<std::size_t>(N) < digits.size() && digits[N] >= '5';
        digits.resize(std::min<std::size_t>(N, digits.size()));
        if (roundUp) {
            int i = N - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i--] = '0';
            }
            if (i < 0) {
                digits.assign(1, '1');
                ++E;
            } else {
                ++digits[i];
            }
        }
    }

    const auto digitAt = [&](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < digits.size() ? digits[i] : '0';
    };
    std::string text;
    if (E <= 0) {
        text = "0";
    } else {
        for (int i = 0; i < E; ++i) {
            text.push_back(digitAt(i));
        }
    }
    text.append(separator);
    text.push_back(digitAt(E));
    return text;
}
