// Reciprocals shared by the time scale and the moon-age search, held in
// extended precision: a division by the number is a multiplication by its
// reciprocal. Internal to the ephemeris.
#pragma once

// One degree as a fraction of a turn, 1/360: a longitude in degrees of clock
// offset to days, and the moon-age search's step from degrees of elongation.
inline constexpr long double kPerTurn = 1.0L / 360;
