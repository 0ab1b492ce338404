// Ecliptic longitudes of the sun and the moon from short cosine series.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ephemeris.h"
#include "series.h"
#include "vector_state.h"

namespace {

constexpr long double kPerHalfTurn = 1.0L / 180;
// Pi as the 15-digit literal: it sits 7 ulp below the double nearest to pi,
// which shows in the results (CosDeg(90) is 1.6155e-15).
constexpr double kPi = 3.14159265358979;

// Cosine of term k's argument, rate * T + phase rounded to double.
double TermCosine(const SeriesTerm& term, double T) {
    return CosDeg(static_cast<double>(term.Rate * static_cast<long double>(T) + term.Phase));
}

// Adds terms [1, N) to S, rounding the running sum to double after each.
template <std::size_t N> double AddTerms(const SeriesTerm (&terms)[N], double T, double S) {
    for (std::size_t k = 1; k < N; ++k) {
        S = static_cast<double>(
            terms[k].Coefficient * static_cast<long double>(TermCosine(terms[k], T)) + S);
    }
    return S;
}

} // namespace

double CosDeg(double x) {
    const double r = static_cast<double>((x * kPerHalfTurn) * kPi);
    return std::cos(r);
}

double NormalizeAngle(double s) {
    const std::int32_t n = static_cast<std::int32_t>(s);
    const std::int32_t m = n % 360; // sign of n
    double v = static_cast<double>(s + static_cast<long double>(m));
    v = static_cast<double>(v - static_cast<long double>(n));
    if (v < 0) {
        v = static_cast<double>(360.0L + v);
    }
    return v;
}

double SunSeriesSum(double T) {
    // Term 1's coefficient falls with T: it enters in two steps with the
    // same cosine, the first together with the mean longitude.
    const long double c1 = TermCosine(kSunTerms[0], T);
    double S =
        static_cast<double>(kSunTerms[0].Coefficient * c1 +
                            (kSunMeanRate * static_cast<long double>(T) + kSunMeanLongitude));
    S = static_cast<double>(S - c1 * (kSunTerm1Decline * static_cast<long double>(T)));
    return AddTerms(kSunTerms, T, S);
}

double MoonSeriesSum(double T) {
    const long double c1 = TermCosine(kMoonTerms[0], T);
    const double S =
        static_cast<double>(kMoonTerms[0].Coefficient * c1 +
                            (kMoonMeanRate * static_cast<long double>(T) + kMoonMeanLongitude));
    return AddTerms(kMoonTerms, T, S);
}

double SunLongitude(double jd) {
    ClearUpperVectorState();
    return NormalizeAngle(SunSeriesSum(JulianCenturies(jd)));
}

double MoonLongitude(double jd) {
    ClearUpperVectorState();
    return NormalizeAngle(MoonSeriesSum(JulianCenturies(jd)));
}
