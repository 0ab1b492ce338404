// Writes Tidora's current stations (constants, mean flow, bearings and
// subordinate offsets) into a TCD file for XTide, so that XTide predicts
// with its own constituent definitions from exactly Tidora's constants, and
// prints each station's constants in the form of the reference fixture.
// A station named "xtide:NAME" is one of XTide's own file (a hydraulic
// current in knots squared, which the shipped table has none of): it is
// not written, only its constants printed, with the names Tidora reads.
// Used by make_xtide_current_fixture.py; built by hand like xtide_tcd.cpp,
// from the repository's root, against a build of the project and Debian's
// libtcd-dev (XTIDE_TCD names XTide's own file where it is not Debian's):
//
//   g++ -std=c++20 -I. -Itides tools/tides-fixture/xtide_current_tcd.cpp
//       BUILD/tides/libtides.a BUILD/ephemeris/libephemeris.a -ltcd
//       -o xtide_current_tcd
#include "tides/currents.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>
extern "C" {
#include <tcd.h>
}

// XTide's own file (Debian's xtide-data), or the one XTIDE_TCD names.
static const char* xtideFile = std::getenv("XTIDE_TCD")
                                   ? std::getenv("XTIDE_TCD")
                                   : "/usr/share/xtide/harmonics-dwf-20191229-free.tcd";
// Tidora name (upper case) -> XTide name, where they differ.
static const std::map<std::string, std::string> renames = {
    {"LAMBDA2", "LDA2"}, {"LAM2", "LDA2"}, {"RHO", "RHO1"},    {"SIGMA1", "SIG1"},
    {"THETA1", "THE1"},  {"EP2", "EPS2"},  {"ALPHA1", "ALP1"}, {"BETA1", "BET1"},
};
static std::string upper(std::string s) {
    for (auto& c : s)
        c = (char)std::toupper((unsigned char)c);
    return s;
}
static int hhmm(int minutes) {
    int a = std::abs(minutes);
    int v = a / 60 * 100 + a % 60;
    return minutes < 0 ? -v : v;
}
static int minutesOf(int hhmmValue) {
    int a = std::abs(hhmmValue);
    int v = a / 100 * 60 + a % 100;
    return hhmmValue < 0 ? -v : v;
}

struct Xtide {
    std::vector<std::string> names;
    std::vector<double> speeds;
    std::vector<std::vector<float>> eq, nf;
    DB_HEADER_PUBLIC header;
};

static void printConstants(const std::vector<tides::Harmonic>& hs, double meanFlow) {
    std::printf("mean %.6f\n", meanFlow);
    for (const auto& h : hs)
        std::printf("constant %s %.6f %.4f\n", h.name.c_str(), h.amplitude, h.phase);
}

