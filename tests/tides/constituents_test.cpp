// Constituents: speeds as NOAA publishes them, the nodal corrections against
// the independent trigonometric series of the IHO, and every spelling of a
// name in the shipped data understood.
#include "constituents.h"
#include "station_data.h"
#include "tides.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

namespace {

TEST(Constituents, SpeedsAreThePublishedOnes) {
    const std::pair<const char*, double> published[] = {
        {"M2", 28.9841042},  {"S2", 30.0},         {"N2", 28.4397295},   {"K1", 15.0410686},
        {"M4", 57.9682084},  {"O1", 13.9430356},   {"M6", 86.9523127},   {"MK3", 44.0251729},
        {"S4", 60.0},        {"MN4", 57.4238337},  {"NU2", 28.5125831},  {"S6", 90.0},
        {"MU2", 27.9682084}, {"2N2", 27.8953548},  {"OO1", 16.1391017},  {"LAM2", 29.4556253},
        {"S1", 15.0},        {"M1", 14.4966939},   {"J1", 15.5854433},   {"MM", 0.5443747},
        {"SSA", 0.0821373},  {"SA", 0.0410686},    {"MSF", 1.0158958},   {"MF", 1.0980331},
        {"RHO", 13.4715145}, {"Q1", 13.3986609},   {"T2", 29.9589333},   {"R2", 30.0410667},
        {"2Q1", 12.8542862}, {"P1", 14.9589314},   {"2SM2", 31.0158958}, {"M3", 43.4761563},
        {"L2", 29.5284789},  {"2MK3", 42.9271398}, {"K2", 30.0821373},   {"M8", 115.9364166},
        {"MS4", 58.9841042}, {"MKS2", 29.0662415}, {"2MS6", 87.9682084},
    };
    for (const auto& [name, speed] : published) {
        const auto c = tides::constituentNamed(name);
        ASSERT_TRUE(c.has_value()) << name;
        EXPECT_NEAR(tides::speedOf(*c), speed, 5e-7) << name;
    }
}

// The IHO's series in the longitude of the moon's node, N (degrees).
struct Series {
    const char* name;
    double f[4]; // 1, cos N, cos 2N, cos 3N
    double u[3]; // sin N, sin 2N, sin 3N
    double fTolerance;
};

TEST(Constituents, NodalCorrectionsFollowTheNodeAsTheSeriesDo) {
    const Series series[] = {
        {"M2", {1.0004, -0.0373, 0.0002, 0}, {-2.14, 0, 0}, 0.003},
        {"K1", {1.0060, 0.1150, -0.0088, 0.0006}, {-8.86, 0.68, -0.07}, 0.005},
        {"O1", {1.0089, 0.1871, -0.0147, 0.0014}, {10.80, -1.34, 0.19}, 0.005},
        {"K2", {1.0241, 0.2863, 0.0083, -0.0015}, {-17.74, 0.68, -0.04}, 0.006},
        {"Mf", {1.043, 0.414, 0, 0}, {-23.74, 2.68, -0.38}, 0.012},
        {"Mm", {1.0, -0.130, 0, 0}, {0, 0, 0}, 0.005},
        {"N2", {1.0004, -0.0373, 0.0002, 0}, {-2.14, 0, 0}, 0.003},
    };
    constexpr double rad = std::numbers::pi / 180;
    // Twenty years in steps of about 95 days: the node goes round once.
    for (double jd = 2451545.0; jd < 2451545.0 + 20 * 365.25; jd += 95.3) {
        const tides::Astronomy a = tides::astronomyAt(jd);
        const double n = a.n * rad;
        for (const Series& s : series) {
            SCOPED_TRACE(std::string(s.name) + " at N = " + std::to_string(a.n));
            const auto corr = tides::nodalOf(*tides::constituentNamed(s.name), a);
            const double f =
                s.f[0] + s.f[1] * std::cos(n) + s.f[2] * std::cos(2 * n) + s.f[3] * std::cos(3 * n);
            const double u =
                s.u[0] * std::sin(n) + s.u[1] * std::sin(2 * n) + s.u[2] * std::sin(3 * n);
            EXPECT_NEAR(corr.f, f, s.fTolerance);
            EXPECT_NEAR(std::remainder(corr.u - u, 360.0), 0.0, 0.35);
        }
    }
}

// Julian day of 00:00 UTC on 1 January, and on 1 July, of a year.
double julianDayOf(int year, unsigned month) {
    using namespace std::chrono;
    const sys_days day{std::chrono::year{year} / std::chrono::month{month} / 1};
    return 2440587.5 + static_cast<double>(day.time_since_epoch().count());
}

// NOAA's yearly tables: V0 + u at 00:00 UTC on 1 January and f at mid-year,
// as XTide 2.15 predicts with them (its data file
// harmonics-dwf-20191229-free.tcd, tables computed after Schureman's
// Manual); M3 2026 is also Schureman's own formula as worked by hand,
// 98.10 + 1.44 degrees. The tables are printed to 0.01 degree and 0.0001.
TEST(Constituents, YearlyArgumentsAndFactorsAreNoaas) {
    struct Row {
        const char* name;
        int year;
        double v0u; // degrees
        double f;
    };
    const Row rows[] = {
        {"M2", 1990, 259.37, 0.9769},   {"M2", 2026, 66.36, 0.9674},
        {"M2", 2040, 320.87, 0.9826},   {"S2", 1990, 0.00, 1.0000},
        {"S2", 2026, 0.00, 1.0000},     {"S2", 2040, 0.00, 1.0000},
        {"N2", 1990, 324.28, 0.9769},   {"N2", 2026, 59.66, 0.9674},
        {"N2", 2040, 112.86, 0.9826},   {"K1", 1990, 16.66, 1.0795},
        {"K1", 2026, 14.26, 1.1031},    {"K1", 2040, 3.04, 1.0648},
        {"O1", 1990, 240.11, 1.1282},   {"O1", 2026, 50.65, 1.1668},
        {"O1", 2040, 320.87, 1.1043},   {"K2", 1990, 213.91, 1.2020},
        {"K2", 2026, 208.93, 1.2815},   {"K2", 2040, 185.53, 1.1558},
        {"L2", 1990, 2.18, 1.2196},     {"L2", 2026, 250.96, 1.3288},
        {"L2", 2040, 354.69, 1.2825},   {"M1", 1990, 85.45, 1.3324},
        {"M1", 2026, 25.28, 1.0994},    {"M1", 2040, 184.09, 1.1032},
        {"M3", 1990, 29.05, 0.9656},    {"M3", 2026, 99.53, 0.9515},
        {"M3", 2040, 301.30, 0.9740},   {"OO1", 1990, 338.41, 1.5019},
        {"OO1", 2026, 160.77, 1.6946},  {"OO1", 2040, 219.13, 1.3923},
        {"MF", 1990, 319.15, 1.3024},   {"MF", 2026, 145.06, 1.4069},
        {"MF", 2040, 219.13, 1.2406},   {"MM", 1990, 295.09, 0.9184},
        {"MM", 2026, 6.69, 0.8856},     {"MM", 2040, 208.01, 0.9378},
        {"J1", 1990, 314.35, 1.1203},   {"J1", 2026, 22.40, 1.1522},
        {"J1", 2040, 208.00, 1.1001},   {"Q1", 1990, 305.02, 1.1282},
        {"Q1", 2026, 43.96, 1.1668},    {"Q1", 2040, 112.86, 1.1043},
        {"MK3", 1990, 276.03, 1.0546},  {"MK3", 2026, 80.62, 1.0671},
        {"MK3", 2040, 323.91, 1.0462},  {"2MK3", 1990, 142.07, 1.0303},
        {"2MK3", 2026, 118.45, 1.0323}, {"2MK3", 2040, 278.69, 1.0280},
        {"SO1", 1990, 121.57, 1.1203},  {"SO1", 2026, 310.35, 1.1522},
        {"SO1", 2040, 37.24, 1.1001},   {"MP1", 1990, 276.95, 1.1203},
        {"MP1", 2026, 81.07, 1.1522},   {"MP1", 2040, 322.75, 1.1001},
        {"3KM5", 1990, 129.94, 1.2676}, {"3KM5", 2026, 289.55, 1.3675},
        {"3KM5", 2040, 149.43, 1.2092}, {"M3", 2026, 98.10 + 1.44, 0.9515},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.year));
        const auto c = tides::constituentNamed(row.name);
        ASSERT_TRUE(c.has_value());
        const auto january = tides::astronomyAt(julianDayOf(row.year, 1));
        const auto july = tides::nodalOf(*c, tides::astronomyAt(julianDayOf(row.year, 7)));
        const double v0u = tides::argumentOf(*c, january) + july.u;
        // M1's Q is a numerical approximation in the tables as here.
        const double tolerance = std::string_view(row.name) == "M1" ? 0.4 : 0.25;
        EXPECT_NEAR(std::remainder(v0u - row.v0u, 360.0), 0.0, tolerance);
        EXPECT_NEAR(july.f / row.f, 1.0, 0.003);
    }
}

