#include "moon_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace moon {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;

struct TVec {
    double X;
    double Y;
    double Z;
};

double Dot(TVec a, TVec b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
TVec Scale(TVec a, double k) {
    return {a.X * k, a.Y * k, a.Z * k};
}
TVec Sub(TVec a, TVec b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
TVec Cross(TVec a, TVec b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
TVec Normalized(TVec a) {
    return Scale(a, 1.0 / std::sqrt(Dot(a, a)));
}

// Selenographic latitude and longitude (east positive) to a unit vector with
// x to the right of the picture, y to the north and z toward the earth.
TVec FromSelenographic(double latitude, double longitude) {
    const double c = std::cos(latitude * Degree);
    return {c * std::sin(longitude * Degree), std::sin(latitude * Degree),
            c * std::cos(longitude * Degree)};
}

double AngleBetween(TVec a, TVec b) {
    return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)) / Degree;
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// --- Deterministic value noise ------------------------------------------------

std::uint32_t Hash(std::int64_t x, std::int64_t y, std::int64_t z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

double Lattice(std::int64_t x, std::int64_t y, std::int64_t z, std::uint32_t seed) {
    return static_cast<double>(Hash(x, y, z, seed) >> 8) / 16777216.0;
}

// Smoothly interpolated lattice noise in 0..1.
double ValueNoise(TVec p, std::uint32_t seed) {
    const double fx = std::floor(p.X);
    const double fy = std::floor(p.Y);
    const double fz = std::floor(p.Z);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const auto iz = static_cast<std::int64_t>(fz);
    const double tx = SmoothStep(0.0, 1.0, p.X - fx);
    const double ty = SmoothStep(0.0, 1.0, p.Y - fy);
    const double tz = SmoothStep(0.0, 1.0, p.Z - fz);
    double corners[2][2];
    for (int dz = 0; dz < 2; ++dz) {
        for (int dy = 0; dy < 2; ++dy) {
            const double a = Lattice(ix, iy + dy, iz + dz, seed);
            const double b = Lattice(ix + 1, iy + dy, iz + dz, seed);
            corners[dz][dy] = a + (b - a) * tx;
        }
    }
    const double near = corners[0][0] + (corners[0][1] - corners[0][0]) * ty;
    const double far = corners[1][0] + (corners[1][1] - corners[1][0]) * ty;
    return near + (far - near) * tz;
}

// Sum of octaves, normalised back to 0..1.
double Fractal(TVec p, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double weight = 0.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(p, seed + static_cast<std::uint32_t>(i));
        weight += amplitude;
        amplitude *= 0.5;
        p = Scale(p, 2.03);
    }
    return sum / weight;
}

// --- The near side ------------------------------------------------------------

// A dark plain as a spherical cap with a ragged edge: centre, angular radius
// in degrees, and how dark it is (1 = full mare tone).
struct TMare {
    double Latitude;
    double Longitude;
    double Radius;
    double Depth;
};

// The maria of the near side; the large irregular ones are built from several
// overlapping caps.
constexpr std::array Maria{
    TMare{32.8, -15.6, 18.0, 0.9},  // Imbrium
    TMare{40.0, -24.0, 8.5, 0.8},   // Imbrium, north-west lobe
    TMare{44.1, -31.5, 4.0, 0.7},   // Sinus Iridum
    TMare{28.0, 17.5, 11.0, 0.8},   // Serenitatis
    TMare{8.5, 27.0, 9.0, 1.0},     // Tranquillitatis, west
    TMare{12.0, 36.0, 7.0, 1.0},    // Tranquillitatis, north-east
    TMare{2.0, 37.0, 6.0, 0.95},    // Tranquillitatis, south-east
    TMare{17.0, 59.1, 8.0, 1.0},    // Crisium
    TMare{-3.0, 52.5, 7.0, 0.8},    // Fecunditatis, north
    TMare{-12.0, 50.0, 7.0, 0.8},   // Fecunditatis, south
    TMare{-15.2, 35.5, 5.0, 0.85},  // Nectaris
    TMare{-21.3, -16.6, 10.0, 0.7}, // Nubium
    TMare{-10.0, -25.0, 7.5, 0.75}, // Cognitum
    TMare{7.5, -30.9, 9.0, 0.7},    // Insularum
    TMare{-24.4, -38.6, 5.5, 0.85}, // Humorum
    TMare{25.0, -54.0, 14.0, 0.85}, // Procellarum, north
    TMare{10.0, -50.0, 14.0, 0.85}, // Procellarum, centre
    TMare{-4.0, -42.0, 11.0, 0.8},  // Procellarum, south
    TMare{36.0, -46.0, 8.5, 0.75},  // Procellarum, far north
    TMare{-5.0, -62.0, 7.5, 0.75},  // Procellarum, west
    TMare{13.3, 3.6, 3.5, 0.55},    // Vaporum
    TMare{2.4, 1.7, 2.5, 0.35},     // Sinus Medii
    TMare{10.9, -8.8, 3.0, 0.45},   // Sinus Aestuum
    TMare{38.0, 29.0, 4.0, 0.4},    // Lacus Somniorum
    TMare{57.0, -38.0, 3.5, 0.55},  // Frigoris, west
    TMare{57.5, -26.0, 3.5, 0.55},  // Frigoris
    TMare{57.5, -14.0, 3.5, 0.55},  // Frigoris
    TMare{56.5, -2.0, 3.5, 0.55},   // Frigoris
    TMare{56.0, 10.0, 3.5, 0.55},   // Frigoris
    TMare{57.0, 22.0, 3.0, 0.5},    // Frigoris
    TMare{58.0, 33.0, 3.0, 0.45},   // Frigoris, east
    TMare{1.3, 87.0, 5.0, 0.6},     // Smythii
    TMare{13.3, 86.1, 4.5, 0.6},    // Marginis
    TMare{6.8, 68.4, 2.5, 0.6},     // Undarum
    TMare{1.1, 65.1, 2.0, 0.6},     // Spumans
    TMare{-38.6, 80.0, 6.0, 0.5},   // Australe
    TMare{51.6, -9.4, 1.5, 0.9},    // Plato
    TMare{-5.2, -68.6, 2.5, 0.9},   // Grimaldi
};

// A young bright crater: a halo, and rays of bright ejecta reaching out to
// RayLength degrees.
struct TBrightCrater {
    double Latitude;
    double Longitude;
    double Halo;
    double Brightness;
    double RayLength;
    double RayStrength;
    std::uint32_t Seed;
};

constexpr std::array BrightCraters{
    TBrightCrater{-43.3, -11.2, 1.8, 0.6, 45.0, 0.55, 11}, // Tycho
    TBrightCrater{9.6, -20.1, 1.4, 0.45, 15.0, 0.35, 12},  // Copernicus
    TBrightCrater{8.1, -38.0, 0.9, 0.4, 8.0, 0.2, 13},     // Kepler
    TBrightCrater{23.7, -47.4, 0.8, 0.7, 4.0, 0.15, 14},   // Aristarchus
    TBrightCrater{-8.9, 61.1, 0.6, 0.35, 5.0, 0.15, 15},   // Langrenus
    TBrightCrater{-0.4, 32.7, 0.6, 0.3, 4.0, 0.1, 16},     // Censorinus
    TBrightCrater{16.2, 46.9, 0.7, 0.5, 10.0, 0.2, 17},    // Proclus
};

double RayPattern(TVec n, const TBrightCrater& crater) {
    const TVec centre = FromSelenographic(crater.Latitude, crater.Longitude);
    const double distance = AngleBetween(n, centre);
    const double halo = crater.Brightness * std::exp(-std::pow(distance / crater.Halo, 2.0));
    if (distance >= crater.RayLength || distance < 1e-9) {
        return halo;
    }
    // Bearing of n seen from the crater, in the crater's tangent plane.
    const TVec east = Normalized(Cross(TVec{0.0, 1.0, 0.0}, centre));
    const TVec north = Cross(centre, east);
    const TVec along = Sub(n, Scale(centre, Dot(n, centre)));
    const double bearing = std::atan2(Dot(along, north), Dot(along, east));
    // Narrow rays: a noise around the circle of bearings, sharpened.
    const double turn = (bearing + Pi) / (2.0 * Pi) * 31.0;
    const double ray = ValueNoise(TVec{turn, distance * 0.05, 0.0}, crater.Seed);
    const double sharp = std::pow(SmoothStep(0.5, 0.85, ray), 2.0);
    const double fade = 1.0 - distance / crater.RayLength;
    return halo + crater.RayStrength * sharp * fade * fade;
}

double SurfaceAlbedo(TVec n) {
    // Highlands: bright, with a mottled brightness and small bright craters.
    double albedo = 0.84 + 0.2 * (Fractal(Scale(n, 5.0), 1, 4) - 0.5);
    const double specks = SmoothStep(0.72, 0.92, ValueNoise(Scale(n, 38.0), 2));
    albedo += 0.06 * specks;

    // The mare shores are measured on a warped sphere, so that the plains get
    // the ragged, lobed outlines of lava flows instead of round edges.
    const TVec warp{Fractal(Scale(n, 4.0), 20, 3) - 0.5, Fractal(Scale(n, 4.0), 21, 3) - 0.5,
                    Fractal(Scale(n, 4.0), 22, 3) - 0.5};
    const TVec shore =
        Normalized(TVec{n.X + 0.16 * warp.X, n.Y + 0.16 * warp.Y, n.Z + 0.16 * warp.Z});
    const double ragged = 1.0 + 0.45 * (Fractal(Scale(n, 11.0), 23, 3) - 0.5);
    double mare = 0.0;
    for (const TMare& m : Maria) {
        const double distance = AngleBetween(shore, FromSelenographic(m.Latitude, m.Longitude));
        const double edge = m.Radius * ragged;
        const double width = 0.18 * m.Radius + 0.6;
        mare = std::max(mare, m.Depth * SmoothStep(edge + width, edge - width, distance));
    }
    // Maria are not flat grey: darker and lighter lava flows.
    const double tone = 0.02 + 0.4 * Fractal(Scale(n, 7.0), 3, 4);
    albedo = albedo + (tone - albedo) * mare;

    for (const TBrightCrater& crater : BrightCraters) {
        albedo += RayPattern(n, crater);
    }
    return std::clamp(albedo, 0.0, 1.3);
}

TRgb Mix(TRgb a, TRgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

} // namespace

TAlbedoMap::TAlbedoMap(int size) : size_(size), albedo_(static_cast<std::size_t>(size * size)) {
    const double half = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double px = (x + 0.5 - half) / half;
            double py = (half - (y + 0.5)) / half;
            const double r = std::sqrt(px * px + py * py);
            if (r > 0.999) {
                px *= 0.999 / r;
                py *= 0.999 / r;
            }
            const double pz = std::sqrt(std::max(0.0, 1.0 - px * px - py * py));
            albedo_[static_cast<std::size_t>(y * size + x)] = SurfaceAlbedo(TVec{px, py, pz});
        }
    }
}

