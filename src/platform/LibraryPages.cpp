#include "platform/LibraryPages.h"

#include <algorithm>
#include <cstdint>
#include <elf.h>
#include <fcntl.h>
#include <functional>
#include <link.h>
#include <map>
#include <mutex>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

int addLibraryFile(dl_phdr_info* info, std::size_t, void* files) {
    if (info->dlpi_name && *info->dlpi_name)
        static_cast<std::vector<std::string>*>(files)->emplace_back(info->dlpi_name);
    return 0;
}

// Whether the loader had to write into the library's code to relocate it.
bool hasTextRelocations(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

std::uintptr_t pageSize() {
    static const auto size = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    return size;
}

// A library's file and a stretch [from, to) of whole pages of it that nothing ever writes.
using StretchVisitor =
    std::function<void(std::string_view file, std::uintptr_t from, std::uintptr_t to)>;

// Runs with the loader's lock held, so no library can be unloaded and its address space
// reused by other memory while its pages are looked at or let go.
int visitUnwrittenStretches(dl_phdr_info* info, std::size_t, void* data) {
    const auto& visit = *static_cast<const StretchVisitor*>(data);
    if (!info->dlpi_name || !*info->dlpi_name || hasTextRelocations(*info))
        return 0;
    std::uintptr_t relroStart = 0;
    std::uintptr_t relroEnd = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_GNU_RELRO) {
            relroStart = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
            relroEnd = relroStart + info->dlpi_phdr[i].p_memsz;
        }
    }
    const std::uintptr_t pageMask = pageSize() - 1;
    // The pages a segment is mapped in, whole.
    const auto pagesOf = [&](const ElfW(Phdr) & header) {
        const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
        return std::pair{start & ~pageMask, (start + header.p_memsz + pageMask) & ~pageMask};
    };
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0)
            continue;
        auto [from, to] = pagesOf(header);
        // A page it shares with another segment (which may be written) stays.
        for (int j = 0; j < info->dlpi_phnum; ++j) {
            if (j == i || info->dlpi_phdr[j].p_type != PT_LOAD)
                continue;
            const auto [otherFrom, otherTo] = pagesOf(info->dlpi_phdr[j]);
            if (otherFrom < to && otherTo > from) {
                if (otherFrom <= from)
                    from = std::min(otherTo, to);
                else
                    to = otherFrom;
            }
        }
        if (to <= from || (relroEnd > from && relroStart < to))
            continue;
        visit(info->dlpi_name, from, to);
    }
    return 0;
}

void forEachUnwrittenStretch(const StretchVisitor& visit) {
    ::dl_iterate_phdr(&visitUnwrittenStretches, const_cast<StretchVisitor*>(&visit));
}

// Private file pages never written are the file's own: dropping them loses nothing.
std::size_t dropPages(std::uintptr_t from, std::uintptr_t to) {
    return ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0 ? to - from : 0;
}

// Which pages of [from, to) this process has in memory now, from the kernel's page map; none
// where it cannot be read.
std::vector<bool> residentPages(int pageMap, std::uintptr_t from, std::uintptr_t to) {
    constexpr std::uint64_t present = std::uint64_t(1) << 63;
    const std::size_t pages = (to - from) / pageSize();
    std::vector<std::uint64_t> entries(pages);
    const auto bytes = ssize_t(pages * sizeof(std::uint64_t));
    const auto offset = off_t(from / pageSize() * sizeof(std::uint64_t));
    std::vector<bool> resident(pages, false);
    if (pageMap < 0 || ::pread(pageMap, entries.data(), std::size_t(bytes), offset) != bytes)
        return resident;
    for (std::size_t page = 0; page < pages; ++page)
        resident[page] = (entries[page] & present) != 0;
    return resident;
}

class PageMap {
public:
    PageMap()
        : fd_(::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC)) {}
    ~PageMap() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PageMap(const PageMap&) = delete;
    PageMap& operator=(const PageMap&) = delete;
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

// The idle program's resident pages of each stretch, by its library and first address.
struct IdlePages {
    std::mutex mutex;
    std::map<std::pair<std::string, std::uintptr_t>, std::vector<bool>> stretches;
    bool remembered = false;
};

// Never destroyed: a release may run while the process ends.
IdlePages& idlePages() {
    static auto* pages = new IdlePages;
    return *pages;
}

} // namespace

std::vector<std::string> loadedLibraryFiles() {
    std::vector<std::string> files;
    ::dl_iterate_phdr(&addLibraryFile, &files);
    return files;
}

std::size_t dropUnwrittenLibraryPages(const std::vector<std::string>& files) {
    std::size_t dropped = 0;
    forEachUnwrittenStretch([&](std::string_view file, std::uintptr_t from, std::uintptr_t to) {
        if (std::find(files.begin(), files.end(), file) != files.end())
            dropped += dropPages(from, to);
    });
    return dropped;
}

void rememberIdleLibraryPages() {
    IdlePages& idle = idlePages();
    const PageMap pageMap;
    const std::lock_guard lock(idle.mutex);
    idle.stretches.clear();
    forEachUnwrittenStretch([&](std::string_view file, std::uintptr_t from, std::uintptr_t to) {
        idle.stretches[{std::string(file), from}] = residentPages(pageMap.fd(), from, to);
    });
    idle.remembered = true;
}

bool idleLibraryPagesRemembered() {
    IdlePages& idle = idlePages();
    const std::lock_guard lock(idle.mutex);
    return idle.remembered;
}

std::size_t dropLibraryPagesSinceIdle() {
    IdlePages& idle = idlePages();
    const PageMap pageMap;
    const std::lock_guard lock(idle.mutex);
    if (!idle.remembered || pageMap.fd() < 0)
        return 0;
    std::size_t dropped = 0;
    forEachUnwrittenStretch([&](std::string_view file, std::uintptr_t from, std::uintptr_t to) {
        const auto found = idle.stretches.find({std::string(file), from});
        const std::vector<bool>* wasResident =
            found != idle.stretches.end() ? &found->second : nullptr;
        const std::vector<bool> resident = residentPages(pageMap.fd(), from, to);
        // Runs of pages resident now and not then, each let go in one call.
        std::size_t page = 0;
        while (page < resident.size()) {
            const auto fresh = [&](std::size_t at) {
                return resident[at] && !(wasResident && (*wasResident)[at]);
            };
            if (!fresh(page)) {
                ++page;
                continue;
            }
            const std::size_t first = page;
            while (page < resident.size() && fresh(page))
                ++page;
            dropped += dropPages(from + first * pageSize(), from + page * pageSize());
        }
    });
    return dropped;
}
