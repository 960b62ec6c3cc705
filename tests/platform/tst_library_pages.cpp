#include "platform/LibraryPages.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

extern "C" {
const unsigned char* pagedConstants();
std::size_t pagedConstantsSize();
int* pagedCounters();
std::size_t pagedCounterCount();
}

namespace {

const std::size_t pageSize = std::size_t(::sysconf(_SC_PAGESIZE));

// For each page of the library's constant data, whether this process has it in memory, from
// the kernel's page map (mincore would tell the file cache's pages instead).
std::vector<bool> mappedConstantPages() {
    const auto start = reinterpret_cast<std::uintptr_t>(pagedConstants());
    const std::uintptr_t first = (start + pageSize - 1) / pageSize;
    const std::uintptr_t last = (start + pagedConstantsSize()) / pageSize;
    std::vector<std::uint64_t> entries(last - first);
    std::vector<bool> mapped(entries.size(), false);
    const int pageMap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    const auto bytes = ssize_t(entries.size() * sizeof(std::uint64_t));
    if (pageMap >= 0 && ::pread(pageMap, entries.data(), std::size_t(bytes),
                                off_t(first * sizeof(std::uint64_t))) == bytes) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            mapped[i] = (entries[i] >> 63) != 0;
    }
    if (pageMap >= 0)
        ::close(pageMap);
    return mapped;
}

// Reads the constant data's pages from `from` on, every `step`-th, as a job running code for
// the first time does: each becomes resident (the kernel may map its neighbours with it).
int readConstantPages(std::size_t from, std::size_t step) {
    int sum = 0;
    const auto* bytes = static_cast<const volatile unsigned char*>(pagedConstants());
    for (std::size_t at = from * pageSize; at < pagedConstantsSize(); at += step * pageSize)
        sum += bytes[at];
    return sum;
}

std::size_t count(const std::vector<bool>& pages) {
    return std::size_t(std::count(pages.begin(), pages.end(), true));
}

} // namespace

class LibraryPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The idle program's pages stay for its next capture; those a job brought in go, and what
    // the library wrote meanwhile is kept.
    void pagesResidentSinceIdleGoTheIdleOnesStay() {
        QVERIFY(readConstantPages(0, 64) > 0);
        rememberIdleLibraryPages();
        QVERIFY(idleLibraryPagesRemembered());
        const std::vector<bool> idle = mappedConstantPages();
        QVERIFY(count(idle) > 0);

        int* counters = pagedCounters();
        for (std::size_t i = 0; i < pagedCounterCount(); i += pageSize / sizeof(int))
            counters[i] = int(i) + 7;
        QVERIFY(readConstantPages(32, 64) > 0);
        const std::vector<bool> beforeDrop = mappedConstantPages();
        std::vector<bool> expected(idle.size());
        for (std::size_t i = 0; i < idle.size(); ++i)
            expected[i] = idle[i] && beforeDrop[i];
        QVERIFY(count(beforeDrop) > count(expected)); // the job brought pages in

        const std::size_t dropped = dropLibraryPagesSinceIdle();
        QCOMPARE(mappedConstantPages(), expected);
        QVERIFY(dropped >= (count(beforeDrop) - count(expected)) * pageSize);
        for (std::size_t i = 0; i < pagedCounterCount(); i += pageSize / sizeof(int))
            QCOMPARE(counters[i], int(i) + 7);
        // And what was let go is found again, as it was.
        QVERIFY(readConstantPages(32, 64) > 0);
        QCOMPARE(pagedConstants()[32 * pageSize], 33);
    }
};

QTEST_GUILESS_MAIN(LibraryPagesTest)
#include "tst_library_pages.moc"
