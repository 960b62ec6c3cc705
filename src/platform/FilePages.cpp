#include "platform/FilePages.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>

#include <optional>

#include <sys/mman.h>

namespace {

struct FileMapping {
    // "start-end rights offset device inode": which mapping it is, as the kernel lists it.
    QByteArray identity;
    quintptr start = 0;
    quintptr end = 0;
    QByteArray rights; // "r--p" and the like
    QByteArray file;
    qulonglong residentKb = 0;
    // Pages the process holds itself: copies made on a write, or pages swapped out.
    qulonglong ownKb = 0;
};

// A mapping's line of /proc/self/maps (the first of each in smaps): its five fields, then
// the file's path, which may hold spaces of its own.
std::optional<FileMapping> mappingOf(const QByteArray& line) {
    FileMapping mapping;
    qsizetype at = 0;
    QList<QByteArray> fields;
    while (fields.size() < 5) {
        while (at < line.size() && line.at(at) == ' ')
            ++at;
        qsizetype space = line.indexOf(' ', at);
        if (space < 0)
            space = line.size();
        if (space == at)
            return std::nullopt;
        fields.append(line.mid(at, space - at));
        at = space;
    }
    const QList<QByteArray> range = fields.at(0).split('-');
    bool startOk = false;
    bool endOk = false;
    mapping.start = range.value(0).toULongLong(&startOk, 16);
    mapping.end = range.value(1).toULongLong(&endOk, 16);
    if (range.size() != 2 || !startOk || !endOk || fields.at(1).size() != 4)
        return std::nullopt;
    mapping.identity = fields.join(' ');
    mapping.rights = fields.at(1);
    mapping.file = line.mid(at).trimmed();
    return mapping;
}

qulonglong kilobytesOf(const QByteArray& line) {
    return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toULongLong();
}

// The mappings of /proc/self/maps, or with their sizes those of /proc/self/smaps.
QList<FileMapping> mappingsIn(const QString& listing) {
    QFile file(listing);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FileMapping> mappings;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (auto mapping = mappingOf(line)) {
            mappings.append(std::move(*mapping));
        } else if (!mappings.isEmpty()) {
            if (line.startsWith("Rss:"))
                mappings.last().residentKb = kilobytesOf(line);
            else if (line.startsWith("Anonymous:") || line.startsWith("Swap:"))
                mappings.last().ownKb += kilobytesOf(line);
        }
    }
    return mappings;
}

bool onlyReads(const FileMapping& mapping) {
    return mapping.rights.startsWith("r--");
}

} // namespace

std::size_t dropReadOnlyFilePages() {
    const QList<FileMapping> mappings = mappingsIn(QStringLiteral("/proc/self/smaps"));
    QSet<QByteArray> writtenOrRun;
    for (const FileMapping& mapping : mappings) {
        if (!onlyReads(mapping))
            writtenOrRun.insert(mapping.file);
    }
    QList<FileMapping> candidates;
    for (const FileMapping& mapping : mappings) {
        if (mapping.file.startsWith('/') && !mapping.file.endsWith(" (deleted)") &&
            onlyReads(mapping) && !writtenOrRun.contains(mapping.file) && mapping.ownKb == 0 &&
            mapping.residentKb > 0)
            candidates.append(mapping);
    }
    if (candidates.isEmpty())
        return 0;
    // Another thread may have unmapped one of them while smaps was read, slowly, page by page;
    // only what the short listing still shows as it was is touched.
    QSet<QByteArray> unchanged;
    for (const FileMapping& mapping : mappingsIn(QStringLiteral("/proc/self/maps")))
        unchanged.insert(mapping.identity);
    std::size_t dropped = 0;
    for (const FileMapping& mapping : std::as_const(candidates)) {
        if (!unchanged.contains(mapping.identity))
            continue;
        // Never written and holding only the file's pages: dropping them loses nothing.
        if (::madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start,
                      MADV_DONTNEED) == 0)
            dropped += std::size_t(mapping.residentKb) * 1024;
    }
    return dropped;
}
