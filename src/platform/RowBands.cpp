#include "platform/RowBands.h"

#include <QCoreApplication>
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
        // Ended with the application: the leak checker's stop of every thread at the program's
        // end crashed on these kept ones.
        qAddPostRoutine([] { bandThreads().waitForDone(); });
        return threads;
    }();
    return *pool;
}

} // namespace

void forEachRowBand(int rows, int minimumRowsPerBand, const std::function<void(int, int)>& visit) {
    if (rows <= 0)
        return;
    const int byRows = rows / std::max(1, minimumRowsPerBand);
    // A band that asks for bands of its own runs them itself: waiting for the pool's threads,
    // which its siblings may hold, could wait for itself.
    const bool insideBand = bandThreads().contains(QThread::currentThread());
    const int bands =
        insideBand ? 1 : std::clamp(std::min(QThread::idealThreadCount(), byRows), 1, kMostBands);
    const auto firstRowOf = [&](int band) { return int(qint64(rows) * band / bands); };
    std::latch done(bands - 1);
    for (int band = 1; band < bands; ++band) {
        const int first = firstRowOf(band);
        const int count = firstRowOf(band + 1) - first;
        bandThreads().start([&visit, &done, first, count] {
            visit(first, count);
            done.count_down();
        });
    }
    visit(0, firstRowOf(1));
    done.wait();
}
