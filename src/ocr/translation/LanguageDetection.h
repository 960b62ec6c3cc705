// Which table language a recognised text is written in, by the compact language detector.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QString>

#include <optional>

// None when the detector finds no language or one outside the translation table. Traditional
// Chinese gives the Simplified Chinese row, as the table matches language codes only.
[[nodiscard]] std::optional<TranslationLanguage> detectSourceLanguage(const QString& text);
