#include "platform/ProcessMemory.h"

#include "platform/FilePages.h"
#include "platform/LibraryPages.h"
#include "platform/RowBands.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <malloc.h>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Above a 5K capture at four bytes a pixel (59 MB) with room for an 8K one: blocks up to this
// size stay in the heap.
constexpr int largestHeapBlock = 512 * 1024 * 1024;

constexpr std::size_t hugePageSize = 2 * 1024 * 1024;
// Less than this many huge pages are mapped on the thread that asks: a band of its own would
// cost more than it saves.
constexpr int kHugePagesPerBand = 3;

// The main thread's heap and the one the workers share (see keepLargeBuffersInHeap).
constexpr int heapCount = 2;

// glibc's trim threshold while memory is being given back.
constexpr int givingBackThreshold = 128 * 1024;

struct Mapping {
    void* address;
    std::size_t length;
};

void unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

void keepLargeBuffersInHeap() {
    // glibc hands every block above its mmap threshold (at most 32 MB) straight to mmap and
    // unmaps it again on free, so every new capture-sized buffer is fresh memory whose first
    // touch costs one page fault per 4 KiB: a 59 MB buffer takes about 250 ms on these
    // machines, eighty times a copy into reused memory. Serving such blocks from the heap and
    // not trimming its top on every free lets the next buffer reuse pages already mapped.
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
    // That threshold holds in every worker thread's arena too, and malloc_trim never shrinks
    // an arena's top but the main one's: each arena a worker happened to use kept its largest
    // stretch of screen-sized buffers for good (twenty arenas, 500 MB, after an hour of
    // captures). Workers share one arena, so what stays is bounded by one.
    mallopt(M_ARENA_MAX, heapCount);
}

namespace {

// malloc_trim gives back the free pages inside every heap, but the free top of the main one
// only: a workers' heap keeps its top (an encoder's bands and buffers, megabytes) until a
// block of its own is freed while the threshold is low. New threads are handed the heaps in
// turn; each probe frees its block only once all have one, so they do not all land in one heap.
void trimWorkerHeapTops() {
    constexpr int probes = heapCount + 1;
    constexpr std::size_t probeBytes = 256 * 1024; // above glibc's 64 KiB that triggers a trim
    mallopt(M_TRIM_THRESHOLD, givingBackThreshold);
    {
        std::latch allHoldOne(probes);
        std::vector<std::jthread> threads;
        try {
            for (int i = 0; i < probes; ++i) {
                threads.emplace_back([&allHoldOne] {
                    // Written through, so the compiler cannot drop an allocation it sees unused.
                    auto* block = static_cast<volatile char*>(std::malloc(probeBytes));
                    if (block)
                        block[0] = 0;
                    allHoldOne.arrive_and_wait();
                    std::free(const_cast<char*>(block));
                });
            }
        } catch (const std::system_error&) {
            // No thread to be had: the heaps keep their tops until the next release, and the
            // probes started must not wait for the others.
            allHoldOne.count_down(probes - std::ptrdiff_t(threads.size()));
        }
    }
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
}

// The heap's end when the huge-page reserve was first made: what lies below it are the
// start-up's small blocks, which stay in ordinary pages so a few bytes in use never hold a
// whole 2 MiB.
[[maybe_unused]] std::uintptr_t startOfLargeBuffers() {
    static const auto firstEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    return firstEnd;
}

// Once a job's large blocks are freed, blocks it made after them may still be in use in
// stretches of the heap advised for huge pages (a window's texts, a result's lines, font
// tables). The kernel's collector makes a whole 2 MiB huge page of any such stretch with a
// single page in use, so an idle program grew by megabytes a minute after a recognition
// without allocating a byte. Every 2 MiB of the heap that still holds resident pages keeps
// ordinary pages from now on; those left empty stay advised for the next large buffers.
void keepBlocksInUseInSmallPages() {
#if !defined(__SANITIZE_ADDRESS__)
    const std::uintptr_t page = ::sysconf(_SC_PAGESIZE);
    // The pages of one 2 MiB stretch must fit the map of them below.
    if (page < 4096 || page > hugePageSize)
        return;
    const std::uintptr_t begin = (startOfLargeBuffers() + page - 1) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(page - 1);
    std::uintptr_t runStart = 0;
    std::uintptr_t runEnd = 0;
    const auto keepRun = [&] {
        if (runEnd > runStart)
            (void)::madvise(reinterpret_cast<void*>(runStart), runEnd - runStart, MADV_NOHUGEPAGE);
        runStart = runEnd = 0;
    };
    for (std::uintptr_t chunk = begin & ~(hugePageSize - 1); chunk < end; chunk += hugePageSize) {
        const std::uintptr_t from = std::max(chunk, begin);
        const std::uintptr_t to = std::min(chunk + hugePageSize, end);
        // On the stack: a vector could be carved from the very heap looked at.
        unsigned char resident[hugePageSize / 4096];
        const std::size_t pages = (to - from) / page;
        const bool inUse = ::mincore(reinterpret_cast<void*>(from), to - from, resident) == 0 &&
                           std::any_of(resident, resident + pages,
                                       [](unsigned char flags) { return (flags & 1) != 0; });
        if (!inUse) {
            keepRun();
            continue;
        }
        if (runEnd != from)
            keepRun();
        if (runEnd == 0)
            runStart = from;
        runEnd = to;
    }
    keepRun();
#endif
}

} // namespace

