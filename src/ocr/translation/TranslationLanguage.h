// The twelve languages offered for translation, with the code each online service uses.
#pragma once

#include <QList>
#include <QString>

#include <optional>

struct TranslationLanguage {
    // BCP 47: language, optional script, optional region.
    QString locale;
    std::optional<QString> deeplSource;
    std::optional<QString> deeplTarget;
    QString azure;
    QString baidu;

    // The maximal form of the locale (likely script and region added): zh-Hans-CN, en-Latn-US.
    [[nodiscard]] QString id() const;

    // The table in its fixed order; pickers list it so and fall back to its first row.
    [[nodiscard]] static const QList<TranslationLanguage>& all();
    // The first row with the same language code; script and region play no part, so every
    // Chinese identifier gives the Simplified Chinese row.
    [[nodiscard]] static std::optional<TranslationLanguage> lookup(const QString& identifier);

    friend bool operator==(const TranslationLanguage&, const TranslationLanguage&) = default;
};

// The language subtag of a BCP 47 or POSIX identifier, lower-cased; empty when there is none.
[[nodiscard]] QString languageCodeOf(const QString& identifier);
