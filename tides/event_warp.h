// The time of a subordinate station, tide or current: each of its events
// (high and low waters, slacks and strongest streams) is one of its reference
// station's moved by an offset, and an instant between two of them stands for
// the reference station's instant the same share of the way between theirs.
#pragma once

#include "tides.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace tides {

class EventWarp {
public:
    // Where an instant lies: between events `first` and `first + 1`, the
    // share of the way from one to the other.
    struct Place {
        std::size_t first = 0;
        double share = 0;
    };

    // Adds the event at `moved` that stands for the reference station's at
    // `reference`, in time order. One not after the event before (offsets
    // larger than the interval between them) is left out, so that the events
    // keep their order; returns whether it was kept.
    bool add(Instant moved, Instant reference) {
        if (!moved_.empty() && moved <= moved_.back()) {
            return false;
        }
        moved_.push_back(moved);
        reference_.push_back(reference);
        return true;
    }

    // The place of `t`; none before the first event or from the last on.
    std::optional<Place> placeOf(Instant t) const {
        const auto after = std::upper_bound(moved_.begin(), moved_.end(), t);
        if (after == moved_.begin() || after == moved_.end()) {
            return std::nullopt;
        }
        const auto first = static_cast<std::size_t>(after - moved_.begin()) - 1;
        const double share = static_cast<double>((t - moved_[first]).count()) /
                             static_cast<double>((moved_[first + 1] - moved_[first]).count());
        return Place{first, share};
    }

    // The reference station's instant at a place, as the reference event
    // before it and the seconds from that event on.
    Instant referenceEvent(const Place& p) const { return reference_[p.first]; }
    double secondsAfterEvent(const Place& p) const {
        return p.share *
               static_cast<double>((reference_[p.first + 1] - reference_[p.first]).count());
    }

private:
    std::vector<Instant> moved_;
    std::vector<Instant> reference_;
};

} // namespace tides
