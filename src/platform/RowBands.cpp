#include "platform/RowBands.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <latch>

namespace {

// Past four bands the memory, not the cores, sets the pace, and the other programs of the
// desktop keep theirs.
constexpr int kMostBands = 4;

// Threads of their own, kept alive: on the global pool a band would wait behind a PNG
// encoding or a text recognition, and a thread started at the capture costs more than its
// band.
QThreadPool& bandThreads() {
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool();
        threads->setMaxThreadCount(kMostBands - 1);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *pool;
}

thread_local bool insideBand = false;

} // namespace

void forEachRowBand(int rows, int minimumRowsPerBand, const std::function<void(int, int)>& visit) {
    if (rows <= 0)
        return;
    const int byRows = rows / std::max(1, minimumRowsPerBand);
    const int bands =
        insideBand ? 1 : std::clamp(std::min(QThread::idealThreadCount(), byRows), 1, kMostBands);
    const auto firstRowOf = [&](int band) { return int(qint64(rows) * band / bands); };
    std::latch done(bands - 1);
    for (int band = 1; band < bands; ++band) {
        const int first = firstRowOf(band);
        const int count = firstRowOf(band + 1) - first;
        bandThreads().start([&visit, &done, first, count] {
            insideBand = true;
            visit(first, count);
            insideBand = false;
            done.count_down();
        });
    }
    visit(0, firstRowOf(1));
    done.wait();
}
