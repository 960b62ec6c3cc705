#include "platform/ProcessMemory.h"
#include "support/ResidentMemory.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

// For each page of [address, address + pages × page size), whether it is in memory now.
std::vector<bool> residentPages(const void* address, std::size_t pages) {
    std::vector<unsigned char> flags(pages);
    std::vector<bool> resident(pages, false);
    if (::mincore(const_cast<void*>(address), pages * std::size_t(::sysconf(_SC_PAGESIZE)),
                  flags.data()) != 0)
        return resident;
    for (std::size_t i = 0; i < pages; ++i)
        resident[i] = (flags[i] & 1) != 0;
    return resident;
}

// Each of `workers` threads fills `blocksEach` blocks of `blockBytes` and frees them once all
// have theirs, as a job's workers do at the same time.
[[maybe_unused]] void fillAndFreeOnWorkersAtOnce(int workers, std::size_t blockBytes,
                                                 int blocksEach) {
    std::latch allAllocated(workers);
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&] {
            std::vector<std::unique_ptr<char[]>> blocks;
            for (int i = 0; i < blocksEach; ++i) {
                blocks.emplace_back(new char[blockBytes]);
                std::memset(blocks.back().get(), 1, blockBytes);
            }
            allAllocated.arrive_and_wait();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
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

    // Smaller blocks that workers made and freed at the top of their shared heap (an encoder's
    // bands and buffers) go back as well when a job ends, not only what the main heap kept.
    // Before the screen-sized blocks below: once those have grown the workers' heap by further
    // stretches, blocks freed there go back with a whole stretch at any threshold.
    void whatWorkersFreedAtTheirHeapsTopIsGivenBack() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        releaseFreeMemory();
        const double before = residentMb();
        // Threads are handed the heaps in turn: of three at once, some use the workers' heap.
        fillAndFreeOnWorkersAtOnce(3, 1024 * 1024, 16);
        releaseFreeMemory();
        const double kept = residentMb() - before;
        QVERIFY2(kept < 4, qPrintable(QStringLiteral("%1 MB kept").arg(kept)));
#endif
    }

    // Screen-sized buffers that worker threads made at the same time and freed are given back
    // when a job ends, not kept in an arena of each thread's own for the rest of the run.
    void whatWorkersFreedIsGivenBack() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        const double before = residentMb();
        fillAndFreeOnWorkersAtOnce(8, screen, 1);
        releaseFreeMemory();
        const double kept = residentMb() - before;
        QVERIFY2(kept < 3 * double(screen) / (1024 * 1024),
                 qPrintable(QStringLiteral("%1 MB kept").arg(kept)));
#endif
    }

    // What a capture made and let go (its image, crops and pictures, in turn) all goes back.
    void whatACaptureFreedGoesBack() {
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
        releaseFreeMemory();
        QVERIFY2(residentMb() - before < 0.3 * screenMb,
                 qPrintable(QStringLiteral("%1 MB kept").arg(residentMb() - before)));
#endif
    }

    // A block made after a large one and still in use when the large one went must not sit in
    // memory advised for huge pages: the kernel would fill its whole 2 MiB stretch, and an idle
    // program would grow by megabytes without allocating.
    void blocksLeftInUseAfterALargeOneKeepSmallPages() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        keepLargeBuffersInHeap();
        useHugePagesForLargeBuffers();
        releaseFreeMemory();
        std::unique_ptr<char[]> large(new char[screen]);
        std::memset(large.get(), 1, screen);
        // Above what malloc keeps in its lists of small free blocks: carved from the heap's top.
        constexpr std::size_t blockBytes = 1024 * 1024;
        std::unique_ptr<char[]> kept(new char[blockBytes]);
        std::memset(kept.get(), 2, blockBytes);
        QVERIFY(kept.get() > large.get());
        large.reset();
        releaseFreeMemory();
        QCOMPARE(shareInHugePageMemory(kept.get(), blockBytes), 0.0);
        QCOMPARE(kept[blockBytes - 1], char(2));
        // The next large buffer still comes in huge-page memory.
        std::unique_ptr<char[]> next(new char[screen]);
        QVERIFY(shareInHugePageMemory(next.get(), screen) > 0.9);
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

    // Memory about to be written whole is mapped in one call: every whole page of the stretch,
    // none beyond it, and what was written there before stays.
    void mapAheadMapsTheWholePagesOfTheStretch() {
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        auto* memory = static_cast<uchar*>(
            ::mmap(nullptr, 8 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        QVERIFY(memory != MAP_FAILED);
        const auto unmap = qScopeGuard([&] { ::munmap(memory, 8 * page); });
        std::memset(memory + 2 * page, 7, page);
        // From inside page 0 to inside page 6: pages 1 to 5 are whole.
        mapAhead(memory + 100, 6 * page);
        const std::vector<bool> expected{false, true, true, true, true, true, false, false};
        QCOMPARE(residentPages(memory, 8), expected);
        QVERIFY(std::all_of(memory + 2 * page, memory + 3 * page, [](uchar b) { return b == 7; }));
        QVERIFY(std::all_of(memory + page, memory + 2 * page, [](uchar b) { return b == 0; }));

        // A screen-sized picture is in memory before its first pixel is written.
        const QImage picture = imageInHugePages(QSize(3840, 2160), QImage::Format_RGB32);
        const std::size_t pages = std::size_t(picture.sizeInBytes()) / page;
        const std::vector<bool> mapped = residentPages(picture.constBits(), pages);
        QCOMPARE(std::count(mapped.begin(), mapped.end(), true), qsizetype(pages));
    }

    void emptySizeGivesANullImage() {
        QVERIFY(imageInHugePages(QSize(0, 10), QImage::Format_RGB32).isNull());
        QVERIFY(imageInHugePages(QSize(), QImage::Format_RGB32).isNull());
    }
};

QTEST_GUILESS_MAIN(ProcessMemoryTest)

#include "tst_process_memory.moc"