void releaseFreeMemory() {
    malloc_trim(0);
    trimWorkerHeapTops();
    keepBlocksInUseInSmallPages();
    // Trimming took the reserve's address space back with the rest of the free top.
    useHugePagesForLargeBuffers();
}

void freeGivingMemoryBack(const std::function<void()>& release) {
    // The threshold is the whole process's: blocks freed elsewhere meanwhile are handed back
    // too, which costs their next use some page faults and nothing else.
    mallopt(M_TRIM_THRESHOLD, givingBackThreshold);
    release();
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
}

void releaseFreeMemoryLater() {
    static std::atomic<bool> queued = false;
    if (!QCoreApplication::instance() || queued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            queued = false;
            closeUnusedFonts();
            // Before the heap's release, so it gives back what reading the lists of mappings
            // took as well.
            dropReadOnlyFilePages();
            if (idleLibraryPagesRemembered())
                dropLibraryPagesSinceIdle();
            else
                rememberIdleLibraryPages();
            releaseFreeMemory();
        },
        Qt::QueuedConnection);
}

void useHugePagesForLargeBuffers() {
#if !defined(__SANITIZE_ADDRESS__) // whose allocator keeps no glibc heap to reserve in
    const std::uintptr_t firstEnd = startOfLargeBuffers();
    // The top of the heap is where glibc carves new large blocks: grow it by the reserve
    // (the block is never touched, so nothing becomes resident) and leave that as free space,
    // which stays because it is below the trim threshold. Where the top is large enough
    // already the heap does not grow, and its last stretch is advised all the same.
    void* reserve = std::malloc(kHugePageHeapReserveBytes);
    if (!reserve)
        return;
    std::free(reserve);
    const auto pageMask = std::uintptr_t(::sysconf(_SC_PAGESIZE)) - 1;
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~pageMask;
    const auto start =
        (std::max(firstEnd, end - std::min<std::uintptr_t>(end, kHugePageHeapReserveBytes)) +
         pageMask) &
        ~pageMask;
    // Advice only: without huge pages everything works as before, page by page.
    if (end > start)
        (void)::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

void mapAhead(const void* address, std::size_t length) {
    const auto pageMask = std::uintptr_t(::sysconf(_SC_PAGESIZE)) - 1;
    const auto start = (reinterpret_cast<std::uintptr_t>(address) + pageMask) & ~pageMask;
    const auto end = (reinterpret_cast<std::uintptr_t>(address) + length) & ~pageMask;
    if (end <= start)
        return;
    // The kernel zeroes each page on the thread that asks for it: a screen's worth is asked
    // for in pieces of whole huge pages on several threads at once (8-11 ms on one here).
    const auto pieces = int((end - start + hugePageSize - 1) / hugePageSize);
    forEachRowBand(pieces, kHugePagesPerBand, [&](int first, int count) {
        const std::uintptr_t from = start + std::uintptr_t(first) * hugePageSize;
        const std::uintptr_t to = std::min(end, from + std::uintptr_t(count) * hugePageSize);
        // Advice too: where the kernel does not know it, the pages come at first touch as
        // before.
        (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
}

QImage imageInHugePages(QSize size, QImage::Format format) {
    if (size.isEmpty())
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows on 4-byte boundaries, as QImage lays them out itself.
    const qsizetype stride = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(size.height());
    const std::size_t length = (bytes + hugePageSize - 1) / hugePageSize * hugePageSize;
    void* address =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    // Advice only: where the kernel has no huge pages the image still works, page by page.
    (void)::madvise(address, length, MADV_HUGEPAGE);
    mapAhead(address, length);
    return QImage(static_cast<uchar*>(address), size.width(), size.height(), stride, format, &unmap,
                  new Mapping{address, length});
}
