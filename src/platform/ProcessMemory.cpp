#include "platform/ProcessMemory.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Above a 5K capture at four bytes a pixel (59 MB) with room for an 8K one: blocks up to this
// size stay in the heap.
constexpr int largestHeapBlock = 512 * 1024 * 1024;

constexpr std::size_t hugePageSize = 2 * 1024 * 1024;

struct Mapping {
    void* address;
    std::size_t length;
};

void unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

constexpr const char* tunablesVariable = "GLIBC_TUNABLES";
constexpr const char* hugePagesTunable = "glibc.malloc.hugetlb";

} // namespace

void keepLargeBuffersInHeap() {
    // glibc hands every block above its mmap threshold (at most 32 MB) straight to mmap and
    // unmaps it again on free, so every new capture-sized buffer is fresh memory whose first
    // touch costs one page fault per 4 KiB: a 59 MB buffer takes about 250 ms on these
    // machines, eighty times a copy into reused memory. Serving such blocks from the heap and
    // not trimming its top on every free lets the next buffer reuse pages already mapped.
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
}

void releaseFreeMemory() {
    malloc_trim(0);
}

void useHugePagesForLargeBuffers(char* const argv[]) {
    const char* current = std::getenv(tunablesVariable);
    // Already set, by this function before the restart or by the user: either way it stands.
    if (current && std::strstr(current, hugePagesTunable))
        return;
    std::string tunables = std::string(hugePagesTunable) + "=1";
    if (current && *current)
        tunables = std::string(current) + ':' + tunables;
    if (setenv(tunablesVariable, tunables.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: the restart failed (no /proc, say). The variable stays set, so nothing
    // started from here tries again; this process runs on with ordinary pages.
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
    return QImage(static_cast<uchar*>(address), size.width(), size.height(), stride, format, &unmap,
                  new Mapping{address, length});
}
