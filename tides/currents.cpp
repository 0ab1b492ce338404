#include "currents.h"
#include "event_warp.h"
#include "table_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

namespace tides {

extern const unsigned char currentsData[];
extern const std::size_t currentsDataSize;

namespace {

static_assert(std::endian::native == std::endian::little, "the table is read in place");

constexpr std::int64_t secondsPerDay = 86400;

struct Entry {
    CurrentConstants constants;  // a reference station's
    std::uint32_t reference = 0; // a subordinate station's
    CurrentOffsets offsets;
};

struct Table {
    std::vector<CurrentStation> stations;
    std::vector<Entry> entries;
};

const Table& table() {
    static const Table read = [] {
        Table t;
        TableReader r({currentsData, currentsDataSize}, "current station table");
        const auto magic = r.take(4);
        if (std::memcmp(magic.data(), "CURS", 4) != 0 || r.next<std::uint32_t>() != 1) {
            throw std::runtime_error("current station table has an unknown layout");
        }
        const auto strings = r.take(r.next<std::uint32_t>());
        const auto text = [&](std::uint32_t at) {
            if (at >= strings.size()) {
                throw std::runtime_error("current station table names a string past its end");
            }
            return std::string_view(reinterpret_cast<const char*>(strings.data()) + at);
        };
        const std::uint32_t count = r.next<std::uint32_t>();
        t.stations.resize(count);
        t.entries.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            CurrentStation& s = t.stations[i];
            for (std::string_view* field : {&s.id, &s.name, &s.locality, &s.region, &s.country,
                                            &s.timeZone, &s.licence, &s.attribution}) {
                *field = text(r.next<std::uint32_t>());
            }
            s.latitude = r.next<double>();
            s.longitude = r.next<double>();
            s.floodDirection = r.next<float>();
            s.ebbDirection = r.next<float>();
            Entry& e = t.entries[i];
            s.subordinate = r.next<std::uint8_t>() == 1;
            if (s.subordinate) {
                e.reference = r.next<std::uint32_t>();
                if (e.reference >= count) {
                    throw std::runtime_error("current station table names no such reference");
                }
                for (int* minutes : {&e.offsets.slackBeforeFloodMinutes, &e.offsets.maxFloodMinutes,
                                     &e.offsets.slackBeforeEbbMinutes, &e.offsets.maxEbbMinutes}) {
                    *minutes = r.next<std::int16_t>();
                }
                e.offsets.floodRatio = r.next<float>();
                e.offsets.ebbRatio = r.next<float>();
            } else {
                e.constants.meanFlow = r.next<float>();
                e.constants.harmonics.resize(r.next<std::uint16_t>());
                for (Harmonic& h : e.constants.harmonics) {
                    h.name = std::string(text(r.next<std::uint32_t>()));
                    h.amplitude = r.next<float>();
                    h.phase = r.next<float>();
                }
            }
        }
        for (CurrentStation& s : t.stations) {
            if (s.subordinate) {
                s.referenceId = t.stations[t.entries[&s - t.stations.data()].reference].id;
            }
        }
        if (!r.atEnd()) {
            throw std::runtime_error("current station table has bytes past its end");
        }
        return t;
    }();
    return read;
}

double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double r = std::numbers::pi / 180;
    const double h =
        std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
        std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2 * 6371.0088 * std::asin(std::sqrt(std::min(1.0, h)));
}

Instant at(std::int64_t seconds) {
    return Instant{std::chrono::seconds{seconds}};
}

std::int64_t secondsOf(Instant t) {
    return t.time_since_epoch().count();
}

} // namespace

// The reference curve, and for a subordinate station the offsets that move
// and scale it.
class CurrentModel {
public:
    CurrentModel(const std::vector<Harmonic>& harmonics, double meanFlow, bool hydraulic,
                 std::optional<CurrentOffsets> offsets)
        : sum_(harmonics, 0, NodalConvention::Yearly), meanFlow_(meanFlow), hydraulic_(hydraulic),
          offsets_(offsets) {}

    double knotsAt(Instant t) const {
        if (!offsets_) {
            return speedAt(t);
        }
        return knotsAt(std::vector<Instant>{t}).front();
    }

