/*
 * entries_ answers lookups while order_ holds the same keys by arrival; store() and clear() change
 * both together, which keeps size(), read from order_, true of entries_.
 */
#include "ocr/sidebar/TranslationCache.h"

size_t qHash(const TranslationCacheKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.source, key.target, key.engine);
}

std::optional<QStringList> TranslationCache::find(const TranslationCacheKey& key) const {
    const auto found = entries_.constFind(key);
    if (found == entries_.cend())
        return std::nullopt;
    return *found;
}

void TranslationCache::store(const TranslationCacheKey& key, const QStringList& translations) {
    if (!entries_.contains(key)) {
        order_.append(key);
        // The new key sits last, so a 17th key drops the first one and stays itself.
        while (order_.size() > capacity)
            entries_.remove(order_.takeFirst());
    }
    entries_.insert(key, translations);
}

void TranslationCache::clear() {
    entries_.clear();
    order_.clear();
}

TranslationCache& TranslationCache::shared() {
    static TranslationCache cache;
    return cache;
}