TLighting PanelLighting(double phaseAngle, bool unlit) {
    return TLighting{
        phaseAngle,         unlit,          {247.0, 249.0, 211.0}, {128.0, 131.0, 120.0},
        {21.0, 21.0, 21.0}, {9.0, 9.0, 9.0}};
}

std::vector<TRgb> RenderDisc(const TAlbedoMap& map, const TLighting& light,
                             std::vector<double>* coverage, int scale) {
    const int size = map.Size();
    const int samples = size >= 128 ? 3 : 6;
    const double half = size / 2.0;
    const double sunX = std::sin(light.PhaseAngle * Degree);
    const double sunZ = std::cos(light.PhaseAngle * Degree);
    std::vector<TRgb> pixels(static_cast<std::size_t>(size * size), TRgb{0.0, 0.0, 0.0});
    if (coverage != nullptr) {
        coverage->assign(pixels.size(), 0.0);
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double albedo = map.At(x, y);
            const double a = std::min(albedo, 1.0);
            const TRgb lit = Mix(light.LitMare, light.LitHighland, albedo);
            const TRgb dark = Mix(light.DarkMare, light.DarkHighland, a);
            // Shadows of crater walls make the terminator ragged.
            const double baseX = x / static_cast<double>(scale);
            const double baseY = y / static_cast<double>(scale);
            const double rough =
                0.05 * (ValueNoise(TVec{baseX * 0.45, baseY * 0.45, 0.5}, 7) - 0.5) * 2.0;
            TRgb sum{0.0, 0.0, 0.0};
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = (x + (sx + 0.5) / samples - half) / half;
                    const double py = (half - (y + (sy + 0.5) / samples)) / half;
                    const double r2 = px * px + py * py;
                    if (r2 >= 1.0) {
                        continue;
                    }
                    ++inside;
                    const double pz = std::sqrt(1.0 - r2);
                    const double sunward = px * sunX + pz * sunZ;
                    if (light.Unlit ||
                        sunward + rough * std::sqrt(std::max(0.0, 1.0 - sunward * sunward)) <=
                            0.0) {
                        sum = {sum.R + dark.R, sum.G + dark.G, sum.B + dark.B};
                        continue;
                    }
                    // Lommel-Seeliger: even brightness at full moon, dimming
                    // toward the terminator, bright limb on a crescent.
                    const double view = std::max(pz, 1e-3);
                    const double law =
                        2.0 * std::max(sunward, 0.0) / (std::max(sunward, 0.0) + view);
                    const double shade = std::min(1.0, 0.4 + 0.6 * law);
                    sum = {sum.R + lit.R * shade, sum.G + lit.G * shade, sum.B + lit.B * shade};
                }
            }
            const double n = samples * samples;
            pixels[static_cast<std::size_t>(y * size + x)] = {sum.R / n, sum.G / n, sum.B / n};
            if (coverage != nullptr) {
                (*coverage)[static_cast<std::size_t>(y * size + x)] = inside / n;
            }
        }
    }
    return pixels;
}

} // namespace moon
