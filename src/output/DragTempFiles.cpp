#include "output/DragTempFiles.h"

#include "app/StoreFiles.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcExport, "vistrel.export")

namespace {

// The cache folder first, so the drag folder's parent is private as well.
bool ensureDragFolder(const QString& folder) {
    for (const QString& path : {privateCacheFolder(), folder}) {
        if (const auto problem = ensurePrivateFolder(path)) {
            qCWarning(lcExport) << "temporary copies disabled:" << *problem;
            return false;
        }
    }
    return true;
}

// The copy is a cache on disk: a crash may lose it, so it is not synced to the disk, which
// would hold the clipboard up for as long as a large PNG takes to reach it. Its folder is new
// and private, so nothing can stand in the file's place; NewOnly still refuses anything that
// does.
std::optional<QString> writeFreshCopy(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString problem = file.errorString();
        file.close();
        file.remove();
        return problem;
    }
    return std::nullopt;
}

// The drag folder's entries held from pruning, each with how many holds it has. Pruning runs on
// the workers that write copies, holds come and go on the main thread.
struct HeldEntries {
    std::mutex mutex;
    QHash<QString, int> counts;
    // Held entries to remove as their last hold goes.
    QSet<QString> discarded;
};

HeldEntries& heldEntries() {
    static HeldEntries held;
    return held;
}

bool isHeld(const QString& entry) {
    HeldEntries& held = heldEntries();
    const std::lock_guard lock(held.mutex);
    return held.counts.contains(QDir::cleanPath(QFileInfo(entry).absoluteFilePath()));
}

struct KeptEntry {
    QString path;
    FileEntry entry;
    qint64 bytes = 0;
};

// A copy's subfolder holds the copy alone; links are counted as themselves, never followed.
qint64 bytesIn(const QString& path, const FileEntry& entry) {
    if (!entry.isFolder)
        return QFileInfo(path).isSymLink() ? 0 : QFileInfo(path).size();
    qint64 total = 0;
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

void removeEntry(const QString& path, const FileEntry& entry) {
    if (entry.isFolder)
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

DragTempFileHold::DragTempFileHold(const QString& file)
    // Pruning takes the copy's own subfolder as a whole.
    : entry_(QDir::cleanPath(QFileInfo(file).absolutePath())) {
    HeldEntries& held = heldEntries();
    const std::lock_guard lock(held.mutex);
    ++held.counts[entry_];
}

DragTempFileHold::~DragTempFileHold() {
    HeldEntries& held = heldEntries();
    std::unique_lock lock(held.mutex);
    if (--held.counts[entry_] > 0)
        return;
    held.counts.remove(entry_);
    const bool discarded = held.discarded.remove(entry_);
    lock.unlock();
    if (discarded)
        QDir(entry_).removeRecursively();
}

void discardDragTempFile(const QString& file) {
    const QString entry = QDir::cleanPath(QFileInfo(file).absolutePath());
    // Only a copy's own subfolder, never the folder itself or anything beside it.
    if (QFileInfo(entry).absolutePath() != QDir::cleanPath(dragTempFolder()))
        return;
    HeldEntries& held = heldEntries();
    {
        const std::lock_guard lock(held.mutex);
        if (held.counts.contains(entry)) {
            held.discarded.insert(entry);
            return;
        }
    }
    QDir(entry).removeRecursively();
}

QString dragTempFolder() {
    // On disk: the runtime folder is a small memory-backed file system on most systems, and
    // a day of large copies would fill it.
    return privateCacheFolder() + QStringLiteral("/drag");
}

std::optional<QUrl> writeDragTempFile(const QByteArray& bytes, const QString& name) {
    const QString fileName = name.isEmpty() ? QStringLiteral("Vistrel.png") : name;
    if (!isPlainFileName(fileName))
        return std::nullopt;
    const QString folder = dragTempFolder();
    if (!ensureDragFolder(folder))
        return std::nullopt;
    pruneDragTempFolder(folder, QDateTime::currentDateTimeUtc(),
                        std::max<qint64>(dragTempFolderLimitBytes - bytes.size(), 0));

    QTemporaryDir copyFolder(folder + QStringLiteral("/XXXXXX"));
    if (!copyFolder.isValid()) {
        qCWarning(lcExport) << "temporary copy not written:" << copyFolder.errorString();
        return std::nullopt;
    }
    const QString path = copyFolder.filePath(fileName);
    if (const auto problem = writeFreshCopy(path, bytes)) {
        qCWarning(lcExport) << "temporary copy not written:" << *problem;
        return std::nullopt;
    }
    copyFolder.setAutoRemove(false);
    return QUrl::fromLocalFile(path);
}

void pruneDragTempFolder(const QString& folder, const QDateTime& now, qint64 keptBytes) {
    // Only checked: a folder that is not there holds nothing to prune.
    if (checkPrivateFolder(folder))
        return;
    const QDateTime limit = now.addSecs(-dragTempLifetimeSeconds);
    std::vector<KeptEntry> kept;
    qint64 keptTotal = 0;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const std::optional<FileEntry> entry = fileEntryAt(path);
        if (!entry)
            continue;
        const bool held = isHeld(path);
        if (!held && entry->modified < limit) {
            removeEntry(path, *entry);
            continue;
        }
        // A copy the clipboard still serves stays, but takes its share of the room.
        const qint64 bytes = bytesIn(path, *entry);
        keptTotal += bytes;
        if (!held)
            kept.push_back({path, *entry, bytes});
    }
    std::sort(kept.begin(), kept.end(), [](const KeptEntry& a, const KeptEntry& b) {
        return a.entry.modified < b.entry.modified;
    });
    for (const KeptEntry& oldest : kept) {
        if (keptTotal <= keptBytes)
            break;
        removeEntry(oldest.path, oldest.entry);
        keptTotal -= oldest.bytes;
    }
}

QString defaultImageFileName(const QDateTime& now) {
    return QStringLiteral("Vistrel-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
           QStringLiteral(".png");
}
