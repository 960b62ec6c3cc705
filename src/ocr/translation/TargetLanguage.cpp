/*
 * Picks a target language in layers: the locale gives a preferred one, a clash with the source
 * swaps in the alternative, and reachableTargetLanguage tries that choice and then others against
 * the caller's test. Clashes are judged by language code alone, so script or region does not
 * count.
 */
#include "ocr/translation/TargetLanguage.h"

namespace {

// first() needs a table with at least one row.
TranslationLanguage rowOr(const QString& identifier) {
    return TranslationLanguage::lookup(identifier).value_or(TranslationLanguage::all().first());
}

} // namespace

TranslationLanguage preferredTargetLanguage(const QLocale& locale) {
    // Only the language part of the locale is looked up: de_AT asks for "de".
    if (const auto own = TranslationLanguage::lookup(QLocale::languageToCode(locale.language())))
        return *own;
    return rowOr(QStringLiteral("en"));
}

TranslationLanguage alternativeTargetLanguage(const std::optional<TranslationLanguage>& source) {
    if (source && languageCodeOf(source->locale) == u"zh")
        return rowOr(QStringLiteral("en"));
    return rowOr(QStringLiteral("zh-Hans"));
}

TranslationLanguage
reachableTargetLanguage(const std::optional<TranslationLanguage>& source,
                        const std::function<bool(const TranslationLanguage& target)>& reaches,
                        const QLocale& locale) {
    const TranslationLanguage chosen = chooseTargetLanguage(source, locale);
    // The chosen target and English appear again among the table's rows; a repeat only asks
    // `reaches` once more and cannot change the result.
    QList<TranslationLanguage> candidates{chosen, rowOr(QStringLiteral("en"))};
    candidates += TranslationLanguage::all();
    for (const TranslationLanguage& candidate : candidates) {
        const bool own =
            source && languageCodeOf(source->locale) == languageCodeOf(candidate.locale);
        if (!own && reaches(candidate))
            return candidate;
    }
    return chosen;
}

TranslationLanguage chooseTargetLanguage(const std::optional<TranslationLanguage>& source,
                                         const QLocale& locale) {
    const TranslationLanguage preferred = preferredTargetLanguage(locale);
    // Chinese text with a Chinese preferred target goes to English; English text with an English
    // one goes to Simplified Chinese.
    if (source && languageCodeOf(source->locale) == languageCodeOf(preferred.locale))
        return alternativeTargetLanguage(source);
    return preferred;
}
