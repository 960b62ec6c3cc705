#include "platform/FilePages.h"

#include <QByteArray>
#include <QFile>
#include <QFont>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <sys/mman.h>

namespace {

struct FileMapping {
    // "start-end rights offset device inode": which mapping it is, as the kernel lists it.
    std::string identity;
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string_view rights; // "r--p" and the like
    std::string_view file;
    unsigned long long residentKb = 0;
    // Pages the process holds itself: copies made on a write, or pages swapped out.
    unsigned long long ownKb = 0;
    // A device's memory or locked pages (VmFlags "pf", "io", "lo"): never pages to let go.
    bool special = false;
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The next of the fields parted by spaces in `text` from `at` on, `at` moved past it; empty
// when none is left.
std::string_view nextField(std::string_view text, std::size_t& at) {
    const std::size_t first = text.find_first_not_of(' ', at);
    if (first == std::string_view::npos) {
        at = text.size();
        return {};
    }
    at = std::min(text.find(' ', first), text.size());
    return text.substr(first, at - first);
}

template <typename Number> bool parse(std::string_view text, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

// A mapping's line of /proc/self/maps (the first of each in smaps): five fields, then the
// file's path, which may hold spaces of its own.
std::optional<FileMapping> mappingOf(std::string_view line) {
    std::string_view fields[5];
    std::size_t at = 0;
    for (std::string_view& field : fields) {
        field = nextField(line, at);
        if (field.empty())
            return std::nullopt;
    }
    FileMapping mapping;
    const std::size_t dash = fields[0].find('-');
    if (dash == std::string_view::npos || fields[1].size() != 4 ||
        !parse(fields[0].substr(0, dash), mapping.start, 16) ||
        !parse(fields[0].substr(dash + 1), mapping.end, 16))
        return std::nullopt;
    mapping.identity = std::string(line.substr(0, at));
    mapping.rights = fields[1];
    mapping.file = trimmed(line.substr(at));
    return mapping;
}

unsigned long long kilobytesOf(std::string_view line) {
    std::size_t at = line.find(':') + 1;
    unsigned long long kilobytes = 0;
    (void)parse(nextField(line, at), kilobytes);
    return kilobytes;
}

bool hasSpecialFlag(std::string_view flags) {
    std::size_t at = 0;
    for (std::string_view flag = nextField(flags, at); !flag.empty(); flag = nextField(flags, at)) {
        if (flag == "pf" || flag == "io" || flag == "lo")
            return true;
    }
    return false;
}

// The mappings listed in `listing`, /proc/self/maps or, with their sizes, /proc/self/smaps;
// they point into `text`, which holds the listing. One buffer and no line of its own: this
// runs when a job has freed its memory, and a heap strewn with small blocks cannot give it back.
std::vector<FileMapping> mappingsIn(const QString& listing, QByteArray& text) {
    QFile file(listing);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    text = file.readAll();
    std::vector<FileMapping> mappings;
    const std::string_view all(text.constData(), std::size_t(text.size()));
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        const std::string_view line = all.substr(at, end - at);
        at = end + 1;
        if (auto mapping = mappingOf(line)) {
            mappings.push_back(std::move(*mapping));
        } else if (!mappings.empty()) {
            if (line.starts_with("Rss:"))
                mappings.back().residentKb = kilobytesOf(line);
            else if (line.starts_with("Anonymous:") || line.starts_with("Swap:"))
                mappings.back().ownKb += kilobytesOf(line);
            else if (line.starts_with("VmFlags:"))
                mappings.back().special = hasSpecialFlag(line.substr(8));
        }
    }
    return mappings;
}

bool onlyReads(const FileMapping& mapping) {
    return mapping.rights.starts_with("r--");
}

} // namespace

std::size_t dropReadOnlyFilePages() {
    QByteArray smaps;
    const std::vector<FileMapping> mappings = mappingsIn(QStringLiteral("/proc/self/smaps"), smaps);
    std::unordered_set<std::string_view> writtenOrRun;
    for (const FileMapping& mapping : mappings) {
        if (!onlyReads(mapping))
            writtenOrRun.insert(mapping.file);
    }
    std::vector<const FileMapping*> candidates;
    for (const FileMapping& mapping : mappings) {
        if (mapping.file.starts_with('/') && !mapping.file.ends_with(" (deleted)") &&
            !mapping.file.starts_with("/dev/") && onlyReads(mapping) &&
            !writtenOrRun.contains(mapping.file) && mapping.ownKb == 0 && !mapping.special &&
            mapping.residentKb > 0)
            candidates.push_back(&mapping);
    }
    if (candidates.empty())
        return 0;
    // Another thread may have unmapped one of them while smaps was read, slowly, page by page;
    // only what the short listing still shows as it was is touched.
    QByteArray maps;
    std::unordered_set<std::string> unchanged;
    for (FileMapping& mapping : mappingsIn(QStringLiteral("/proc/self/maps"), maps))
        unchanged.insert(std::move(mapping.identity));
    std::size_t dropped = 0;
    for (const FileMapping* mapping : candidates) {
        if (!unchanged.contains(mapping->identity))
            continue;
        // Never written and holding only the file's pages: dropping them loses nothing.
        if (::madvise(reinterpret_cast<void*>(mapping->start), mapping->end - mapping->start,
                      MADV_DONTNEED) == 0)
            dropped += std::size_t(mapping->residentKb) * 1024;
    }
    return dropped;
}

void closeUnusedFonts() {
    // Qt's font cache goes and a new one is made on the next text drawn: fonts then find their
    // engines again, and an engine that a text layout or glyph run still holds lives on until
    // they let it go. The cache never lets an engine go by itself below a few megabytes of
    // rendered glyphs, whatever its tables hold.
    QFont::cleanup();
}
