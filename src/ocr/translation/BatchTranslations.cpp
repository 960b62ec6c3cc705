/*
 * Adapts a caller's callback to the per-element batch a service reply is read into, so that a
 * client needs only one sending path. The adapter decides whether the batch is usable, passes
 * errors on unchanged and calls the caller's callback once for each reply.
 */
#include "ocr/translation/BatchTranslations.h"

BatchCallback answerLines(qsizetype lineCount, TranslationCallback<QStringList> done) {
    return [lineCount, done = std::move(done)](const TranslationResult<BatchTranslations>& reply) {
        if (!reply.ok()) {
            done(reply.error());
            return;
        }
        QStringList texts;
        for (const auto& translation : reply.value()) {
            if (!translation)
                break;
            texts.append(*translation);
        }
        // For two lines, {a, none} leaves one text and fails the first test; {a, b, none} leaves
        // two and fails only the second.
        if (texts.size() != lineCount || reply.value().size() != lineCount) {
            done(TranslationServiceError::emptyResult());
            return;
        }
        done(texts);
    };
}

BatchCallback answerFirstText(TranslationCallback<QString> done) {
    return [done = std::move(done)](const TranslationResult<BatchTranslations>& reply) {
        if (!reply.ok()) {
            done(reply.error());
            return;
        }
        const auto& translations = reply.value();
        if (translations.isEmpty() || !translations.first() || translations.first()->isEmpty()) {
            done(TranslationServiceError::emptyResult());
            return;
        }
        done(*translations.first());
    };
}