TEST(Constituents, SpellingsOfOneConstituentShareItsModel) {
    const std::vector<std::vector<const char*>> groups = {
        {"SIGMA1", "sigma1", "SGM"},
        {"RHO1", "rho1", "RHO"},
        {"LAMBDA2", "lambda2", "LAM2"},
        {"EPS2", "eps2", "EP2"},
        {"SA", "Sa", "SA_KV"},
        {"S1", "S1_KV"},
        {"MM", "Mm"},
        {"MSQM", "MSqm"},
        {"ALPHA1", "ALP1"},
        {"OQ2", "OQ2_KV"},
        {"MKS2", "3N2"},
        {"NU2", "nu2"},
    };
    for (const auto& group : groups) {
        const auto first = tides::constituentNamed(group[0]);
        ASSERT_TRUE(first.has_value()) << group[0];
        for (const char* other : group) {
            const auto c = tides::constituentNamed(other);
            ASSERT_TRUE(c.has_value()) << other;
            EXPECT_EQ(c->doodson, first->doodson) << other;
            EXPECT_EQ(c->nodal.size(), first->nodal.size()) << other;
        }
    }
}

TEST(Constituents, CompoundNamesAddUpToTheirSpecies) {
    // name, equivalent sum of base constituents written out
    const std::pair<const char*, std::vector<std::pair<const char*, int>>> cases[] = {
        {"MSF", {{"S2", 1}, {"M2", -1}}},
        {"2MK3", {{"M2", 2}, {"K1", -1}}},
        {"MKS2", {{"M2", 1}, {"K2", 1}, {"S2", -1}}},
        {"2MS8", {{"M2", 2}, {"S2", 2}}},
        {"MSKO7", {{"M2", 1}, {"S2", 1}, {"K2", 1}, {"O1", 1}}},
        {"2SNMK2", {{"S2", 2}, {"N2", 1}, {"M2", -1}, {"K2", -1}}},
        {"3MP5", {{"M2", 3}, {"P1", -1}}},
        {"KP1", {{"K2", 1}, {"P1", -1}}},
        {"2KMSN2", {{"K2", 2}, {"M2", 1}, {"S2", -1}, {"N2", -1}}},
        // Of the readings that fit, the one that keeps K2 for the last K.
        {"KKK4", {{"K1", 2}, {"K2", 1}}},
        {"KKKKKKKKKKKKKK2", {{"K1", 10}, {"K2", -4}}},
    };
    const tides::Astronomy a = tides::astronomyAt(2461000.25);
    for (const auto& [name, members] : cases) {
        SCOPED_TRACE(name);
        const auto c = tides::constituentNamed(name);
        ASSERT_TRUE(c.has_value());
        double v = 0, u = 0, f = 1, speed = 0;
        for (const auto& [member, k] : members) {
            const auto m = *tides::constituentNamed(member);
            v += k * tides::argumentOf(m, a);
            speed += k * tides::speedOf(m);
            const auto n = tides::nodalOf(m, a);
            u += k * n.u;
            f *= std::pow(n.f, std::abs(k));
        }
        EXPECT_NEAR(tides::speedOf(*c), speed, 1e-9);
        EXPECT_NEAR(std::remainder(tides::argumentOf(*c, a) - v, 360.0), 0.0, 1e-6);
        EXPECT_NEAR(tides::nodalOf(*c, a).u, u, 1e-9);
        EXPECT_NEAR(tides::nodalOf(*c, a).f, f, 1e-12);
    }
}

