// The station search as the tide window runs it on every keystroke, over the
// built-in table: a romanised name, a kana reading, a kanji name, one letter
// (the longest list), names with typos, a prefecture in kanji; and making the
// index, once per process.
#include "station_search.h"
#include "tides.h"

#include <benchmark/benchmark.h>

namespace {

void Find(benchmark::State& state, const char* query) {
    const tides::StationSearch& search = tides::stationSearch();
    for (auto _ : state) {
        auto found = search.find(query, true);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK_CAPTURE(Find, tokyo, "tokyo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, kana, "とうきょう")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, kanji, "鹿児島")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, oneLetter, "a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, typo, "kagoshma")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, longTypo, "san fransisco")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, prefecture, "北海道")->Unit(benchmark::kMicrosecond);

void MakeIndex(benchmark::State& state) {
    const auto& stations = tides::allStations();
    for (auto _ : state) {
        const tides::StationSearch search(stations);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(MakeIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
