#include "annotation/MosaicCache.h"

std::optional<QImage> MosaicCache::find(const QString& key, const QImage& source) {
    if (source.cacheKey() != m_sourceKey) {
        return std::nullopt;
    }
    const auto found = m_images.constFind(key);
    if (found == m_images.constEnd()) {
        return std::nullopt;
    }
    m_order.removeOne(key);
    m_order.append(key);
    return found.value();
}

void MosaicCache::insert(const QString& key, const QImage& source, const QImage& filtered) {
    if (source.cacheKey() != m_sourceKey) {
        m_images.clear();
        m_order.clear();
        m_sourceKey = source.cacheKey();
    }
    m_order.removeOne(key);
    m_order.append(key);
    m_images.insert(key, filtered);
    while (m_order.size() > limit) {
        m_images.remove(m_order.takeFirst());
    }
}
