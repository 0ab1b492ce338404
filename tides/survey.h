// The lowest and highest waters a station reaches over whole years, read
// quickly: the bounds of a graph's scale.
#pragma once

#include <span>

#include "tides.h"

namespace tides {

struct HeightRange {
    double lowest = 0; // metres above the station's datum
    double highest = 0;
};

// Over the calendar years given (UTC): the heights read on the hour, with a
// parabola through each turning hour and its neighbours, from the station's
// constants without the smallest ones (together at most 5 mm), under the
// yearly nodal convention. Within a centimetre or so of the predicted waters
// at a fraction of the cost of finding them. A subordinate station's are its
// reference station's, corrected as its high and low waters are. Throws
// std::invalid_argument for a station the built-in table does not hold.
HeightRange surveyHeights(const Station& station, std::span<const int> years);

} // namespace tides
