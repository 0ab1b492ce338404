// A year of high and low waters for one station, the work behind a yearly
// tide table; and one height, as a tide curve is drawn.
#include "tides.h"

#include <benchmark/benchmark.h>

namespace {

const tides::Instant year2026{std::chrono::seconds{1767225600}};
const tides::Instant year2027{std::chrono::seconds{1798761600}};

void YearOfExtremes(benchmark::State& state, const char* id) {
    const tides::Predictor predictor(*tides::findStation(id));
    for (auto _ : state) {
        auto extremes = predictor.extremes(year2026, year2027);
        benchmark::DoNotOptimize(extremes.data());
    }
}
BENCHMARK_CAPTURE(YearOfExtremes, Kagoshima, "ticon/kagoshima-ma42-jpn-jodc_jma")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearOfExtremes, SanFrancisco, "noaa/9414290")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearOfExtremes, AnchorageManyConstituents, "noaa/9455920")
    ->Unit(benchmark::kMillisecond);

void HeightAt(benchmark::State& state) {
    const tides::Predictor predictor(*tides::findStation("ticon/kagoshima-ma42-jpn-jodc_jma"));
    auto t = year2026;
    for (auto _ : state) {
        benchmark::DoNotOptimize(predictor.heightAt(t));
        t += std::chrono::minutes{10};
    }
}
BENCHMARK(HeightAt);

} // namespace

BENCHMARK_MAIN();
