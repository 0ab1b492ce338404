// Tide predictions for real harbours from harmonic constants.
//
// The station data is built into the library and read lazily: nothing of it
// is parsed until one of the station functions below is
// first called. After that every function is const and safe to call from
// several threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tides {

// A UTC instant to the second.
using Instant = std::chrono::sys_seconds;

// How the nodal corrections follow the 18.6-year turn of the moon's node.
enum class NodalConvention {
    // NOAA's tables: the equilibrium arguments V0 at 00:00 UTC on 1 January,
    // u and f at 00:00 UTC on 1 July, all held through the calendar year.
    Yearly,
    // u and f followed through the year, day by day.
    Continuous,
};

// When the moon counts as risen or set at a harbour: the definition its
// country's almanacs follow.
enum class MoonriseRule {
    UpperLimb, // the upper limb on the horizon (USNO, HMNAO)
    Centre,    // the centre on the horizon (NAOJ, and so Japan's tables)
};

struct Station {
    std::string_view id;        // as in the source database, e.g. "noaa/9414290"
    std::string_view name;      // romanised, e.g. "Kagoshima"
    std::string_view localName; // in the place's own script, e.g. "鹿児島"; may be empty
    std::string_view reading; // the local name's reading in hiragana, e.g. "かごしま"; may be empty
    std::string_view locality; // may be empty
    std::string_view region;   // may be empty
    std::string_view country;  // ISO 3166-1 alpha-2 code, e.g. "JP"
    double latitude = 0;       // degrees north
    double longitude = 0;      // degrees east
    std::string_view timeZone; // IANA zone, e.g. "Asia/Tokyo"
    // The level heights are given above: a chart datum ("MLLW", "NLLW",
    // "LAT", ...) or "MSL" where the data names none.
    std::string_view datumName;
    double datumBelowMsl = 0; // metres the datum lies below mean sea level
    bool subordinate = false; // predicted from a reference station with offsets
    // Offered in lists and searches; false for a gauge that another entry
    // for the same place stands for (it stays reachable by its id).
    bool listed = true;
    std::string_view referenceId; // the reference station of a subordinate one
    std::string_view licence;     // e.g. "public domain", "cc-by-4.0"
    std::string_view attribution; // the notice to show with its predictions
    // The convention its constants were derived with (a subordinate
    // station's are its reference station's).
    NodalConvention convention = NodalConvention::Continuous;
    // The rule of its tables for what they list: pairs of a high and a low
    // water less than this apart in height (metres) are left out; 0 lists
    // every turning point.
    double smallestPair = 0;
    MoonriseRule moonrise = MoonriseRule::UpperLimb;
    // Its place in the built-in table, which its constants are read by;
    // empty for a station made elsewhere.
    std::optional<std::uint32_t> entry;
};

struct Extreme {
    Instant time;
    bool high = false; // high water, else low water
    double height = 0; // metres above the station's datum
};

// Whether the station data has been read yet.
bool stationDataLoaded();

// Every station, sorted by id. A station's texts lie in the built-in table,
// which lasts as long as the program.
std::span<const Station> allStations();
// The station with exactly this id, or nullptr.
const Station* findStation(std::string_view id);
// Searching by name and place is in station_search.h.

// Whether a station of the built-in table can be predicted: it has harmonic
// constants, or it is subordinate to a station that has. False for a
// station made elsewhere.
bool hasConstants(const Station& station);

struct NearStation {
    const Station* station = nullptr;
    double distanceKm = 0;
};
// The `count` stations nearest to a point, closest first (great-circle
// distance on a sphere of the earth's mean radius).
std::vector<NearStation> nearestStations(double latitude, double longitude, std::size_t count);

struct Harmonic {
    std::string name;     // as in the data, e.g. "M2", "sigma1", "SA_KV"
    double amplitude = 0; // metres
    double phase = 0;     // Greenwich phase lag in degrees, UTC
};

class Model;

// Predictions for one station. Cheap to copy; build one per station.
class Predictor {
public:
    // A station of the built-in table (Station::entry); a subordinate
    // station uses its reference station's constants. Throws
    // std::invalid_argument for a station made elsewhere.
    explicit Predictor(const Station& station);
    // Constants given directly, heights above mean sea level plus
    // `datumBelowMsl`; `smallestPair` as in Station.
    Predictor(const std::vector<Harmonic>& harmonics, double datumBelowMsl,
              NodalConvention convention = NodalConvention::Yearly, double smallestPair = 0);

    // Metres above the station's datum. A subordinate station follows its
    // reference station's curve, its time corrections interpolated between
    // its high and low waters and its level carried from the reference's
    // range between two waters onto their corrected heights.
    double heightAt(Instant t) const;
    // The heights at many instants, in any order: the astronomy of each day
    // and a subordinate station's reference tides are worked out once.
    std::vector<double> heightsAt(const std::vector<Instant>& times) const;
    // Every high and low water with from <= time < to, in time order.
    std::vector<Extreme> extremes(Instant from, Instant to) const;
    // Names in the data that the engine has no model for; they take no part
    // in the predictions.
    const std::vector<std::string>& unknownConstituents() const;

private:
    std::shared_ptr<const Model> model_;
};

} // namespace tides
