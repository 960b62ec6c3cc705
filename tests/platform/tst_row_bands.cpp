// Rows split into bands on several threads: every row visited once, by one band.
#include "platform/RowBands.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

class RowBandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowIsVisitedOnceInContiguousBands_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("minimumRowsPerBand");
        QTest::addColumn<bool>("split"); // on more than the calling thread
        QTest::newRow("no rows") << 0 << 64 << false;
        QTest::newRow("one row") << 1 << 64 << false;
        QTest::newRow("under one band's minimum") << 63 << 64 << false;
        // 2160 rows hold 33 whole minimums of 64, so more than one band is expected, while the 63
        // rows above cannot fill even one.
        QTest::newRow("a 4K screen") << 2160 << 64 << true;
        QTest::newRow("rows not dividing evenly") << 1001 << 8 << true;
        QTest::newRow("no minimum") << 7 << 0 << true;
    }
    void everyRowIsVisitedOnceInContiguousBands() {
        QFETCH(int, rows);
        QFETCH(int, minimumRowsPerBand);
        QFETCH(bool, split);
        // Bands may call back at the same time, so both containers change only under this lock.
        // The checks below read them without it, relying on forEachRowBand to return only once its
        // bands are done.
        std::mutex mutex;
        std::vector<std::pair<int, int>> bands;
        std::set<Qt::HANDLE> threads;
        forEachRowBand(rows, minimumRowsPerBand, [&](int first, int count) {
            const std::lock_guard lock(mutex);
            bands.emplace_back(first, count);
            threads.insert(QThread::currentThreadId());
        });
        // Bands are recorded in whatever order their threads get the lock. Once sorted, each must
        // start where the one before ended, so a gap, overlap or repeat fails: (0, 4) and (4, 3)
        // carry next from 0 to 4 to 7.
        std::sort(bands.begin(), bands.end());
        int next = 0;
        for (const auto& [first, count] : bands) {
            QCOMPARE(first, next);
            QVERIFY(count > 0);
            next = first + count;
        }
        QCOMPARE(next, std::max(rows, 0));
        const bool manyCores = QThread::idealThreadCount() > 1;
        QCOMPARE(bands.size() > 1, split && manyCores);
        QCOMPARE(threads.size() > 1, split && manyCores);
    }

    // A band that itself asks for bands must not wait for threads its siblings hold.
    void aBandAskingForBandsRunsItsOwnWhole() {
        std::atomic<int> inner = 0;
        forEachRowBand(400, 1, [&](int, int) {
            forEachRowBand(100, 1, [&](int, int count) { inner += count; });
        });
        // Each outer band adds 100 in total, however its inner rows are cut, so 4 outer bands give
        // 400. How many there are depends on the machine, hence a multiple of 100 is checked.
        QVERIFY(inner.load() >= 100);
        QCOMPARE(inner.load() % 100, 0);
    }
};

QTEST_GUILESS_MAIN(RowBandsTest)
#include "tst_row_bands.moc"
