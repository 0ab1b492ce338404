/*
 * Converts between degrees, a square world of side 1 and window pixels, and derives new views from
 * old ones. Zooming, panning and centring each work on a copy and pass it through clamped, so
 * their results respect the limits. Pixels and world points are related only by the view's centre
 * and scale.
 */
#include "projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coasts {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degrees = pi / 180;

} // namespace

WorldPoint project(GeoPoint point) {
    // Without the limit the logarithm would run to infinity at the poles. Latitude 0 gives tan(pi
    // / 4) = 1, so y = 0.5.
    const double latitude = std::clamp(point.latitude, -maxLatitude, maxLatitude) * degrees;
    return {(point.longitude + 180) / 360,
            0.5 - std::log(std::tan(pi / 4 + latitude / 2)) / (2 * pi)};
}

GeoPoint unproject(WorldPoint point) {
    return {point.x * 360 - 180,
            (2 * std::atan(std::exp((0.5 - point.y) * 2 * pi)) - pi / 2) / degrees};
}

ScreenPoint View::toScreen(WorldPoint point) const {
    return {width / 2 + (point.x - centre.x) * scale, height / 2 + (point.y - centre.y) * scale};
}

WorldPoint View::toWorld(ScreenPoint point) const {
    return {centre.x + (point.x - width / 2) / scale, centre.y + (point.y - height / 2) / scale};
}

double minimumScale(double width, double height) {
    // At least 1 even for a window without size, because toWorld and panned divide by the scale.
    return std::max(1.0, std::min(width, height));
}

double maximumScale(double width, double height) {
    return minimumScale(width, height) * 65536;
}

View worldView(double width, double height) {
    return View{width, height, {0.5, 0.5}, minimumScale(width, height)};
}

View clamped(View view) {
    view.scale = std::clamp(view.scale, minimumScale(view.width, view.height),
                            maximumScale(view.width, view.height));
    view.centre.x = std::clamp(view.centre.x, 0.0, 1.0);
    view.centre.y = std::clamp(view.centre.y, 0.0, 1.0);
    return view;
}

View zoomedAbout(const View& view, ScreenPoint at, double factor) {
    const WorldPoint held = view.toWorld(at);
    View zoomed = view;
    // Limited before the centre is derived from it; otherwise the map would slide when zooming at
    // a limit.
    zoomed.scale = std::clamp(view.scale * factor, minimumScale(view.width, view.height),
                              maximumScale(view.width, view.height));
    // The held point stays under `at`: at = size / 2 + (held - centre) * scale.
    zoomed.centre = {held.x - (at.x - view.width / 2) / zoomed.scale,
                     held.y - (at.y - view.height / 2) / zoomed.scale};
    return clamped(zoomed);
}

View panned(const View& view, double dx, double dy) {
    View moved = view;
    // Dragging right shows what lies further west, so the centre moves against the pointer.
    moved.centre = {view.centre.x - dx / view.scale, view.centre.y - dy / view.scale};
    return clamped(moved);
}

View centredOn(const View& view, WorldPoint point, double scale) {
    View centred = view;
    centred.centre = point;
    // Zooms in if needed, but never out.
    centred.scale = std::max(view.scale, scale);
    return clamped(centred);
}

std::optional<std::size_t> nearestWithin(std::span<const ScreenPoint> points, ScreenPoint at,
                                         double radius) {
    std::optional<std::size_t> nearest;
    double best = radius * radius;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double dx = points[k].x - at.x;
        const double dy = points[k].y - at.y;
        const double distance = dx * dx + dy * dy;
        // The second condition admits a point exactly on the radius; after that only a strictly
        // nearer one replaces it.
        if (distance < best || (distance == best && !nearest)) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

} // namespace coasts
