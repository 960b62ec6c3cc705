#include "platform/ProcessMemory.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The bytes of one 4K screen's picture, the largest block a capture makes.
constexpr std::size_t screen = std::size_t(3840) * 2160 * 4;

// The share of [address, address + length) that lies in mappings advised for huge pages (VmFlags
// "hg"), from /proc/self/smaps.
[[maybe_unused]] double shareInHugePageMemory(const void* address, std::size_t length) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly) || length == 0)
        return 0;
    const auto begin = reinterpret_cast<quintptr>(address);
    const quintptr end = begin + length;
    quintptr overlap = 0;
    std::size_t advised = 0;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (dash > 0 && space > dash) {
            bool fromOk = false;
            bool toOk = false;
            const quintptr from = line.left(dash).toULongLong(&fromOk, 16);
            const quintptr to = line.mid(dash + 1, space - dash - 1).toULongLong(&toOk, 16);
            overlap = fromOk && toOk && from < end && begin < to
                          ? std::min(to, end) - std::max(from, begin)
                          : 0;
        } else if (overlap > 0 && line.startsWith("VmFlags:") &&
                   line.mid(8).simplified().split(' ').contains("hg")) {
            advised += overlap;
        }
    }
    return double(advised) / double(length);
}

[[maybe_unused]] double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

} // namespace

class ProcessMemoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A capture-sized block made after the switch lies in memory advised for huge pages, in
    // this very process: nothing restarts it, so it keeps its name.
    void largeBlocksComeInHugePageMemory() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        useHugePagesForLargeBuffers();
        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<char[]> block(new char[screen]);
            // The block may begin in what was left of the heap's top before the reserve was
            // added, below the advised stretch: a few pages of 33 MB, which cost nothing.
            const double share = shareInHugePageMemory(block.get(), screen);
            QVERIFY2(share > 0.95, qPrintable(QStringLiteral("%1 of the block").arg(share)));
            // Trimming gives the memory back and keeps the reserve for the next one.
            block.reset();
            releaseFreeMemory();
        }
#endif
    }

    // Screen-sized buffers that worker threads made at the same time and freed are given back
    // when a job ends, not kept in an arena of each thread's own for the rest of the run.
    void whatWorkersFreedIsGivenBack() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        constexpr int workers = 8;
        const double before = residentMb();
        std::latch allAllocated(workers);
        std::vector<std::thread> threads;
        for (int worker = 0; worker < workers; ++worker) {
            threads.emplace_back([&] {
                std::unique_ptr<char[]> block(new char[screen]);
                std::memset(block.get(), 1, screen);
                allAllocated.arrive_and_wait();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        releaseFreeMemory();
        const double kept = residentMb() - before;
        QVERIFY2(kept < 3 * double(screen) / (1024 * 1024),
                 qPrintable(QStringLiteral("%1 MB kept").arg(kept)));
#endif
    }

    // A capture's window kept for the next one keeps a stated budget of free memory with it;
    // the rest of what the capture freed goes back, and all of it once the budget is dropped.
    void theKeptBudgetAloneStaysResident() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        useHugePagesForLargeBuffers();
        const double screenMb = double(screen) / (1024 * 1024);
        releaseFreeMemory();
        const double before = residentMb();
        {
            // Made in turn, as a capture makes its image, crops and pictures.
            std::vector<std::unique_ptr<char[]>> blocks;
            for (int i = 0; i < 3; ++i) {
                blocks.emplace_back(new char[screen]);
                std::memset(blocks.back().get(), 1, screen);
            }
        }
        keepFreeMemoryForNextJob(screen);
        releaseFreeMemory();
        const double kept = residentMb() - before;
        QVERIFY2(
            kept > 0.8 * screenMb && kept < 1.5 * screenMb,
            qPrintable(QStringLiteral("%1 MB kept of a budget of %2").arg(kept).arg(screenMb)));
        keepFreeMemoryForNextJob(0);
        releaseFreeMemory();
        QVERIFY2(residentMb() - before < 0.3 * screenMb,
                 qPrintable(QStringLiteral("%1 MB kept").arg(residentMb() - before)));
#endif
    }

    // Laid out as QImage lays out its own, whatever the pixel size, and usable like any other.
    void imageInHugePagesIsAnOrdinaryImage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("one pixel") << QSize(1, 1) << QImage::Format_RGB32;
        QTest::newRow("odd rows of three bytes") << QSize(3, 5) << QImage::Format_RGB888;
        QTest::newRow("odd rows of one byte") << QSize(5, 3) << QImage::Format_Grayscale8;
        QTest::newRow("4K screen") << QSize(3840, 2160) << QImage::Format_RGB32;
    }
    void imageInHugePagesIsAnOrdinaryImage() {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const auto paint = [&](QImage& image) {
            image.fill(Qt::white);
            image.setPixelColor(size.width() - 1, size.height() - 1, Qt::black);
        };
        QImage reference(size, format);
        paint(reference);
        QImage image = imageInHugePages(size, format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), format);
        QCOMPARE(image.bytesPerLine(), reference.bytesPerLine());
        paint(image);
        QCOMPARE(image, reference);
        // A copy outlives the mapping.
        const QImage copy = image.copy();
        image = QImage();
        QCOMPARE(copy, reference);
    }

    void emptySizeGivesANullImage() {
        QVERIFY(imageInHugePages(QSize(0, 10), QImage::Format_RGB32).isNull());
        QVERIFY(imageInHugePages(QSize(), QImage::Format_RGB32).isNull());
    }
};

QTEST_GUILESS_MAIN(ProcessMemoryTest)

#include "tst_process_memory.moc"
