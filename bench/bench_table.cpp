// The tidora-table command's work for 1900-2100 (73,414 dates): compute every
// date and format the CSV, as `tidora-table --from 1900-01-01 --to 2100-12-31
// --format csv` does, with one worker thread and with one per processor.
// The dirty:1 variants dirty the upper vector state before each table, as
// the command's argument parsing does; the workers start in that state.
#include <benchmark/benchmark.h>

#include "local_noon.h"
#include "system_zone.h"
#include "tidora_table.h"
#include "vector_state_dirt.h"

namespace {

// Arguments: worker threads, 0 for one per processor; 1 for a fixed
// longitude, 0 for the local zone's offset per date; 1 for the dirty state.
void BM_Table1900To2100Csv(benchmark::State& state) {
    PinLocalTimeZone();
    TTableRequest request;
    request.First = QDate(1900, 1, 1);
    request.Last = QDate(2100, 12, 31);
    request.Format = TOutputFormat::Csv;
    request.Jobs = static_cast<int>(state.range(0));
    if (state.range(1) != 0) {
        request.Longitude = 135.0f;
    }
    const bool dirty = state.range(2) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        bytes = 0;
        WriteTable(request, [&](std::string_view text) {
            bytes += text.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Table1900To2100Csv)
    ->ArgNames({"jobs", "fixed_longitude", "dirty"})
    ->Args({0, 0, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Formatting alone: one CSV row, without the computation.
void BM_CsvRow(benchmark::State& state) {
    const TTableRow row{QDate(2000, 1, 6), ComputeTideDay(NoonRecord(QDate(2000, 1, 6), 0.0f))};
    const TTableTexts texts;
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendTableRow(out, TOutputFormat::Csv, row, false, texts);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CsvRow);

} // namespace
BENCHMARK_MAIN();
