// A reply of a service that translates many texts in one request, read element by element.
#pragma once

#include "ocr/translation/TranslationResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One entry per element of the reply, in reply order; nullopt where an element holds no text.
using BatchTranslations = QList<std::optional<QString>>;
using BatchCallback = TranslationCallback<BatchTranslations>;

// Reads the batch by position: one translation per line, or emptyResult, so that a reply
// can never move a translation onto another line.
[[nodiscard]] BatchCallback answerLines(qsizetype lineCount, TranslationCallback<QStringList> done);

// A single text sent as a batch of one: the first element's translation; none, or an empty
// one, is emptyResult.
[[nodiscard]] BatchCallback answerFirstText(TranslationCallback<QString> done);
