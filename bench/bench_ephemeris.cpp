// One panel's computation for a date: the age at noon, the lunar-day text,
// the tide name and the picture index.
#include <benchmark/benchmark.h>

#include "ephemeris.h"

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
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeTideDay(t));
    }
}
BENCHMARK(BM_PanelSameDate)->Arg(3)->Arg(17)->Arg(29);

// A new date on every computation, as after each click on another day. The
// cosines' branches are then unpredictable, which costs about a quarter more.
void BM_PanelShared(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeTideDay(NoonOf(i++)));
    }
}
BENCHMARK(BM_PanelShared);

// The same results from separate fresh calls, as a reference.
void BM_PanelFreshCalls(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state) {
        const TCivilTime t = NoonOf(i++);
        const double x = DynamicalJulianDay(t);
        benchmark::DoNotOptimize(MoonAge(x));
        benchmark::DoNotOptimize(LunarDayText(t));
        benchmark::DoNotOptimize(TideNameText(t));
        benchmark::DoNotOptimize(TideNameText(t));
        benchmark::DoNotOptimize(PhaseFrameIndex(MoonLongitude(x), SunLongitude(x)));
    }
}
BENCHMARK(BM_PanelFreshCalls);

} // namespace

BENCHMARK_MAIN();
