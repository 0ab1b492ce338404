#include "constituents.h"
#include "julian_day.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace tides {
namespace {

using sky::kDegree;
constexpr double hoursPerCentury = sky::kDaysPerJulianCentury * 24.0;

// The rates of the mean longitudes in degrees per Julian century (Meeus),
// from which the speeds are worked out: they give NOAA's published speeds
// to the last of their seven decimals.
constexpr double moonRate = 481267.88123421;
constexpr double sunRate = 36000.76983;
constexpr double perigeeRate = 4069.0137287;
constexpr double nodeRate = -1934.136261;
constexpr double solarPerigeeRate = 1.71946;

double reduce(double degrees) {
    double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

double sinDeg(double x) {
    return std::sin(x * kDegree);
}
double cosDeg(double x) {
    return std::cos(x * kDegree);
}
double tanDeg(double x) {
    return std::tan(x * kDegree);
}
double atanDeg(double x) {
    return std::atan(x) / kDegree;
}
double atan2Deg(double y, double x) {
    return std::atan2(y, x) / kDegree;
}

using D = std::array<int, 7>;

// Base constituents: Doodson numbers on tau, s, h, p, N, p1 and multiples of
// 90 degrees, after Schureman's arguments with the hour angle of the mean sun
// counted from midnight + 180 degrees, and each one's nodal family.
struct BaseRow {
    const char* name;
    D doodson;
    std::vector<NodalTerm> nodal;
};

const std::vector<BaseRow>& baseRows() {
    using enum Nodal;
    static const std::vector<BaseRow> rows = {
        // Long period
        {"SA", {0, 0, 1, 0, 0, 0, 0}, {}},
        {"SSA", {0, 0, 2, 0, 0, 0, 0}, {}},
        {"MM", {0, 1, 0, -1, 0, 0, 0}, {{Mm, 1}}},
        {"MSF", {0, 2, -2, 0, 0, 0, 0}, {{M2, -1}}},
        {"MF", {0, 2, 0, 0, 0, 0, 0}, {{Mf, 1}}},
        {"MTM", {0, 3, 0, -1, 0, 0, 0}, {{Mf, 1}}},
        {"MSQM", {0, 4, -2, 0, 0, 0, 0}, {{Mf, 1}}},
        // Diurnal
        {"ALPHA1", {1, -4, 2, 1, 0, 0, 1}, {{O1, 1}}},
        {"2Q1", {1, -3, 0, 2, 0, 0, 1}, {{O1, 1}}},
        {"SIGMA1", {1, -3, 2, 0, 0, 0, 1}, {{O1, 1}}},
        {"Q1", {1, -2, 0, 1, 0, 0, 1}, {{O1, 1}}},
        {"RHO1", {1, -2, 2, -1, 0, 0, 1}, {{O1, 1}}},
        {"O1", {1, -1, 0, 0, 0, 0, 1}, {{O1, 1}}},
        {"TAU1", {1, -1, 2, 0, 0, 0, -1}, {{K1, 1}}},
        {"BETA1", {1, 0, -2, 1, 0, 0, -1}, {{O1, 1}}},
        // M1's argument leaves the perigee to its u (see the M1 family).
        {"M1", {1, 0, 0, 0, 0, 0, -1}, {{M1, 1}}},
        {"CHI1", {1, 0, 2, -1, 0, 0, -1}, {{J1, 1}}},
        {"PI1", {1, 1, -3, 0, 0, 1, 1}, {}},
        {"P1", {1, 1, -2, 0, 0, 0, 1}, {}},
        {"S1", {1, 1, -1, 0, 0, 0, 0}, {}},
        {"K1", {1, 1, 0, 0, 0, 0, -1}, {{K1, 1}}},
        {"PSI1", {1, 1, 1, 0, 0, -1, -1}, {}},
        {"PHI1", {1, 1, 2, 0, 0, 0, -1}, {{J1, 1}}},
        {"THETA1", {1, 2, -2, 1, 0, 0, -1}, {{J1, 1}}},
        {"J1", {1, 2, 0, -1, 0, 0, -1}, {{J1, 1}}},
        {"OO1", {1, 3, 0, 0, 0, 0, -1}, {{OO1, 1}}},
        // Semidiurnal
        {"EPS2", {2, -3, 2, 1, 0, 0, 0}, {{M2, 1}}},
        {"2N2", {2, -2, 0, 2, 0, 0, 0}, {{M2, 1}}},
        {"MU2", {2, -2, 2, 0, 0, 0, 0}, {{M2, 1}}},
        {"N2", {2, -1, 0, 1, 0, 0, 0}, {{M2, 1}}},
        {"NU2", {2, -1, 2, -1, 0, 0, 0}, {{M2, 1}}},
        {"GAMMA2", {2, 0, -2, 2, 0, 0, 2}, {{M2, 1}}},
        {"ALPHA2", {2, 0, -1, 0, 0, 1, 2}, {}},
        {"MA2", {2, 0, -1, 0, 0, 0, 0}, {}},
        {"M2", {2, 0, 0, 0, 0, 0, 0}, {{M2, 1}}},
        {"MB2", {2, 0, 1, 0, 0, 0, 0}, {}},
        {"LAMBDA2", {2, 1, -2, 1, 0, 0, 2}, {{M2, 1}}},
        {"L2", {2, 1, 0, -1, 0, 0, 2}, {{L2, 1}}},
        {"T2", {2, 2, -3, 0, 0, 1, 0}, {}},
        {"S2", {2, 2, -2, 0, 0, 0, 0}, {}},
        {"R2", {2, 2, -1, 0, 0, -1, 2}, {}},
        {"K2", {2, 2, 0, 0, 0, 0, 0}, {{K2, 1}}},
        {"ETA2", {2, 3, 0, -1, 0, 0, 0}, {}},
        // Higher species that are not sums of the letters of their names
        {"M3", {3, 0, 0, 0, 0, 0, 0}, {{M2, 1.5}}},
        {"S3", {3, 3, -3, 0, 0, 0, 2}, {}},
        {"T3", {3, 3, -4, 0, 0, 0, 0}, {}},
    };
    return rows;
}

// Other spellings in the sources, and names whose letters do not add up to
// their meaning, as the source database's own predictor reads them.
const std::map<std::string, std::string, std::less<>>& aliases() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"SGM", "SIGMA1"},  {"RHO", "RHO1"},      {"LAM2", "LAMBDA2"}, {"EP2", "EPS2"},
        {"ALP1", "ALPHA1"}, {"BET1", "BETA1"},    {"3N2", "MKS2"},     {"OO2", "OQ2"},
        {"R3", "SK3"},      {"M2KS2", "M2(KS)2"},
    };
    return table;
}

