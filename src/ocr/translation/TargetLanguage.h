// The language a translation goes into when the user has not picked one.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QLocale>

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
