// Translating the lines of a text that mixes languages: the lines of each language go in one
// request from that language, one request after another; lines already in the target language,
// and lines without a language (figures, symbols), stay as they are.
#pragma once

#include "ocr/translation/TranslationBackend.h"

// Answers once with one text per line, in the order of the lines, or with the first request's
// failure. When no line needs translating it fails with a message that says the text is in the
// target language already, naming it, so the user picks another.
void translateLinesByLanguage(TranslationBackend& backend, TranslationEngine engine,
                              const QStringList& lines,
                              const QList<std::optional<TranslationLanguage>>& languages,
                              const TranslationLanguage& target,
                              TranslationBackend::Done<QStringList> done,
                              const TranslationCancellation& cancellation = {});
