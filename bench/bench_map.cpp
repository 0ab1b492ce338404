// The map of harbours' costs a user waits for: its first draw of the whole
// world (the coasts read and projected, the stations placed, all drawn into
// an offscreen image of the window's size), a redraw of the whole world, and
// one frame of a drag at the whole world, over a region at the coarse
// coasts and over one at the fine coasts.
#include "map_view.h"
#include "tides.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QImage Frame() {
    return QImage(TMapView::DefaultWidth, TMapView::DefaultHeight,
                  QImage::Format_ARGB32_Premultiplied);
}

// Registered first so that its single run is the process's first use of the
// coasts and of the station data: the cold first draw a user sees.
void BM_FirstDrawOfTheWorld(benchmark::State& state) {
    for (auto _ : state) {
        TMapView map;
        QImage image = Frame();
        map.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FirstDrawOfTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RedrawTheWorld(benchmark::State& state) {
    TMapView map;
    QImage image = Frame();
    map.render(&image);
    for (auto _ : state) {
        map.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawTheWorld)->Unit(benchmark::kMillisecond);

// One step of a drag: the view moved by a few pixels and drawn again, at
// 2^scale times the whole world's scale, over Japan.
void BM_PanFrame(benchmark::State& state) {
    TMapView map;
    QImage image = Frame();
    const tides::Station& station = *tides::nearestStations(33.5, 133.0, 1).front().station;
    const coasts::View world = coasts::worldView(map.width(), map.height());
    map.SetView({world.width, world.height, coasts::project({station.longitude, station.latitude}),
                 world.scale * static_cast<double>(1 << state.range(0))});
    map.render(&image);
    state.counters["detail"] = map.DetailShown();
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so that the view stays over the same coasts.
        const double dx = (step++ / 20) % 2 == 0 ? 7 : -7;
        map.SetView(coasts::panned(map.ViewShown(), dx, 3 * (dx > 0 ? 1 : -1)));
        map.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PanFrame)
    ->ArgName("zoom")
    ->Arg(0)
    ->Arg(3)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

} // namespace
