// The recent captures the user copied or saved, newest first, kept as one PNG each in a
// private folder ($XDG_DATA_HOME/vistrel/CaptureHistory) with a manifest.json beside them,
// and never more than "captureHistoryLimit" of them. Interface thread only.
//
// Failures are not reported to the caller: a capture that cannot be stored is simply not
// added, and lastError() tells why for the log.
#pragma once

#include "app/AppSettings.h"
#include "capture/CaptureHistoryManifest.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QUrl>
#include <QUuid>

#include <functional>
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

    // The side the tray menu asks for; its thumbnails are made when a capture is added.
    static constexpr int menuThumbnailSide = 16;

    CaptureHistoryStore(QString directory, const AppSettings& settings,
                        Clock clock = &QDateTime::currentDateTimeUtc);

    // The store in defaultDirectory(), created on first use.
    static CaptureHistoryStore& shared();
    // "vistrel/CaptureHistory" in the user's data folder; empty when there is none (never a
    // shared temporary folder instead).
    [[nodiscard]] static QString defaultDirectory();

    [[nodiscard]] QString directory() const { return directory_; }
    [[nodiscard]] QString manifestPath() const;

    // Stores the image as a new capture, then trims, saves and rebuilds the items.
    void add(const QImage& image);
    // Deletes the capture; an unknown id changes and writes nothing.
    void remove(const QUuid& id);
    // Deletes every capture and every other PNG in the folder, and the manifest.
    void clear();

    // Drops the oldest captures above the limit, with their files. Neither saves nor rebuilds.
    void trim();
    void save();
    void rebuildItems();

    [[nodiscard]] const QList<Item>& items() const { return items_; }

    // The capture fitted into a side × side image; none when its file is not a readable image.
    // Made once per capture and side, then cached.
    [[nodiscard]] std::optional<QImage> thumbnail(const Item& item, int side) const;

    [[nodiscard]] std::optional<QString> lastError() const { return lastError_; }

private:
    void load();
    void keepUnreadableManifest();
    void deleteFile(const QString& fileName);
    void forgetThumbnails(const QUuid& id);
    [[nodiscard]] QString pathOf(const QString& fileName) const;

    QString directory_;
    const AppSettings& settings_;
    Clock clock_;
    bool usable_ = false;
    QList<CaptureHistoryEntry> entries_;
    QList<Item> items_;
    mutable QHash<QPair<QUuid, int>, QImage> thumbnails_;
    std::optional<QString> lastError_;
};
