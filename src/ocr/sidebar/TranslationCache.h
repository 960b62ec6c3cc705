// The recent translations of recognised lines, shared by every sidebar of the run, so that the
// same text, languages and engine are not sent to an engine twice. Main thread only.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TranslationCacheKey {
    // The line texts joined with "\n".
    QString text;
    // The source's maximal identifier, or "auto".
    QString source;
    QString target;
    // The engine's stored name.
    QString engine;

    friend bool operator==(const TranslationCacheKey&, const TranslationCacheKey&) = default;
};

[[nodiscard]] size_t qHash(const TranslationCacheKey& key, size_t seed = 0);

class TranslationCache {
public:
    static constexpr qsizetype capacity = 16;

    // The answers as the engine gave them, one per line.
    [[nodiscard]] std::optional<QStringList> find(const TranslationCacheKey& key) const;
    // A new key goes last and pushes the oldest stored key out beyond the capacity; a known key
    // gets the new answers and keeps its place, and a hit never moves it.
    void store(const TranslationCacheKey& key, const QStringList& translations);
    [[nodiscard]] qsizetype size() const { return order_.size(); }
    void clear();

    static TranslationCache& shared();

private:
    QHash<TranslationCacheKey, QStringList> entries_;
    QList<TranslationCacheKey> order_;
};
