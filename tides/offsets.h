// A subordinate station's corrections to its reference station's high and
// low waters, as NOAA publishes them.
#pragma once

#include "tides.h"

#include <chrono>

namespace tides {

struct Offsets {
    int highMinutes = 0;
    int lowMinutes = 0;
    double highHeight = 1;
    double lowHeight = 1;
    bool ratio = true; // heights multiply, else metres are added

    // A height corrected by `correction`: a ratio, or metres added.
    double corrected(double height, double correction) const {
        return ratio ? height * correction : height + correction;
    }
    // A reference station's high or low water as the subordinate station
    // has it: at its time and with its height corrected.
    Extreme apply(Extreme e) const {
        e.time += std::chrono::minutes{e.high ? highMinutes : lowMinutes};
        e.height = corrected(e.height, e.high ? highHeight : lowHeight);
        return e;
    }
};

} // namespace tides
