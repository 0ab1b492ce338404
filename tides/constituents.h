// Tidal constituents: their arguments from Doodson numbers, their speeds,
// and the nodal corrections f and u after Schureman's formulas, as NOAA's
// and TICON's phase lags assume.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tides {

// Mean longitudes and lunar-orbit quantities for one instant, in degrees.
struct Astronomy {
    double tau = 0;         // mean lunar time: 180 + 15 * UT hours + h - s
    double s = 0;           // moon
    double h = 0;           // sun
    double p = 0;           // lunar perigee
    double n = 0;           // moon's ascending node
    double p1 = 0;          // solar perigee
    double inclination = 0; // I: the moon's orbit to the equator
    double xi = 0;
    double nu = 0;
    double nuPrime = 0;  // nu' of the K1 correction
    double nuDouble = 0; // 2nu'' of the K2 correction
};

// The astronomical quantities at a Julian day of Universal Time.
Astronomy astronomyAt(double julianDay);

// The lunar and lunisolar families whose nodal factors differ.
enum class Nodal { Mm, Mf, O1, J1, OO1, M2, K1, K2, L2, M1 };

struct NodalTerm {
    Nodal family;
    double power; // f multiplies as f^|power|, u adds as power * u
};

struct Constituent {
    // Multiples of tau, s, h, p, N and p1, then of 90 degrees.
    std::array<int, 7> doodson{};
    std::vector<NodalTerm> nodal; // empty: f = 1, u = 0
};

// The longest name read, and the largest number (a letter's multiple or the
// species) in a compound name: the shipped data's longest names have 7
// characters and numbers up to 12.
constexpr std::size_t maxConstituentName = 16;
constexpr int maxConstituentNumber = 99;

// The model for a constituent name as the data spells it (any case, Greek
// letters written out or abbreviated, an agency suffix such as "_KV"), or
// nothing when the engine has no model for it.
std::optional<Constituent> constituentNamed(std::string_view name);

// Why a name is beyond what constituentNamed() reads at all (longer than
// maxConstituentName, or a number in it above maxConstituentNumber), as a
// phrase to follow the name; empty when it is not.
std::string constituentNameFault(std::string_view name);

// Degrees per hour.
double speedOf(const Constituent& c);
// V0: the equilibrium argument at an instant, degrees.
double argumentOf(const Constituent& c, const Astronomy& a);
struct NodalCorrection {
    double f = 1;
    double u = 0; // degrees
};
NodalCorrection nodalOf(const Constituent& c, const Astronomy& a);

// The corrections of every nodal family at one instant, computed once for
// all the constituents of a station.
struct NodalFamilies {
    std::array<NodalCorrection, 10> byFamily;
};
NodalFamilies nodalFamiliesAt(const Astronomy& a);
NodalCorrection nodalOf(const Constituent& c, const NodalFamilies& families);

} // namespace tides
