// Computes the table in blocks of dates on worker threads and hands the
// formatted blocks to the sink in date order.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "local_noon.h"
#include "tidora_table.h"

namespace {

constexpr qint64 kBlockDates = 512;
// Blocks a worker may run ahead of the sink, per worker: bounds the memory
// held for long ranges while keeping every worker busy.
constexpr std::size_t kBlocksAheadPerWorker = 8;

class TTableBlocks {
public:
    explicit TTableBlocks(const TTableRequest& request)
        : Request(request), Count(request.First.daysTo(request.Last) + 1) {}

    std::size_t BlockCount() const {
        return static_cast<std::size_t>((Count + kBlockDates - 1) / kBlockDates);
    }

    std::string Format(std::size_t block) const {
        const qint64 begin = static_cast<qint64>(block) * kBlockDates;
        const qint64 end = std::min(begin + kBlockDates, Count);
        std::string text;
        QDate date = Request.First.addDays(begin);
        for (qint64 index = begin; index < end; ++index, date = date.addDays(1)) {
            const float longitude =
                Request.Longitude ? *Request.Longitude : LocalNoonLongitude(date);
            AppendTableRow(text, Request.Format,
                           TTableRow{date, ComputeTideDay(NoonRecord(date, longitude))},
                           index == 0);
        }
        return text;
    }

private:
    const TTableRequest& Request;
    const qint64 Count;
};

int WorkerCount(const TTableRequest& request, std::size_t blocks) {
    const int wanted =
        request.Jobs > 0 ? request.Jobs : static_cast<int>(std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1, blocks));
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
    bool stop = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= count || next < written + ahead; });
            if (stop || next >= count) {
                return;
            }
            const std::size_t block = next++;
            lock.unlock();
            std::string text = blocks.Format(block);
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
    const TTableBlocks blocks(request);
    const std::size_t count = blocks.BlockCount();
    if (!sink(TableHeader(request.Format))) {
        return false;
    }
    const int workers = WorkerCount(request, count);
    if (workers <= 1) {
        for (std::size_t block = 0; block < count; ++block) {
            if (!sink(blocks.Format(block))) {
                return false;
            }
        }
    } else if (!WriteBlocksInParallel(blocks, workers, sink)) {
        return false;
    }
    return sink(TableFooter(request.Format));
}