// A station of XTide's file: its constants (a subordinate one's reference's)
// and offsets, printed.
static bool printXtide(const char* name) {
    if (!open_tide_db((char*)xtideFile))
        return false;
    TIDE_RECORD r;
    long i = search_station((char*)name);
    if (i < 0 || !read_tide_record(i, &r))
        return false;
    TIDE_RECORD ref = r;
    if (r.header.record_type == SUBORDINATE_STATION)
        read_tide_record(r.header.reference_station, &ref);
    DB_HEADER_PUBLIC h = get_tide_db_header();
    std::map<std::string, std::string> back;
    for (auto& [t, x] : renames)
        back[x] = t;
    std::vector<tides::Harmonic> hs;
    for (unsigned c = 0; c < h.constituents; ++c) {
        if (ref.amplitude[c] == 0)
            continue;
        std::string n = get_constituent(c);
        if (back.count(n))
            n = back[n];
        // The epochs of the file are for the station's meridian; the engine
        // takes them for UTC.
        double phase =
            ref.epoch[c] - get_speed(c) * (ref.zone_offset / 100 + (ref.zone_offset % 100) / 60.0);
        hs.push_back({n, ref.amplitude[c], std::fmod(std::fmod(phase, 360.0) + 360.0, 360.0)});
    }
    std::printf("station xtide:%s\n", name);
    std::printf("hydraulic %d\n", std::strstr(get_level_units(ref.level_units), "^2") != nullptr);
    printConstants(hs, ref.datum_offset);
    if (r.header.record_type == SUBORDINATE_STATION) {
        std::printf("offsets %d %d %d %d %.4f %.4f\n", minutesOf(r.flood_begins),
                    minutesOf(r.max_time_add), minutesOf(r.ebb_begins), minutesOf(r.min_time_add),
                    r.max_level_multiply, r.min_level_multiply);
    }
    close_tide_db();
    return true;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: xtide_current_tcd OUT.tcd ID|xtide:NAME...\n");
        return 2;
    }
    if (!open_tide_db((char*)xtideFile))
        return 1;
    Xtide x;
    x.header = get_tide_db_header();
    std::map<std::string, int> index;
    for (unsigned i = 0; i < x.header.constituents; ++i) {
        x.names.push_back(get_constituent(i));
        x.speeds.push_back(get_speed(i));
        float* e = get_equilibriums(i);
        float* f = get_node_factors(i);
        x.eq.emplace_back(e, e + x.header.number_of_years);
        x.nf.emplace_back(f, f + x.header.number_of_years);
        index[x.names.back()] = (int)i;
    }
    close_tide_db();
    std::vector<const tides::CurrentStation*> wanted;
    for (int a = 2; a < argc; ++a) {
        if (std::strncmp(argv[a], "xtide:", 6) == 0) {
            if (!printXtide(argv[a] + 6)) {
                std::fprintf(stderr, "xtide_current_tcd: no station %s in XTide's file\n",
                             argv[a] + 6);
                return 1;
            }
            continue;
        }
        const tides::CurrentStation* s = tides::findCurrentStation(argv[a]);
        if (!s) {
            std::fprintf(stderr, "xtide_current_tcd: no current station %s\n", argv[a]);
            return 1;
        }
        if (s->subordinate)
            wanted.push_back(tides::findCurrentStation(s->referenceId));
        wanted.push_back(s);
        std::printf("station %s\nhydraulic 0\n", argv[a]);
        printConstants(tides::constantsOf(*s).harmonics, tides::constantsOf(*s).meanFlow);
        if (s->subordinate) {
            const tides::CurrentOffsets o = tides::offsetsOf(*s);
            std::printf("offsets %d %d %d %d %.4f %.4f\n", o.slackBeforeFloodMinutes,
                        o.maxFloodMinutes, o.slackBeforeEbbMinutes, o.maxEbbMinutes, o.floodRatio,
                        o.ebbRatio);
        }
    }
    std::vector<char*> cnames;
    std::vector<float*> eqp, nfp;
    for (unsigned i = 0; i < x.header.constituents; ++i) {
        cnames.push_back(x.names[i].data());
        eqp.push_back(x.eq[i].data());
        nfp.push_back(x.nf[i].data());
    }
    if (!create_tide_db((char*)argv[1], x.header.constituents, cnames.data(), x.speeds.data(),
                        x.header.start_year, x.header.number_of_years, eqp.data(), nfp.data()))
        return 1;
    DB_HEADER_PUBLIC db = get_tide_db_header();
    const int knots = find_level_units((char*)"knots");
    std::map<const tides::CurrentStation*, int> recordOf;
    int records = 0;
    for (const tides::CurrentStation* s : wanted) {
        if (recordOf.count(s))
            continue;
        TIDE_RECORD r;
        std::memset(&r, 0, sizeof r);
        r.header.latitude = s->latitude;
        r.header.longitude = s->longitude;
        r.header.tzfile = (short)find_or_add_tzfile((char*)":UTC", &db);
        std::snprintf(r.header.name, sizeof r.header.name, "%.*s", (int)s->id.size(), s->id.data());
        std::snprintf(r.source, sizeof r.source, "tidora");
        std::snprintf(r.station_id, sizeof r.station_id, "%.*s", (int)s->id.size(), s->id.data());
        r.level_units = (unsigned char)knots;
        r.datum = (short)find_or_add_datum((char*)"Null", &db);
        r.max_direction = std::isnan(s->floodDirection) ? 361 : (int)std::lround(s->floodDirection);
        r.min_direction = std::isnan(s->ebbDirection) ? 361 : (int)std::lround(s->ebbDirection);
        if (!s->subordinate) {
            r.header.record_type = REFERENCE_STATION;
            r.header.reference_station = -1;
            r.datum_offset = (float)tides::constantsOf(*s).meanFlow;
            for (const auto& h : tides::constantsOf(*s).harmonics) {
                std::string u = upper(h.name);
                auto rn = renames.find(u);
                auto it = index.find(rn != renames.end() ? rn->second : u);
                if (it == index.end()) {
                    std::fprintf(stderr, "xtide_current_tcd: %s not in XTide's set\n",
                                 h.name.c_str());
                    continue;
                }
                r.amplitude[it->second] = (float)h.amplitude;
                r.epoch[it->second] = (float)std::fmod(std::fmod(h.phase, 360.0) + 360.0, 360.0);
            }
        } else {
            const tides::CurrentOffsets o = tides::offsetsOf(*s);
            r.header.record_type = SUBORDINATE_STATION;
            r.header.reference_station = recordOf.at(tides::findCurrentStation(s->referenceId));
            r.flood_begins = hhmm(o.slackBeforeFloodMinutes);
            r.max_time_add = hhmm(o.maxFloodMinutes);
            r.ebb_begins = hhmm(o.slackBeforeEbbMinutes);
            r.min_time_add = hhmm(o.maxEbbMinutes);
            r.max_level_multiply = (float)o.floodRatio;
            r.min_level_multiply = (float)o.ebbRatio;
        }
        if (!add_tide_record(&r, &db)) {
            std::fprintf(stderr, "xtide_current_tcd: could not add %.*s\n", (int)s->id.size(),
                         s->id.data());
            return 1;
        }
        recordOf[s] = records++;
    }
    close_tide_db();
    std::fprintf(stderr, "xtide_current_tcd: %d stations written to %s\n", records, argv[1]);
}
