// The library of pinned images: one PNG per pin in "Images" and the list in "manifest.json",
// both in a private folder ($XDG_DATA_HOME/vistrel/PinLibrary). Pins stay here after their
// windows close, most recently used first, until pruning pushes the oldest closed ones out.
// Interface thread only.
//
// Every change writes the new manifest first; the list, the thumbnails and the image files
// change only once that write succeeded, and a file the operation had just written is deleted
// again when it failed.
#pragma once

#include "pins/PinLibraryEntry.h"
#include "pins/PinStoreError.h"

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <optional>

class NotificationCenter;

struct PinThumbnail {
    QImage image;     // at most thumbnailSide pixels on its longer side
    QSizeF pointSize; // the pin's own size on screen, not the thumbnail's
};

class PinLibraryStore {
public:
    using Entry = PinLibraryEntry;
    using StoreError = PinStoreError;
    using Clock = std::function<QDateTime()>;
    // Shows what the user must know about the library where they look (an alert).
    using ProblemReporter = std::function<void(const QString&)>;

    static constexpr int thumbnailSide = 240;
    static constexpr qint64 thumbnailCacheBytes = 32 * 1024 * 1024;
    static constexpr int thumbnailCacheCount = 100;

    // Reads the manifest in the folder; nothing is created until the first change, unless the
    // manifest is missing or unreadable while images are there: they are listed again from
    // their files at once. What the user must know of it goes to reportProblem.
    explicit PinLibraryStore(QString rootDirectory, Clock clock = &QDateTime::currentDateTimeUtc,
                             NotificationCenter* notifications = nullptr,
                             ProblemReporter reportProblem = {});

    // The store in defaultDirectory(), created on first use.
    static PinLibraryStore& shared();
    // "vistrel/PinLibrary" in the user's data folder.
    [[nodiscard]] static QString defaultDirectory();

    [[nodiscard]] const QString& rootDirectory() const { return rootDirectory_; }
    [[nodiscard]] QString imagesDirectory() const;
    [[nodiscard]] QString manifestPath() const;
    // Where a copy of the unparseable manifest was kept when this store was created.
    [[nodiscard]] std::optional<QString> setAsideManifest() const { return setAside_; }
    // Why the library takes no changes: the manifest holds records that could be kept nowhere
    // else, or could not be read, and no write may replace it.
    [[nodiscard]] std::optional<QString> frozenReason() const { return frozen_; }

    [[nodiscard]] const QList<Entry>& entries() const { return entries_; }
    [[nodiscard]] std::optional<Entry> entry(const QUuid& id) const;

    // Stores the image as a new pin, shown at image pixels / scale points (scale at least 0.01).
    PinResult<Entry> add(const QImage& image, double scale);
    // Identifiers are taken by value: a caller may pass one from entries(), which a change
    // replaces.
    // The pin's full image; reading it counts as a use and moves the pin to the front.
    PinResult<QImage> image(QUuid id);
    // Puts a new image in the pin's place under a new file name; id, creation date and scale
    // stay.
    PinResult<Entry> replace(QUuid id, const QImage& image);
    // An identifier that is not stored changes nothing.
    PinFailure remove(QUuid id);
    // Removes the least recently used pins that are not open until at most limit closed pins
    // remain (a negative limit counts as 0). Open pins never count and never go.
    PinFailure prune(int limit, const QSet<QUuid>& openIds);

    // A small image of the pin for the library window, made without decoding it whole when the
    // format allows; none when the pin or its file is gone.
    [[nodiscard]] std::optional<PinThumbnail> thumbnail(const QUuid& id);

private:
    void load();
    void readManifest();
    void keepManifestCopy();
    // Lists the pins again from their images and writes their manifest; told(count) says so.
    void listAgainFromFiles(const std::function<QString(qsizetype count)>& told);
    void removeUnlistedImages() const;
    void freeze(const QString& reason);
    PinFailure ensureDirectories() const;
    PinFailure saveManifest(const QList<Entry>& entries) const;
    void touch(QUuid id);
    void changed();
    // Deletes the file unless a pin still lists it.
    void deleteUnlistedImageFile(const QString& fileName) const;
    void keepSetAside(const QJsonArray& records);
    [[nodiscard]] QString imagePath(const QString& fileName) const;
    [[nodiscard]] qsizetype indexOf(const QUuid& id) const;

    QString rootDirectory_;
    Clock clock_;
    NotificationCenter* notifications_;
    ProblemReporter reportProblem_;
    QList<Entry> entries_;
    QCache<QUuid, PinThumbnail> thumbnails_;
    std::optional<QString> setAside_;
    std::optional<QString> frozen_;
};