Constituent fromBase(const BaseRow& row) {
    return {row.doodson, row.nodal};
}

const BaseRow* baseNamed(std::string_view upper) {
    for (const BaseRow& row : baseRows()) {
        if (upper == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// A member of a compound: base constituent times a factor.
struct Member {
    const BaseRow* base;
    double factor;
};

Constituent combine(const std::vector<Member>& members) {
    Constituent c;
    for (const Member& m : members) {
        for (std::size_t i = 0; i < c.doodson.size(); ++i) {
            c.doodson[i] += static_cast<int>(std::lround(m.factor * m.base->doodson[i]));
        }
        for (const NodalTerm& t : m.base->nodal) {
            c.nodal.push_back({t.family, t.power * m.factor});
        }
    }
    c.doodson[6] = ((c.doodson[6] % 4) + 4) % 4;
    return c;
}

// The base constituents a letter of a compound name can stand for.
std::vector<const char*> lettersFor(char letter) {
    switch (letter) {
    case 'M':
        return {"M2"};
    case 'S':
        return {"S2"};
    case 'N':
        return {"N2"};
    case 'K':
        return {"K2", "K1"};
    case 'O':
        return {"O1"};
    case 'P':
        return {"P1"};
    case 'Q':
        return {"Q1"};
    case 'L':
        return {"L2"};
    case 'J':
        return {"J1"};
    case 'T':
        return {"T2"};
    case 'R':
        return {"R2"};
    default:
        return {};
    }
}

struct Token {
    int count;
    char letter;
};

// A number in a name, its digits read up to the largest number a name may
// hold: anything larger comes out as maxConstituentNumber + 1, never
// overflowing.
int boundedNumber(std::string_view digits) {
    int value = 0;
    for (const char ch : digits) {
        value = std::min(value * 10 + (ch - '0'), maxConstituentNumber + 1);
    }
    return value;
}

// The sums that some of `terms` add up to (each taken once or not at all),
// sorted: sums[j] for the first j terms.
std::vector<std::vector<int>> subsetSums(const std::vector<int>& terms) {
    std::vector<std::vector<int>> sums{{0}};
    for (const int term : terms) {
        const std::vector<int>& last = sums.back();
        std::vector<int> next = last;
        for (const int s : last) {
            next.push_back(s + term);
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        sums.push_back(std::move(next));
    }
    return sums;
}

bool contains(const std::vector<int>& sorted, int value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

// Shallow-water and compound names such as "2MS6", "MKS2", "3MNK9": each
// letter (with an optional multiplier) names a base constituent; the final
// number is the species. The leading members add and the trailing ones
// subtract so that the species comes out, fewest subtractions first; a "K"
// is K2 or K1, whichever fits, K2 preferred for the last K first, then for
// the one before it, and so on. A leading multiplier may also apply to the
// whole name ("2MS8" = 2 (M2 + S2)). The name is short and its numbers
// small (constituentNamed() refuses others), so no sum can overflow.
std::optional<Constituent> compound(std::string_view name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) {
        --end;
    }
    if (end == 0 || end == name.size()) {
        return std::nullopt;
    }
    const int species = boundedNumber(name.substr(end));
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < end;) {
        const std::size_t from = i;
        while (i < end && std::isdigit(static_cast<unsigned char>(name[i]))) {
            ++i;
        }
        const int count = boundedNumber(name.substr(from, i - from));
        if (i == end || lettersFor(name[i]).empty()) {
            return std::nullopt;
        }
        tokens.push_back({count == 0 ? 1 : count, name[i]});
        ++i;
    }
    if (tokens.size() < 2) {
        return std::nullopt;
    }
    // With the signs and the scale set, a K read as K1 instead of K2 takes
    // its factor off the species. The reading wanted is the first that fits
    // when the last K's choice counts most: the last K stays K2 if the
    // earlier ones can still make up the rest, and so on down, each step a
    // look-up in the sums the earlier K's can take off.
    auto attempt = [&](const std::vector<Token>& ts, int scale) -> std::optional<Constituent> {
        for (std::size_t negatives = 0; negatives < ts.size(); ++negatives) {
            std::vector<int> factors;
            std::vector<int> kFactors;
            int allK2 = 0;
            for (std::size_t i = 0; i < ts.size(); ++i) {
                const int sign = i + negatives >= ts.size() ? -1 : 1;
                const int factor = sign * ts[i].count * scale;
                factors.push_back(factor);
                allK2 += factor * baseNamed(lettersFor(ts[i].letter)[0])->doodson[0];
                if (ts[i].letter == 'K') {
                    kFactors.push_back(factor);
                }
            }
            const auto sums = subsetSums(kFactors);
            int takenOff = allK2 - species;
            if (!contains(sums.back(), takenOff)) {
                continue;
            }
            std::vector<bool> asK1(kFactors.size(), false);
            for (std::size_t k = kFactors.size(); k-- > 0;) {
                if (!contains(sums[k], takenOff)) {
                    asK1[k] = true;
                    takenOff -= kFactors[k];
                }
            }
            std::vector<Member> members;
            std::size_t k = 0;
            for (std::size_t i = 0; i < ts.size(); ++i) {
                const auto options = lettersFor(ts[i].letter);
                const char* pick = ts[i].letter == 'K' && asK1[k++] ? options[1] : options[0];
                members.push_back({baseNamed(pick), static_cast<double>(factors[i])});
            }
            return combine(members);
        }
        return std::nullopt;
    };
    if (auto c = attempt(tokens, 1)) {
        return c;
    }
    if (tokens[0].count > 1) {
        const int scale = tokens[0].count;
        std::vector<Token> rest = tokens;
        rest[0].count = 1;
        return attempt(rest, scale);
    }
    return std::nullopt;
}

std::string canonical(std::string_view name) {
    std::string upper(name);
    if (upper.size() > 3 && upper.ends_with("_KV")) {
        upper.resize(upper.size() - 3);
    }
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return upper;
}

std::optional<Constituent> special(std::string_view upper) {
    using enum Nodal;
    // M2 + K2 - S2 with the argument of M2 + h - p1, and M2 + 2 (K2 - S2).
    if (upper == "M(KS)2") {
        return Constituent{{2, 0, 1, 0, 0, -1, 0}, {{M2, 1}, {K2, 1}}};
    }
    if (upper == "M2(KS)2") {
        return Constituent{{2, 0, 4, 0, 0, 0, 0}, {{M2, 1}, {K2, 2}}};
    }
    // NOAA's lunisolar diurnals: the arguments of M2 - P1 and S2 - O1 with
    // J1's nodal corrections.
    if (upper == "MP1") {
        return Constituent{{1, -1, 2, 0, 0, 0, -1}, {{J1, 1}}};
    }
    if (upper == "SO1") {
        return Constituent{{1, 3, -2, 0, 0, 0, -1}, {{J1, 1}}};
    }
    // M2 + K2 + K1, where the letters would read three K1.
    if (upper == "3KM5") {
        return Constituent{{5, 3, 0, 0, 0, 0, 3}, {{M2, 1}, {K2, 1}, {K1, 1}}};
    }
    // L2's argument with s added.
    if (upper == "3L2") {
        return Constituent{{2, 1, 0, 0, 0, 0, 0}, {{L2, 1}}};
    }
    // Overtides of one base constituent.
    static const std::map<std::string, std::pair<const char*, int>, std::less<>> overtides = {
        {"M4", {"M2", 2}}, {"M6", {"M2", 3}}, {"M8", {"M2", 4}}, {"M10", {"M2", 5}},
        {"S4", {"S2", 2}}, {"S6", {"S2", 3}}, {"N4", {"N2", 2}},
    };
    if (auto it = overtides.find(upper); it != overtides.end()) {
        return combine({{baseNamed(it->second.first), static_cast<double>(it->second.second)}});
    }
    return std::nullopt;
}

} // namespace

Astronomy astronomyAt(double julianDay) {
    // The mean longitudes as Schureman's tables give them (Newcomb's sun,
    // Brown's moon; Julian centuries from Greenwich mean noon on 31 December
    // 1899), which NOAA's equilibrium arguments are computed from: a modern
    // lunar theory puts the moon 0.02 degrees elsewhere in 2026, which moves
    // an M8 term's phase by 0.15 degrees.
    const double t = (julianDay - 2415020.0) / sky::kDaysPerJulianCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto arcseconds = [](double value) { return value / 3600.0; };
    Astronomy a;
    a.s = reduce(270.0 + arcseconds(26 * 60 + 14.72) + (1336 * 360.0 + arcseconds(1108411.20)) * t +
                 arcseconds(9.09) * t2 + arcseconds(0.0068) * t3);
    a.h = reduce(279.0 + arcseconds(41 * 60 + 48.04) + arcseconds(129602768.13) * t +
                 arcseconds(1.089) * t2);
    a.p = reduce(334.0 + arcseconds(19 * 60 + 40.87) + (11 * 360.0 + arcseconds(392515.94)) * t -
                 arcseconds(37.24) * t2 - arcseconds(0.045) * t3);
    a.n = reduce(259.0 + arcseconds(10 * 60 + 57.12) - (5 * 360.0 + arcseconds(482912.63)) * t +
                 arcseconds(7.58) * t2 + arcseconds(0.008) * t3);
    a.p1 = reduce(281.0 + arcseconds(13 * 60 + 15.0) + arcseconds(6189.03) * t +
                  arcseconds(1.63) * t2 + arcseconds(0.012) * t3);
    // Hour angle of the mean sun: 0 at noon, Julian days begin at noon.
    const double hourAngle = 360.0 * (julianDay - std::floor(julianDay));
    a.tau = reduce(hourAngle + a.h - a.s);

    // Schureman's constant obliquity of the ecliptic and inclination of the
    // moon's orbit to it, from which NOAA's nodal corrections are computed.
    const double omega = 23.452;
    const double i = 5.145;
    const double cosI = cosDeg(i) * cosDeg(omega) - sinDeg(i) * sinDeg(omega) * cosDeg(a.n);
    a.inclination = std::acos(cosI) / kDegree;
    const double halfN = tanDeg(a.n / 2.0);
    const double e1 = atanDeg(cosDeg((omega - i) / 2.0) / cosDeg((omega + i) / 2.0) * halfN);
    const double e2 = atanDeg(sinDeg((omega - i) / 2.0) / sinDeg((omega + i) / 2.0) * halfN);
    a.nu = e1 - e2;
    a.xi = a.n - e1 - e2;
    const double sin2I = sinDeg(2.0 * a.inclination);
    a.nuPrime = atan2Deg(sin2I * sinDeg(a.nu), sin2I * cosDeg(a.nu) + 0.3347);
    const double sinI2 = std::pow(sinDeg(a.inclination), 2);
    a.nuDouble = atan2Deg(sinI2 * sinDeg(2.0 * a.nu), sinI2 * cosDeg(2.0 * a.nu) + 0.0727);
    return a;
}

std::optional<Constituent> constituentNamed(std::string_view name) {
    if (!constituentNameFault(name).empty()) {
        return std::nullopt;
    }
    std::string upper = canonical(name);
    if (auto it = aliases().find(upper); it != aliases().end()) {
        upper = it->second;
    }
    if (const BaseRow* row = baseNamed(upper)) {
        return fromBase(*row);
    }
    if (auto c = special(upper)) {
        return c;
    }
    return compound(upper);
}

std::string constituentNameFault(std::string_view name) {
    if (name.size() > maxConstituentName) {
        return "is longer than " + std::to_string(maxConstituentName) + " characters";
    }
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t from = i;
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) {
            ++i;
        }
        if (boundedNumber(name.substr(from, i - from)) > maxConstituentNumber) {
            return "holds a number above " + std::to_string(maxConstituentNumber) +
                   ": no multiple or species of a tide is so large";
        }
        i += i == from;
    }
    return {};
}