    std::vector<double> knotsAt(const std::vector<Instant>& times) const {
        std::vector<double> knots;
        if (times.empty()) {
            return knots;
        }
        if (!offsets_) {
            knots = sum_.heightsAt(times);
            for (double& v : knots) {
                v = speed(v);
            }
            return knots;
        }
        const auto [low, high] = std::minmax_element(times.begin(), times.end());
        EventWarp warp;
        subordinateEvents(*low, *high + std::chrono::seconds{1}, warp);
        std::vector<Instant> referenceTimes;
        referenceTimes.reserve(times.size());
        for (const Instant t : times) {
            // Outside the events found, the instant itself.
            const auto place = warp.placeOf(t);
            referenceTimes.push_back(
                place ? warp.referenceEvent(*place) +
                            std::chrono::seconds{std::llround(warp.secondsAfterEvent(*place))}
                      : t);
        }
        knots = sum_.heightsAt(referenceTimes);
        for (double& v : knots) {
            v = speed(v);
            v *= v > 0 ? offsets_->floodRatio : offsets_->ebbRatio;
        }
        return knots;
    }

    std::vector<CurrentEvent> events(Instant from, Instant to) const {
        EventWarp warp;
        std::vector<CurrentEvent> found =
            offsets_ ? subordinateEvents(from, to, warp) : referenceEvents(from, to);
        std::erase_if(found, [&](const CurrentEvent& e) { return e.time < from || e.time >= to; });
        return found;
    }

private:
    // The speed the constants' sum stands for: for a hydraulic current its
    // signed square root; the mean flow is added to either.
    double speed(double sum) const {
        return (hydraulic_ ? std::copysign(std::sqrt(std::fabs(sum)), sum) : sum) + meanFlow_;
    }

    // The turning points of the sum (those of the speed, which grows with
    // it), and between two of opposite speeds the instant the speed crosses
    // zero, to the second.
    std::vector<CurrentEvent> referenceEvents(Instant from, Instant to) const {
        const std::vector<Extreme> turns =
            sum_.extremes(from - std::chrono::days{1}, to + std::chrono::days{1});
        std::vector<CurrentEvent> found;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const Extreme& e = turns[i];
            const double knots = speed(e.height);
            if (i > 0 && (speed(turns[i - 1].height) > 0) != (knots > 0)) {
                found.push_back({slackBetween(turns[i - 1].time, e.time), CurrentEventKind::Slack,
                                 0, knots > 0});
            }
            const CurrentEventKind kind =
                e.high ? (knots > 0 ? CurrentEventKind::MaxFlood : CurrentEventKind::MinEbb)
                       : (knots > 0 ? CurrentEventKind::MinFlood : CurrentEventKind::MaxEbb);
            found.push_back({e.time, kind, knots, false});
        }
        return found;
    }

    // The crossing of zero between two turning points, where the speed runs
    // from one sign to the other without turning.
    Instant slackBetween(Instant a, Instant b) const {
        std::int64_t low = secondsOf(a);
        std::int64_t high = secondsOf(b);
        const bool rising = speedAt(a) <= 0;
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            if ((speedAt(at(mid)) <= 0) == rising) {
                low = mid;
            } else {
                high = mid;
            }
        }
        return at(high);
    }

    std::chrono::seconds offsetOf(const CurrentEvent& e) const {
        int minutes = 0;
        switch (e.kind) {
        case CurrentEventKind::Slack:
            minutes =
                e.floodBegins ? offsets_->slackBeforeFloodMinutes : offsets_->slackBeforeEbbMinutes;
            break;
        case CurrentEventKind::MaxFlood:
        case CurrentEventKind::MinFlood:
            minutes = offsets_->maxFloodMinutes;
            break;
        case CurrentEventKind::MaxEbb:
        case CurrentEventKind::MinEbb:
            minutes = offsets_->maxEbbMinutes;
            break;
        }
        return std::chrono::minutes{minutes};
    }

    // The reference station's events moved by their offsets and scaled by
    // the ratios, from a day before `from` to a day after `to` beyond the
    // largest offset, each also added to `warp`, which the curve between
    // them is interpolated by. An event moved past its neighbour is left
    // out.
    std::vector<CurrentEvent> subordinateEvents(Instant from, Instant to, EventWarp& warp) const {
        const CurrentOffsets& o = *offsets_;
        const auto largest = std::chrono::minutes{
            std::max({std::abs(o.slackBeforeFloodMinutes), std::abs(o.maxFloodMinutes),
                      std::abs(o.slackBeforeEbbMinutes), std::abs(o.maxEbbMinutes)})};
        std::vector<CurrentEvent> found;
        for (CurrentEvent e : referenceEvents(from - largest, to + largest)) {
            const Instant referenceAt = e.time;
            e.time += offsetOf(e);
            if (!warp.add(e.time, referenceAt)) {
                continue;
            }
            e.knots *= e.knots > 0 ? o.floodRatio : o.ebbRatio;
            found.push_back(e);
        }
        return found;
    }

    double speedAt(Instant t) const { return speed(sum_.heightAt(t)); }

    Predictor sum_;
    double meanFlow_ = 0;
    bool hydraulic_ = false;
    std::optional<CurrentOffsets> offsets_;
};

