// One panel's computation for a date: the age at noon, the lunar-day text,
// the tide name and the picture index.
//
// Each benchmark runs twice: dirty:0 as it is, and dirty:1 with the upper
// vector state dirtied before every measured call, as Qt's code leaves it in
// the real programs. The two figures should stay within a few percent.
#include <benchmark/benchmark.h>

#include "ephemeris.h"
#include "vector_state_dirt.h"

namespace {

// Dates spread over the lunation so the searches take their usual passes.
TCivilTime NoonOf(std::int64_t i) {
    return TCivilTime{2000 + static_cast<int>(i % 40),
                      1 + static_cast<int>(i % 12),
                      1 + static_cast<int>((i * 7) % 28),
                      12,
                      0,
                      0,
                      0.0f,
                      135.0f};
}

// A repaint: the panel computes the same selected date again.
void BM_PanelSameDate(benchmark::State& state) {
    const TCivilTime t = NoonOf(state.range(0));
    const bool dirty = state.range(1) != 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        benchmark::DoNotOptimize(ComputeTideDay(t));
    }
}
BENCHMARK(BM_PanelSameDate)->ArgNames({"date", "dirty"})->ArgsProduct({{3, 17, 29}, {0, 1}});

// A new date on every computation, as after each click on another day. The
// cosines' branches are then unpredictable, which costs about a quarter more.
void BM_PanelShared(benchmark::State& state) {
    const bool dirty = state.range(0) != 0;
    std::int64_t i = 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        benchmark::DoNotOptimize(ComputeTideDay(NoonOf(i++)));
    }
}
BENCHMARK(BM_PanelShared)->ArgName("dirty")->Arg(0)->Arg(1);

// The same results from separate fresh calls, as a reference.
void BM_PanelFreshCalls(benchmark::State& state) {
    const bool dirty = state.range(0) != 0;
    std::int64_t i = 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        const TCivilTime t = NoonOf(i++);
        const double x = DynamicalJulianDay(t);
        benchmark::DoNotOptimize(MoonAge(x));
        benchmark::DoNotOptimize(LunarDayText(t));
        benchmark::DoNotOptimize(TideNameText(t));
        benchmark::DoNotOptimize(TideNameText(t));
        benchmark::DoNotOptimize(PhaseFrameIndex(MoonLongitude(x), SunLongitude(x)));
    }
}
BENCHMARK(BM_PanelFreshCalls)->ArgName("dirty")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
