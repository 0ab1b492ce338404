// The map's geometry: the projection and its inverse, the view's pixels,
// zooming about the pointer, panning, and picking the nearest point.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "projection.h"

namespace {

using coasts::GeoPoint;
using coasts::ScreenPoint;
using coasts::View;
using coasts::WorldPoint;

// In these cases x is (longitude + 180) / 360, so 90 gives 0.75, and y runs downward from 0 at
// maxLatitude to 1 at its negative.
TEST(Projection, KnownPointsOfTheSquareWorld) {
    struct Case {
        GeoPoint geo;
        WorldPoint world;
    };
    const Case cases[] = {
        {{0, 0}, {0.5, 0.5}},
        {{-180, 0}, {0, 0.5}},
        {{180, 0}, {1, 0.5}},
        {{90, coasts::maxLatitude}, {0.75, 0}},
        {{-90, -coasts::maxLatitude}, {0.25, 1}},
        // Beyond the square's edge a point is drawn on it.
        {{0, 89.9}, {0.5, 0}},
        {{0, -90}, {0.5, 1}},
    };
    for (const Case& c : cases) {
        const WorldPoint world = coasts::project(c.geo);
        EXPECT_NEAR(world.x, c.world.x, 1e-12) << c.geo.longitude << ' ' << c.geo.latitude;
        EXPECT_NEAR(world.y, c.world.y, 1e-12) << c.geo.longitude << ' ' << c.geo.latitude;
    }
    // North is up, and the scale grows away from the equator.
    const double y30 = coasts::project({0, 30}).y;
    const double y60 = coasts::project({0, 60}).y;
    EXPECT_LT(y30, 0.5);
    // Both differences are heights of a 30 degree band, and y falls northward: the band from 30 to
    // 60 must be taller than the one from the equator to 30.
    EXPECT_GT(y30 - y60, 0.5 - y30);
}

TEST(Projection, RoundTrip) {
    // The latitudes must stay within maxLatitude, since project() draws anything beyond it on the
    // edge and the original value couldn't come back.
    const GeoPoint points[] = {
        {130.6, 31.6}, {-122.4194, 37.7749}, {-179.99, -84.9}, {179.99, 84.9},
        {0, 0},        {-70.6, -33.4},
    };
    for (const GeoPoint& p : points) {
        const GeoPoint back = coasts::unproject(coasts::project(p));
        EXPECT_NEAR(back.longitude, p.longitude, 1e-9) << p.longitude << ' ' << p.latitude;
        EXPECT_NEAR(back.latitude, p.latitude, 1e-9) << p.longitude << ' ' << p.latitude;
    }
}

TEST(View, ScreenAndWorldRoundTrip) {
    const View views[] = {
        coasts::worldView(720, 420),
        {800, 600, {0.8, 0.3}, 40000},
        {300, 900, {0.01, 0.99}, 350},
    };
    // The last point lies outside all three windows: the conversions must not clip to the window,
    // or it would not return.
    const ScreenPoint points[] = {{0, 0}, {17.5, 400}, {299, 1}, {-50, 1200}};
    for (const View& view : views) {
        EXPECT_NEAR(view.toScreen(view.centre).x, view.width / 2, 1e-9);
        EXPECT_NEAR(view.toScreen(view.centre).y, view.height / 2, 1e-9);
        for (const ScreenPoint& p : points) {
            const ScreenPoint back = view.toScreen(view.toWorld(p));
            EXPECT_NEAR(back.x, p.x, 1e-6);
            EXPECT_NEAR(back.y, p.y, 1e-6);
        }
    }
}

TEST(View, WholeWorldFitsTheWindow) {
    // A wide, a tall and a square window, so that each side in turn is the one that limits the
    // scale.
    for (const auto& [w, h] : {std::pair{720.0, 420.0}, {400.0, 900.0}, {500.0, 500.0}}) {
        const View view = coasts::worldView(w, h);
        const ScreenPoint corner0 = view.toScreen({0, 0});
        const ScreenPoint corner1 = view.toScreen({1, 1});
        EXPECT_GE(corner0.x, -1e-9);
        EXPECT_GE(corner0.y, -1e-9);
        EXPECT_LE(corner1.x, w + 1e-9);
        EXPECT_LE(corner1.y, h + 1e-9);
        // Each term is the world's drawn size less the window's, zero where they touch and
        // negative where there is room. For 720 by 420 the world is 420 square, so the terms are
        // -300 and 0, and the larger must be 0.
        EXPECT_NEAR(std::max(corner1.x - corner0.x - w, corner1.y - corner0.y - h), 0, 1e-9)
            << "touches the window's shorter side";
    }
}

TEST(View, ZoomKeepsThePointUnderThePointer) {
    // The scale has to stay within the zoom limits for every factor below, or the exact product
    // wouldn't hold; it runs from 3000 * 0.5 = 1500 to 3000 * 8 = 24000.
    const View start{720, 420, {0.85, 0.4}, 3000};
    struct Case {
        ScreenPoint at;
        double factor;
    };
    const Case cases[] = {
        {{360, 210}, 2},   {{10, 10}, 1.41},           {{700, 400}, 8},
        {{100, 300}, 0.5}, {{555.5, 12.25}, 1 / 1.41},
    };
    for (const Case& c : cases) {
        // Taken from the view before the zoom; the zoomed view must then show this same world
        // point at the same pixel.
        const WorldPoint held = start.toWorld(c.at);
        const View zoomed = coasts::zoomedAbout(start, c.at, c.factor);
        EXPECT_DOUBLE_EQ(zoomed.scale, start.scale * c.factor);
        const ScreenPoint back = zoomed.toScreen(held);
        EXPECT_NEAR(back.x, c.at.x, 1e-6) << c.factor;
        EXPECT_NEAR(back.y, c.at.y, 1e-6) << c.factor;
    }
}

TEST(View, ZoomStopsAtItsLimits) {
    const View world = coasts::worldView(720, 420);
    const View out = coasts::zoomedAbout(world, {100, 100}, 0.25);
    EXPECT_DOUBLE_EQ(out.scale, coasts::minimumScale(720, 420));
    View in = world;
    // Forty doublings ask for about 1e12 times the starting scale, so the later calls also check
    // that a view already at the limit stays there.
    for (int k = 0; k < 40; ++k) {
        in = coasts::zoomedAbout(in, {360, 210}, 2);
    }
    EXPECT_DOUBLE_EQ(in.scale, coasts::maximumScale(720, 420));
}

TEST(View, PanFollowsThePointerAndStaysOnTheWorld) {
    const View start{720, 420, {0.5, 0.5}, 4000};
    const WorldPoint under = start.toWorld({100, 100});
    // The offsets are in pixels and the map moves with them: the point at (100, 100) goes to (100
    // + 30, 100 - 12). The centre therefore moves the opposite way in the world.
    const View moved = coasts::panned(start, 30, -12);
    const ScreenPoint now = moved.toScreen(under);
    EXPECT_NEAR(now.x, 130, 1e-9);
    EXPECT_NEAR(now.y, 88, 1e-9);
    // Dragged far beyond the world's edge, the centre stays on it.
    const View far = coasts::panned(start, 1e7, -1e7);
    EXPECT_DOUBLE_EQ(far.centre.x, 0);
    EXPECT_DOUBLE_EQ(far.centre.y, 1);
}

TEST(View, CentredOnAPointZoomsInButNeverOut) {
    const View world = coasts::worldView(720, 420);
    // The last argument is a least scale, not a fixed one: the world view is raised to 16000,
    // while the closer view below keeps its 90000.
    const View centred = coasts::centredOn(world, {0.86, 0.39}, 16000);
    EXPECT_DOUBLE_EQ(centred.centre.x, 0.86);
    EXPECT_DOUBLE_EQ(centred.centre.y, 0.39);
    EXPECT_DOUBLE_EQ(centred.scale, 16000);
    const View closer{720, 420, {0.2, 0.2}, 90000};
    EXPECT_DOUBLE_EQ(coasts::centredOn(closer, {0.5, 0.5}, 16000).scale, 90000);
}

TEST(Pick, NearestPointWithinTheRadius) {
    // The result is an index into this list, so its order decides ties. Entries 2 and 4 are the
    // same place on purpose.
    const std::vector<ScreenPoint> points = {{10, 10}, {20, 10}, {100, 100}, {16, 10}, {100, 100}};
    struct Case {
        ScreenPoint at;
        double radius;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {{19, 11}, 8, 1},            // the nearest of three in reach
        {{14, 10}, 8, 3},            // nearer the later one
        {{13, 10}, 8, 0},            // as near two of them: the first
        {{60, 60}, 8, std::nullopt}, // none in reach
        {{100, 108}, 8, 2},          // exactly at the radius, of two at one place the first
        {{100, 108.01}, 8, std::nullopt},
        {{10, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coasts::nearestWithin(points, c.at, c.radius), c.expected)
            << c.at.x << ',' << c.at.y;
    }
    // With no points there is no index to give, however wide the radius.
    EXPECT_EQ(coasts::nearestWithin({}, {0, 0}, 100), std::nullopt);
}

} // namespace
