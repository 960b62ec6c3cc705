// A translation backend whose answers the test gives by hand, in any order.
#pragma once

#include "ocr/translation/TranslationBackend.h"

#include <QList>

#include <functional>

// Records each translation request instead of carrying it out, and leaves the answer to the test.
// A call to translateLines or translateText appends its arguments and its callback to the matching
// list; the test then picks an entry and calls its `done` when and in whatever order it likes.
// Which language pairs count as supported is decided separately by `reaches`, which the two
// request methods do not consult.
class FakeTranslationBackend final : public TranslationBackend {
public:
    struct LinesRequest {
        TranslationEngine engine;
        QStringList lines;
        std::optional<TranslationLanguage> source;
        TranslationLanguage target;
        Done<QStringList> done;
        TranslationCancellation cancellation;
    };
    struct TextRequest {
        TranslationEngine engine;
        QString text;
        std::optional<TranslationLanguage> source;
        TranslationLanguage target;
        Done<QString> done;
        TranslationCancellation cancellation;
    };

    void translateLines(TranslationEngine engine, const QStringList& lines,
                        const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, Done<QStringList> done,
                        const TranslationCancellation& cancellation = {}) override {
        // Nothing is answered here: the callback stays in the list until the test calls it.
        linesRequests.append({engine, lines, source, target, std::move(done), cancellation});
    }
    void translateText(TranslationEngine engine, const QString& text,
                       const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, Done<QString> done,
                       const TranslationCancellation& cancellation = {}) override {
        textRequests.append({engine, text, source, target, std::move(done), cancellation});
    }

    [[nodiscard]] bool translates(TranslationEngine engine, const TranslationLanguage& source,
                                  const TranslationLanguage& target) const override {
        // An empty std::function would throw when called, so it is tested first, and unset means
        // every pair is accepted.
        return !reaches || reaches(engine, source, target);
    }

    // Oldest request first; an answered entry stays until the test removes it, so indexes do not
    // shift.
    QList<LinesRequest> linesRequests;
    QList<TextRequest> textRequests;
    // Which pairs the engines translate; all of them when unset.
    std::function<bool(TranslationEngine, const TranslationLanguage&, const TranslationLanguage&)>
        reaches;
};