std::span<const CurrentStation> allCurrentStations() {
    return table().stations;
}

const CurrentStation* findCurrentStation(std::string_view id) {
    const auto& stations = table().stations;
    const auto it =
        std::lower_bound(stations.begin(), stations.end(), id,
                         [](const CurrentStation& s, std::string_view key) { return s.id < key; });
    return it != stations.end() && it->id == id ? &*it : nullptr;
}

std::vector<NearCurrentStation> nearestCurrentStations(double latitude, double longitude,
                                                       std::size_t count) {
    std::vector<NearCurrentStation> near;
    for (const CurrentStation& s : table().stations) {
        near.push_back({&s, distanceKm(latitude, longitude, s.latitude, s.longitude)});
    }
    const std::size_t kept = std::min(count, near.size());
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(kept), near.end(),
                      [](const NearCurrentStation& a, const NearCurrentStation& b) {
                          return a.distanceKm < b.distanceKm ||
                                 (a.distanceKm == b.distanceKm && a.station->id < b.station->id);
                      });
    near.resize(kept);
    return near;
}

namespace {

const Entry& entryOf(const CurrentStation& station) {
    const Table& t = table();
    const auto index = static_cast<std::size_t>(&station - t.stations.data());
    if (index >= t.stations.size()) {
        throw std::invalid_argument("not a station of the current table");
    }
    return t.entries[index];
}

} // namespace

const CurrentConstants& constantsOf(const CurrentStation& station) {
    const Entry& own = entryOf(station);
    return station.subordinate ? table().entries[own.reference].constants : own.constants;
}

CurrentOffsets offsetsOf(const CurrentStation& station) {
    return station.subordinate ? entryOf(station).offsets : CurrentOffsets{};
}

CurrentPredictor::CurrentPredictor(const CurrentStation& station) {
    const CurrentConstants& c = constantsOf(station);
    model_ = std::make_shared<CurrentModel>(
        c.harmonics, c.meanFlow, false,
        station.subordinate ? std::optional<CurrentOffsets>(offsetsOf(station)) : std::nullopt);
}

CurrentPredictor::CurrentPredictor(const std::vector<Harmonic>& harmonics, double meanFlow,
                                   bool hydraulic)
    : model_(std::make_shared<CurrentModel>(harmonics, meanFlow, hydraulic, std::nullopt)) {}

CurrentPredictor::CurrentPredictor(const std::vector<Harmonic>& harmonics, double meanFlow,
                                   bool hydraulic, const CurrentOffsets& offsets)
    : model_(std::make_shared<CurrentModel>(harmonics, meanFlow, hydraulic, offsets)) {}

double CurrentPredictor::knotsAt(Instant t) const {
    return model_->knotsAt(t);
}

std::vector<double> CurrentPredictor::knotsAt(const std::vector<Instant>& times) const {
    return model_->knotsAt(times);
}

std::vector<CurrentEvent> CurrentPredictor::events(Instant from, Instant to) const {
    return model_->events(from, to);
}

} // namespace tides
