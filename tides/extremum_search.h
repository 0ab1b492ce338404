// The high and low waters of a tide curve: its slope sampled every ten
// minutes, each change of sign refined to the second, a high and a low water
// hidden within one step found where the slope stays slight, and the hours
// around each new year searched on the blended curve (tide_curve.h).
#pragma once

#include "tide_curve.h"
#include "tides.h"

#include <cstdint>
#include <vector>

namespace tides {

// Every turning point of the curve with from <= time < to (seconds since the
// epoch), in time order.
std::vector<Extreme> turningPoints(const TideCurve& curve, std::int64_t from, std::int64_t to);

// The turning points a table lists whose rule leaves out pairs of a high and
// a low water less than `smallestPair` metres apart in height (0 lists
// every one): the closest pair first, so that what remains does not depend
// on where the range begins; the neighbours a day beyond the range take
// part.
std::vector<Extreme> listedTurningPoints(const TideCurve& curve, std::int64_t from, std::int64_t to,
                                         double smallestPair);

} // namespace tides