// Names no data holds: too long, or with multiples or a species no tide has.
// Each is refused at once, with the reason, and without reading the letters
// (24 K's took minutes when every reading of them was tried).
TEST(Constituents, NamesBeyondTheLimitsAreRefusedWithTheirReason) {
    const std::pair<std::string, const char*> refused[] = {
        {"MS99999999999", "holds a number above 99"},
        {"99999999999MS2", "holds a number above 99"},
        {"2000000000M2000000000S2", "is longer than 16 characters"},
        {"M100S2", "holds a number above 99"},
        {"MS100", "holds a number above 99"},
        {std::string(24, 'K') + "2", "is longer than 16 characters"},
        {std::string(33, 'K') + "2", "is longer than 16 characters"},
        {std::string(16, 'K') + "2", "is longer than 16 characters"},
    };
    for (const auto& [name, reason] : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tides::constituentNamed(name).has_value());
        EXPECT_NE(tides::constituentNameFault(name).find(reason), std::string::npos)
            << tides::constituentNameFault(name);
    }
    for (const char* name : {"M2", "2MS2K2", "4MSL12", "MKL2S2", "99M99S99", "QQ7"}) {
        EXPECT_EQ(tides::constituentNameFault(name), "") << name;
    }
}

TEST(Constituents, EveryNameInTheShippedDataIsModelled) {
    std::set<std::string> unknown;
    std::size_t names = 0;
    const tides::StationTable& table = tides::stationTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        for (const tides::Harmonic& h : table.harmonics(k)) {
            ++names;
            if (!tides::constituentNamed(h.name)) {
                unknown.insert(h.name);
            }
        }
    }
    EXPECT_GT(names, 0u);
    EXPECT_TRUE(unknown.empty()) << *unknown.begin();
}

TEST(Constituents, AnUnknownNameIsReportedAndTheRestStillPredict) {
    const tides::Predictor withUnknown({{"M2", 1.2, 40}, {"XQ7", 0.5, 0}, {"K1", 0.3, 10}}, 0);
    const tides::Predictor known({{"M2", 1.2, 40}, {"K1", 0.3, 10}}, 0);
    EXPECT_EQ(withUnknown.unknownConstituents(), std::vector<std::string>{"XQ7"});
    const tides::Instant t{std::chrono::seconds{1767225600}};
    EXPECT_EQ(withUnknown.heightAt(t), known.heightAt(t));
}

} // namespace
