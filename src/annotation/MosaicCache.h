// The renderer's last few filtered copies of one source image, least recently used out first.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class MosaicCache {
public:
    static constexpr int limit = 4;

    // The copy stored under the key, when it was filtered from this very source image
    // (same QImage::cacheKey()); a hit becomes the most recently used entry.
    [[nodiscard]] std::optional<QImage> find(const QString& key, const QImage& source);

    // Stores a copy filtered from the source. Copies of any other source image are dropped
    // first, so a copy is never shown over pixels it was not made from; then the least
    // recently used entries go until at most `limit` remain.
    void insert(const QString& key, const QImage& source, const QImage& filtered);

    // The keys held, least recently used first.
    [[nodiscard]] const QStringList& keysByAge() const { return order_; }

private:
    qint64 sourceKey_ = 0;
    QHash<QString, QImage> images_;
    QStringList order_;
};
