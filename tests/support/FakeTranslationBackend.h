// A translation backend whose answers the test gives by hand, in any order.
#pragma once

#include "ocr/translation/TranslationBackend.h"

#include <QList>

class FakeTranslationBackend final : public TranslationBackend {
public:
    struct LinesRequest {
        TranslationEngine engine;
        QStringList lines;
        std::optional<TranslationLanguage> source;
        TranslationLanguage target;
        Done<QStringList> done;
    };
    struct TextRequest {
        TranslationEngine engine;
        QString text;
        std::optional<TranslationLanguage> source;
        TranslationLanguage target;
        Done<QString> done;
    };

    void translateLines(TranslationEngine engine, const QStringList& lines,
                        const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, Done<QStringList> done) override {
        linesRequests.append({engine, lines, source, target, std::move(done)});
    }
    void translateText(TranslationEngine engine, const QString& text,
                       const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, Done<QString> done) override {
        textRequests.append({engine, text, source, target, std::move(done)});
    }

    QList<LinesRequest> linesRequests;
    QList<TextRequest> textRequests;
};
