// The settings file at its size limit: reading the four values from, and
// writing them back into, a 1 MiB file. The worst case for memory is a file
// of blank lines with the keys at its end, as every line is looked at. Peak
// heap bytes per file byte are counted by the allocation hooks below, over
// one read or one write.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include "profile_file.h"
#include "settings.h"

namespace {

std::atomic<std::size_t> LiveBytes{0};
std::atomic<std::size_t> PeakBytes{0};

void CountAllocation(void* p) {
    const std::size_t live = LiveBytes += malloc_usable_size(p);
    std::size_t peak = PeakBytes.load();
    while (live > peak && !PeakBytes.compare_exchange_weak(peak, live)) {
    }
}

// Starts a count of peak heap use above what is in use now.
std::size_t StartPeak() {
    const std::size_t now = LiveBytes.load();
    PeakBytes = now;
    return now;
}

class TLimitFile {
public:
    TLimitFile() {
        const QByteArray keys = "[Options]\nTop=5\nLeft=6\nOnStayTop=1\nOnStayBottom=0\n";
        Bytes = QByteArray(static_cast<qsizetype>(ProfileFileMaxSize) - keys.size(), '\n') + keys;
        Write();
    }
    void Write() const {
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size()) {
            std::abort();
        }
    }

    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("Tidora.ini"));
    QByteArray Bytes;
};

void BM_ReadSettingsAtLimit(benchmark::State& state) {
    const TLimitFile file;
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t base = StartPeak();
        benchmark::DoNotOptimize(ReadSettings(file.Path));
        ratio = static_cast<double>(PeakBytes - base) / static_cast<double>(ProfileFileMaxSize);
    }
    state.counters["peak_heap_per_file_byte"] = ratio;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ProfileFileMaxSize));
}
BENCHMARK(BM_ReadSettingsAtLimit)->Unit(benchmark::kMillisecond);

void BM_WriteSettingsAtLimit(benchmark::State& state) {
    const TLimitFile file;
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t base = StartPeak();
        WriteSettings(file.Path, TSettings{7, 8, false, true});
        ratio = static_cast<double>(PeakBytes - base) / static_cast<double>(ProfileFileMaxSize);
    }
    state.counters["peak_heap_per_file_byte"] = ratio;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ProfileFileMaxSize));
}
BENCHMARK(BM_WriteSettingsAtLimit)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    CountAllocation(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        LiveBytes -= malloc_usable_size(p);
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

BENCHMARK_MAIN();