double speedOf(const Constituent& c) {
    const double s = moonRate / hoursPerCentury;
    const double h = sunRate / hoursPerCentury;
    const double rates[6] = {15.0 + h - s,
                             s,
                             h,
                             perigeeRate / hoursPerCentury,
                             nodeRate / hoursPerCentury,
                             solarPerigeeRate / hoursPerCentury};
    double speed = 0;
    for (int i = 0; i < 6; ++i) {
        speed += c.doodson[i] * rates[i];
    }
    // The u of the M1 family holds an angle that turns with the lunar
    // perigee on average; its speed counts that turn.
    for (const NodalTerm& term : c.nodal) {
        if (term.family == Nodal::M1) {
            speed += term.power * rates[3];
        }
    }
    return speed;
}

double argumentOf(const Constituent& c, const Astronomy& a) {
    const double values[7] = {a.tau, a.s, a.h, a.p, a.n, a.p1, 90.0};
    double v = 0;
    for (int i = 0; i < 7; ++i) {
        v += c.doodson[i] * values[i];
    }
    return reduce(v);
}

namespace {

NodalCorrection family(Nodal which, const Astronomy& a) {
    const double I = a.inclination;
    const double sinI = sinDeg(I);
    const double cosHalf = cosDeg(I / 2.0);
    const double sinHalf = sinDeg(I / 2.0);
    const double fM2 = std::pow(cosHalf, 4) / 0.9154;
    const double fO1 = sinI * cosHalf * cosHalf / 0.3800;
    switch (which) {
    case Nodal::Mm:
        return {(2.0 / 3.0 - sinI * sinI) / 0.5021, 0.0};
    case Nodal::Mf:
        return {sinI * sinI / 0.1578, -2.0 * a.xi};
    case Nodal::O1:
        return {fO1, 2.0 * a.xi - a.nu};
    case Nodal::J1:
        return {sinDeg(2.0 * I) / 0.7214, -a.nu};
    case Nodal::OO1:
        return {sinI * sinHalf * sinHalf / 0.0164, -2.0 * a.xi - a.nu};
    case Nodal::M2:
        return {fM2, 2.0 * a.xi - 2.0 * a.nu};
    case Nodal::K1: {
        const double s2I = sinDeg(2.0 * I);
        return {std::sqrt(0.8965 * s2I * s2I + 0.6001 * s2I * cosDeg(a.nu) + 0.1006), -a.nuPrime};
    }
    case Nodal::K2:
        return {std::sqrt(19.0444 * std::pow(sinI, 4) + 2.7702 * sinI * sinI * cosDeg(2.0 * a.nu) +
                          0.0981),
                -a.nuDouble};
    case Nodal::L2: {
        const double P = a.p - a.xi;
        const double tan2 = std::pow(tanDeg(I / 2.0), 2);
        const double inverseRa =
            std::sqrt(1.0 - 12.0 * tan2 * cosDeg(2.0 * P) + 36.0 * tan2 * tan2);
        const double R = atan2Deg(sinDeg(2.0 * P), 1.0 / (6.0 * tan2) - cosDeg(2.0 * P));
        return {fM2 * inverseRa, 2.0 * a.xi - 2.0 * a.nu - R};
    }
    case Nodal::M1: {
        // Schureman's M1 in the numerical forms NOAA's tables use:
        // f = f(O1) / Qa with 1/Qa = sqrt(2.310 + 1.435 cos 2P), and
        // u = xi - nu + Q with tan Q = 0.483 tan P, where P = p - xi.
        const double P = a.p - a.xi;
        const double inverseQa = std::sqrt(2.310 + 1.435 * cosDeg(2.0 * P));
        const double Q = atan2Deg(0.483 * sinDeg(P), cosDeg(P));
        return {fO1 * inverseQa, a.xi - a.nu + Q};
    }
    }
    return {};
}

} // namespace

NodalFamilies nodalFamiliesAt(const Astronomy& a) {
    NodalFamilies all;
    for (std::size_t k = 0; k < all.byFamily.size(); ++k) {
        all.byFamily[k] = family(static_cast<Nodal>(k), a);
    }
    return all;
}

NodalCorrection nodalOf(const Constituent& c, const NodalFamilies& families) {
    NodalCorrection total;
    for (const NodalTerm& term : c.nodal) {
        const NodalCorrection& one = families.byFamily[static_cast<std::size_t>(term.family)];
        const double power = std::abs(term.power);
        total.f *= power == 1 ? one.f : power == 2 ? one.f * one.f : std::pow(one.f, power);
        total.u += term.power * one.u;
    }
    return total;
}

NodalCorrection nodalOf(const Constituent& c, const Astronomy& a) {
    return nodalOf(c, nodalFamiliesAt(a));
}

} // namespace tides
