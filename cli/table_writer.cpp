// Computes the table in blocks of dates on worker threads and hands the
// formatted blocks to the sink in date order.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "local_noon.h"
#include "tidora_table.h"

namespace {

constexpr qint64 kBlockDates = 512;
// How far the workers may run ahead of the output, in blocks per worker:
// enough to keep every worker busy, few enough that the memory held stays
// small and a failed write leaves little work to throw away.
constexpr std::size_t kBlocksAheadPerWorker = 2;

class TTableBlocks {
public:
    TTableBlocks(const TTableRequest& request, const TTableTexts& texts)
        : Request(request), Texts(texts), Count(request.First.daysTo(request.Last) + 1) {}

    std::size_t BlockCount() const {
        return static_cast<std::size_t>((Count + kBlockDates - 1) / kBlockDates);
    }

    // The text of one block; cut short once `stop` is set, when nobody will
    // write it.
    std::string Format(std::size_t block, const std::atomic<bool>& stop) const {
        const qint64 begin = static_cast<qint64>(block) * kBlockDates;
        const qint64 end = std::min(begin + kBlockDates, Count);
        std::string text;
        QDate date = Request.First.addDays(begin);
        for (qint64 index = begin; index < end && !stop.load(std::memory_order_relaxed);
             ++index, date = date.addDays(1)) {
            const float longitude =
                Request.Longitude ? *Request.Longitude : LocalNoonLongitude(date);
            AppendTableRow(text, Request.Format,
                           TTableRow{date, ComputeTideDay(NoonRecord(date, longitude))}, index == 0,
                           Texts);
        }
        return text;
    }

private:
    const TTableRequest& Request;
    const TTableTexts& Texts;
    const qint64 Count;
};

// The threads to start: as many as asked for (one per processor without
// --jobs), but never more than there are processors or blocks.
int WorkerCount(const TTableRequest& request, std::size_t blocks) {
    const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int wanted = request.Jobs > 0 ? std::min(request.Jobs, processors) : processors;
    return static_cast<int>(std::min(static_cast<std::size_t>(wanted), blocks));
}

// Several workers take blocks in turn; the calling thread hands each block to
// the sink as soon as it and all blocks before it are done.
bool WriteBlocksInParallel(const TTableBlocks& blocks, int workers,
                           const std::function<bool(std::string_view)>& sink) {
    const std::size_t count = blocks.BlockCount();
    const std::size_t ahead = kBlocksAheadPerWorker * static_cast<std::size_t>(workers);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> texts(count);
    std::vector<char> done(count, 0);
    std::size_t next = 0;
    std::size_t written = 0;
    std::atomic<bool> stop = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= count || next < written + ahead; });
            if (stop || next >= count) {
                return;
            }
            const std::size_t block = next++;
            lock.unlock();
            std::string text = blocks.Format(block, stop);
            lock.lock();
            texts[block] = std::move(text);
            done[block] = 1;
            changed.notify_all();
        }
    };

    bool ok = true;
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(workers));
        for (int i = 0; i < workers; ++i) {
            threads.emplace_back(work);
        }
        for (std::size_t block = 0; block < count && ok; ++block) {
            std::string text;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return done[block] != 0; });
                text = std::move(texts[block]);
            }
            ok = sink(text);
            std::lock_guard lock(mutex);
            written = block + 1;
            stop = !ok;
            changed.notify_all();
        }
    }
    return ok;
}

} // namespace

bool WriteTable(const TTableRequest& request, const std::function<bool(std::string_view)>& sink) {
    const TTableTexts texts;
    const TTableBlocks blocks(request, texts);
    const std::size_t count = blocks.BlockCount();
    if (request.ByteOrderMark && !sink(kUtf8ByteOrderMark)) {
        return false;
    }
    if (!sink(TableHeader(request.Format, texts))) {
        return false;
    }
    const int workers = WorkerCount(request, count);
    if (workers <= 1) {
        const std::atomic<bool> never = false;
        for (std::size_t block = 0; block < count; ++block) {
            if (!sink(blocks.Format(block, never))) {
                return false;
            }
        }
    } else if (!WriteBlocksInParallel(blocks, workers, sink)) {
        return false;
    }
    return sink(TableFooter(request.Format));
}
