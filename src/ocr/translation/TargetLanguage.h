// The language a translation goes into when the user has not picked one.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QLocale>

#include <functional>
#include <optional>

// The table row of the locale's language, else English, else the table's first row.
[[nodiscard]] TranslationLanguage preferredTargetLanguage(const QLocale& locale = QLocale());
// English for Chinese text, Simplified Chinese for everything else (also for no source).
[[nodiscard]] TranslationLanguage
alternativeTargetLanguage(const std::optional<TranslationLanguage>& source);
// The preferred target, unless the source shares its language: then the alternative, so a text
// is never "translated" into its own language.
[[nodiscard]] TranslationLanguage
chooseTargetLanguage(const std::optional<TranslationLanguage>& source,
                     const QLocale& locale = QLocale());
// The first target the engine can reach from the source, by `reaches`: the chosen target above,
// then English, then the table's rows in order, never the source's own language; the chosen
// target when none is reachable, so that its failure can say what to change.
[[nodiscard]] TranslationLanguage
reachableTargetLanguage(const std::optional<TranslationLanguage>& source,
                        const std::function<bool(const TranslationLanguage& target)>& reaches,
                        const QLocale& locale = QLocale());
