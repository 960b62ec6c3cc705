/*
 * Holds filtered images for one source at a time; order_ lists the same keys by age, and a hit or
 * an insert moves its key to the end.
 */
#include "annotation/MosaicCache.h"

std::optional<QImage> MosaicCache::find(const QString& key, const QImage& source) {
    if (source.cacheKey() != sourceKey_) {
        return std::nullopt;
    }
    const auto found = images_.constFind(key);
    if (found == images_.constEnd()) {
        return std::nullopt;
    }
    order_.removeOne(key);
    order_.append(key);
    return found.value();
}

void MosaicCache::insert(const QString& key, const QImage& source, const QImage& filtered) {
    if (source.cacheKey() != sourceKey_) {
        images_.clear();
        order_.clear();
        sourceKey_ = source.cacheKey();
    }
    // Keeps a replaced key listed once; a duplicate would count twice towards the limit.
    order_.removeOne(key);
    order_.append(key);
    images_.insert(key, filtered);
    while (order_.size() > limit) {
        images_.remove(order_.takeFirst());
    }
}
