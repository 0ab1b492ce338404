// Tidal currents: the speed of the stream at NOAA's current stations, and
// its slack waters and strongest flood and ebb, from harmonic constants.
//
// The current stations are a table of their own beside the tide stations,
// built into the library and read on the first call of the functions below;
// after that every function is const and safe to call from several threads.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tides.h"

namespace tides {

struct CurrentStation {
    std::string_view id;       // as in the source database, e.g. "noaa/ACT1616"
    std::string_view name;     // e.g. "Pollock Rip Channel (Butler Hole)"
    std::string_view locality; // may be empty
    std::string_view region;   // may be empty
    std::string_view country;  // ISO 3166-1 alpha-2 code
    double latitude = 0;       // degrees north
    double longitude = 0;      // degrees east
    std::string_view timeZone; // IANA zone
    // The bearings (degrees true) the flood and the ebb run towards; NaN
    // where the data gives none.
    double floodDirection = 0;
    double ebbDirection = 0;
    bool subordinate = false; // predicted from a reference station with offsets
    std::string_view referenceId;
    std::string_view licence;
    std::string_view attribution;
};

// Every current station, sorted by id.
std::span<const CurrentStation> allCurrentStations();
// The current station with exactly this id, or nullptr.
const CurrentStation* findCurrentStation(std::string_view id);
// The `count` current stations nearest to a point, closest first.
struct NearCurrentStation {
    const CurrentStation* station = nullptr;
    double distanceKm = 0;
};
std::vector<NearCurrentStation> nearestCurrentStations(double latitude, double longitude,
                                                       std::size_t count);

enum class CurrentEventKind {
    Slack,    // the stream turns
    MaxFlood, // the strongest flood of a flood
    MaxEbb,   // the strongest ebb of an ebb
    MinFlood, // a flood weakens and strengthens again without turning
    MinEbb,   // an ebb does the same
};

struct CurrentEvent {
    Instant time;
    CurrentEventKind kind = CurrentEventKind::Slack;
    double knots = 0; // signed: flood positive, ebb negative; 0 at slack
    // At slack: whether the flood begins (else the ebb).
    bool floodBegins = false;
};

// The speed of a subordinate station: the reference station's curve with
// each of its events moved by its own time offset and its flood and ebb
// scaled by their ratios.
struct CurrentOffsets {
    int slackBeforeFloodMinutes = 0;
    int maxFloodMinutes = 0;
    int slackBeforeEbbMinutes = 0;
    int maxEbbMinutes = 0;
    double floodRatio = 1;
    double ebbRatio = 1;
};

// A reference station's constants: amplitudes in knots along the flood
// direction, and the mean flow added to their sum.
struct CurrentConstants {
    std::vector<Harmonic> harmonics;
    double meanFlow = 0;
};
// The constants a station of the table is predicted from: its own, or its
// reference station's.
const CurrentConstants& constantsOf(const CurrentStation& station);
// A subordinate station's offsets; none for a reference station.
CurrentOffsets offsetsOf(const CurrentStation& station);

class CurrentModel;

// Predictions for one current station. Cheap to copy.
class CurrentPredictor {
public:
    explicit CurrentPredictor(const CurrentStation& station);
    // Constants given directly: amplitudes in knots along the flood
    // direction and the mean flow (knots) added to their sum; for a
    // hydraulic current the amplitudes are in knots squared, and the mean
    // flow is added to the signed square root of their sum.
    CurrentPredictor(const std::vector<Harmonic>& harmonics, double meanFlow, bool hydraulic);
    // The same predicted with a subordinate station's offsets.
    CurrentPredictor(const std::vector<Harmonic>& harmonics, double meanFlow, bool hydraulic,
                     const CurrentOffsets& offsets);

    // Knots, flood positive and ebb negative.
    double knotsAt(Instant t) const;
    std::vector<double> knotsAt(const std::vector<Instant>& times) const;
    // Every slack, maximum and minimum with from <= time < to, in time order.
    std::vector<CurrentEvent> events(Instant from, Instant to) const;

private:
    std::shared_ptr<const CurrentModel> model_;
};

// Knots to metres a second (an international knot is 1852 m an hour).
constexpr double metresPerSecond(double knots) {
    return knots * 1852.0 / 3600.0;
}

} // namespace tides
