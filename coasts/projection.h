// The map's geometry: the spherical Mercator projection onto a square world
// of side 1, the part of it a window shows, zooming and panning it, and
// finding the point the user clicked. Pure computation on the standard
// library.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "coast_data.h"

namespace coasts {

// The latitude where the square world ends, north and south.
inline constexpr double maxLatitude = 85.05112877980659;

// A point of the projected world: x from 0 at 180° W to 1 at 180° E, y from
// 0 at maxLatitude north to 1 at maxLatitude south.
struct WorldPoint {
    double x = 0;
    double y = 0;
};

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// Latitudes beyond maxLatitude are drawn at the world's edge.
WorldPoint project(GeoPoint point);
GeoPoint unproject(WorldPoint point);

// What a window of width × height pixels shows: the world point at its
// centre and the pixels per world unit.
struct View {
    double width = 0;
    double height = 0;
    WorldPoint centre{0.5, 0.5};
    double scale = 1;

    ScreenPoint toScreen(WorldPoint point) const;
    WorldPoint toWorld(ScreenPoint point) const;
};

// The least and greatest scales: the whole world in the window, and
// a world 2^16 times as large (a few metres a pixel).
double minimumScale(double width, double height);
double maximumScale(double width, double height);

// The whole world in a window of this size.
View worldView(double width, double height);
// The view with its centre kept within the world, and its scale within
// the least and greatest.
View clamped(View view);
// Zoomed by `factor` about `at`, which keeps showing the same world point
// unless the view reaches its limits.
View zoomedAbout(const View& view, ScreenPoint at, double factor);
// Moved so that the world follows the pointer by (dx, dy) pixels.
View panned(const View& view, double dx, double dy);
// Centred on this point, at no less than `scale`.
View centredOn(const View& view, WorldPoint point, double scale);

// The index of the point of `points` nearest to `at` within `radius`
// pixels; of points equally near, the first.
std::optional<std::size_t> nearestWithin(std::span<const ScreenPoint> points, ScreenPoint at,
                                         double radius);

} // namespace coasts
