// The language each line of a recognised text is written in. A screen mixes languages (Chinese
// menus around an English document, English terms inside Chinese sentences), and the language
// detector, given the whole text, named one language for all of it or none at all; each line is
// judged by its script instead, and the Latin lines together by the detector.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QList>
#include <QStringList>

#include <optional>

// One entry per line: its table language, or none for a line without letters (figures,
// symbols) or in a language outside the table, which is left as it is.
[[nodiscard]] QList<std::optional<TranslationLanguage>> lineLanguages(const QStringList& lines);

// The language most of the letters are written in; none when no line has a language.
[[nodiscard]] std::optional<TranslationLanguage>
dominantLanguage(const QStringList& lines,
                 const QList<std::optional<TranslationLanguage>>& languages);
