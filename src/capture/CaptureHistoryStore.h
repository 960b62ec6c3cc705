// The recent captures the user copied or saved, newest first, kept as one PNG each in a
// private folder ($XDG_DATA_HOME/vistrel/CaptureHistory) with a manifest.json beside them,
// and never more than "captureHistoryLimit" of them. Interface thread only.
//
// Failures are not reported to the caller: a capture that cannot be stored is simply not
// added, and lastError() tells why; a history that cannot be used at all says so in the HUD.
#pragma once

#include "app/AppSettings.h"
#include "capture/CaptureHistoryManifest.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CaptureHistoryStore {
public:
    struct Item {
        QUuid id;
        QUrl url;
        QDateTime createdAt;
        QSizeF pixelSize;

        friend bool operator==(const Item&, const Item&) = default;
    };

    using Clock = std::function<QDateTime()>;
    // Shows a problem where the user looks (the HUD).
    using ProblemReporter = std::function<void(const QString&)>;

    // The side the tray menu asks for; its thumbnails are made when a capture is added.
    static constexpr int menuThumbnailSide = 16;

    // A history that cannot be used says so through reportProblem once, at the first capture
    // it cannot keep.
    CaptureHistoryStore(QString directory, const AppSettings& settings,
                        Clock clock = &QDateTime::currentDateTimeUtc,
                        ProblemReporter reportProblem = {});

    // The store in defaultDirectory(), created on first use.
    static CaptureHistoryStore& shared();
    // "vistrel/CaptureHistory" in the user's data folder; empty when there is none (never a
    // shared temporary folder instead).
    [[nodiscard]] static QString defaultDirectory();

    [[nodiscard]] QString directory() const { return directory_; }
    [[nodiscard]] QString manifestPath() const;

    // Stores the image as a new capture, then trims to the limit.
    void add(const QImage& image);
    // The same with the PNG bytes the caller already has (the copy made them) beside the image
    // they encode: the file and its thumbnail (drawn from the image, not decoded again) are
    // made on a worker thread, and the capture joins the history back on this thread once its
    // file is on disk, so the manifest only ever names written files. done, when given, learns
    // whether the capture was kept. Returns the id the capture will have; null when it was
    // refused at once.
    QUuid add(QByteArray png, QImage image, std::function<void(bool)> done = {});
    // Deletes the capture; one still being written is deleted as soon as it is on disk, and
    // never joins the history. An unknown id changes and writes nothing.
    void remove(const QUuid& id);
    // Deletes every capture and every other PNG in the folder, and the manifest.
    void clear();

    // Drops the oldest captures above the limit: saves the manifest without them, then deletes
    // their files, and rebuilds the items.
    void trimToLimit();
    void save();
    void rebuildItems();

    [[nodiscard]] const QList<Item>& items() const { return items_; }

    // The capture fitted into a side × side image; none when its file is not a readable image.
    // Made once per capture and side, then cached.
    [[nodiscard]] std::optional<QImage> thumbnail(const Item& item, int side) const;
    // The menu's thumbnail made when the capture was added, from memory or the file kept beside
    // the capture; never decodes the capture itself. None when it was never made or is gone.
    [[nodiscard]] std::optional<QImage> keptMenuThumbnail(const Item& item) const;

    [[nodiscard]] std::optional<QString> lastError() const { return lastError_; }

private:
    void load();
    void readManifest();
    // The files the records list and those set aside name: every other capture file of the
    // folder is left over from a write cut short.
    [[nodiscard]] QSet<QString> listedFileNames() const;
    void keepUnreadableManifest();
    void keepSetAsideRecords(const DecodedManifest& decoded);
    void reportUnusable();
    void append(CaptureHistoryEntry entry, QImage menuThumbnail);
    void deleteFile(const QString& fileName);
    void forgetThumbnails(const QUuid& id);
    [[nodiscard]] QString pathOf(const QString& fileName) const;

    QString directory_;
    const AppSettings& settings_;
    Clock clock_;
    ProblemReporter reportProblem_;
    bool problemReported_ = false;
    bool usable_ = false;
    QList<CaptureHistoryEntry> entries_;
    QList<Item> items_;
    mutable QHash<QPair<QUuid, int>, QImage> thumbnails_;
    std::optional<QString> lastError_;
    // Bumped by clear(): a write that finishes afterwards belongs to a history that is gone.
    quint64 generation_ = 0;
    // Captures being written, and those of them removed meanwhile.
    QSet<QUuid> writing_;
    QSet<QUuid> removedWhileWriting_;
    // Worker writes are heard of only while the store exists.
    std::unique_ptr<QObject> guard_ = std::make_unique<QObject>();
};
