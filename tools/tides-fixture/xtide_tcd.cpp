// Writes Tidora's harmonic constants (and subordinate offsets) into a TCD
// file for XTide, so that XTide predicts with its own (NOAA's) constituent
// definitions, speeds and yearly V0+u and f from exactly Tidora's
// amplitudes, phases and datum offsets. Used by make_xtide_fixture.py;
// built by hand, against a build of the project and Debian's libtcd-dev:
//
//   g++ -std=c++20 -I. xtide_tcd.cpp BUILD/tides/libtides.a \
//       BUILD/ephemeris/libephemeris.a -ltcd -o xtide_tcd
#include "tides/station_data.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>
extern "C" {
#include <tcd.h>
}

static const char* xtideFile = "/usr/share/xtide/harmonics-dwf-20191229-free.tcd";

// Tidora name (upper case, _KV removed) -> XTide name, where they differ.
static const std::map<std::string, std::string> renames = {
    {"LAM2", "LDA2"},   {"LAMBDA2", "LDA2"},  {"RHO", "RHO1"},        {"SGM", "SIG1"},
    {"SIGMA1", "SIG1"}, {"THETA1", "THE1"},   {"EP2", "EPS2"},        {"ALPHA1", "ALP1"},
    {"BETA1", "BET1"},  {"M(KS)2", ""},       {"M2KS2", "M2(KS)2"},   {"2MS8", "2(MS)8"},
    {"2MN8", "2(MN)8"}, {"2MLNS6", "2MNLS6"}, {"2SNMK2", "2SN(MK)2"}, {"2KMSN2", "2KM(SN)2"},
    {"3N2", "MKS2"},    {"R3", "SK3"},        {"OO2", "OQ2"},
};

static std::string upper(std::string s) {
    if (s.size() > 3 && s.ends_with("_KV"))
        s.resize(s.size() - 3);
    for (auto& c : s)
        c = (char)std::toupper((unsigned char)c);
    return s;
}

static int hhmm(int minutes) {
    int a = std::abs(minutes);
    int v = a / 60 * 100 + a % 60;
    return minutes < 0 ? -v : v;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mktcd OUT.tcd all|ID...\n");
        return 2;
    }
    // XTide's constituent definitions.
    if (!open_tide_db((char*)xtideFile))
        return 1;
    DB_HEADER_PUBLIC h = get_tide_db_header();
    unsigned nc = h.constituents;
    std::vector<std::string> names(nc);
    std::vector<char*> cnames(nc);
    std::vector<double> speeds(nc);
    std::vector<std::vector<float>> eq(nc), nf(nc);
    std::vector<float*> eqp(nc), nfp(nc);
    std::map<std::string, int> index;
    for (unsigned i = 0; i < nc; ++i) {
        names[i] = get_constituent(i);
        speeds[i] = get_speed(i);
        float* e = get_equilibriums(i);
        float* f = get_node_factors(i);
        eq[i].assign(e, e + h.number_of_years);
        nf[i].assign(f, f + h.number_of_years);
        index[names[i]] = (int)i;
    }
    close_tide_db();
    for (unsigned i = 0; i < nc; ++i) {
        cnames[i] = names[i].data();
        eqp[i] = eq[i].data();
        nfp[i] = nf[i].data();
    }

    const auto& t = tides::stationTable();
    std::vector<std::size_t> wanted;
    std::set<std::size_t> seen;
    auto want = [&](std::size_t i) {
        if (seen.insert(i).second)
            wanted.push_back(i);
    };
    for (int a = 2; a < argc; ++a) {
        bool all = std::strcmp(argv[a], "all") == 0;
        bool found = false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (all || t.station(i).id == argv[a]) {
                found = true;
                if (t.station(i).subordinate)
                    want(t.source(i).reference);
            }
        }
        for (std::size_t i = 0; i < t.size(); ++i)
            if (all || t.station(i).id == argv[a])
                want(i);
        if (!found) {
            std::fprintf(stderr, "mktcd: no station %s\n", argv[a]);
            return 1;
        }
    }
    // References first so subordinates can name their record numbers.
    std::stable_partition(wanted.begin(), wanted.end(),
                          [&](std::size_t i) { return !t.station(i).subordinate; });

    if (!create_tide_db((char*)argv[1], nc, cnames.data(), speeds.data(), h.start_year,
                        h.number_of_years, eqp.data(), nfp.data()))
        return 1;
    DB_HEADER_PUBLIC db = get_tide_db_header();
    int meters = find_level_units((char*)"meters");
    std::map<std::size_t, int> recordOf;
    std::map<std::string, int> unmapped;
    int records = 0;
    for (std::size_t i : wanted) {
        const tides::Station& s = t.station(i);
        TIDE_RECORD r;
        std::memset(&r, 0, sizeof r);
        r.header.latitude = s.latitude;
        r.header.longitude = s.longitude;
        r.header.tzfile = (short)find_or_add_tzfile((char*)":UTC", &db);
        std::snprintf(r.header.name, sizeof r.header.name, "%.*s", (int)s.id.size(), s.id.data());
        std::snprintf(r.source, sizeof r.source, "tidora");
        std::snprintf(r.station_id, sizeof r.station_id, "%.*s", (int)s.id.size(), s.id.data());
        r.country = 0;
        r.level_units = (unsigned char)meters;
        r.datum = (short)find_or_add_datum((char*)std::string(s.datumName).c_str(), &db);
        if (!s.subordinate) {
            r.header.record_type = REFERENCE_STATION;
            r.header.reference_station = -1;
            r.datum_offset = (float)s.datumBelowMsl;
            r.zone_offset = 0;
            for (const auto& hm : t.harmonics(i)) {
                std::string u = upper(hm.name);
                auto rn = renames.find(u);
                std::string x = rn != renames.end() ? rn->second : u;
                auto it = index.find(x);
                if (x.empty() || it == index.end()) {
                    unmapped[hm.name]++;
                    continue;
                }
                r.amplitude[it->second] = (float)hm.amplitude;
                r.epoch[it->second] = (float)std::fmod(std::fmod(hm.phase, 360.0) + 360.0, 360.0);
            }
        } else {
            const tides::Offsets o = t.source(i).offsets;
            r.header.record_type = SUBORDINATE_STATION;
            r.header.reference_station = recordOf.at(t.source(i).reference);
            r.max_time_add = hhmm(o.highMinutes);
            r.min_time_add = hhmm(o.lowMinutes);
            if (o.ratio) {
                r.max_level_multiply = (float)o.highHeight;
                r.min_level_multiply = (float)o.lowHeight;
            } else {
                r.max_level_add = (float)o.highHeight;
                r.min_level_add = (float)o.lowHeight;
            }
            r.flood_begins = r.ebb_begins = NULLSLACKOFFSET;
        }
        if (!add_tide_record(&r, &db)) {
            std::fprintf(stderr, "mktcd: could not add %.*s\n", (int)s.id.size(), s.id.data());
            return 1;
        }
        recordOf[i] = records++;
    }
    close_tide_db();
    for (auto& [n, c] : unmapped)
        std::fprintf(stderr, "mktcd: constituent %s not in XTide's set (left out at %d stations)\n",
                     n.c_str(), c);
    std::fprintf(stderr, "mktcd: %d stations written to %s\n", records, argv[1]);
}
