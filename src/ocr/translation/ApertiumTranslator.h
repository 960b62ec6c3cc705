// The offline translation engine: Apertium, run as a separate process for each request.
#pragma once

#include "ocr/translation/ApertiumPairs.h"
#include "ocr/translation/OfflineTranslationError.h"
#include "ocr/translation/TranslationCancellation.h"
#include "ocr/translation/TranslationResult.h"

#include <QObject>
#include <QStringList>

// How each Apertium process is run and bounded.
struct ApertiumRunOptions {
    QString program = QStringLiteral("apertium");
    int timeoutMs = 30'000;
    qint64 maxOutputBytes = 4 * 1024 * 1024;
};

class ApertiumTranslator : public QObject {
    Q_OBJECT
public:
    using Options = ApertiumRunOptions;
    template <typename T> using Callback = TranslationCallback<T, OfflineTranslationError>;

    explicit ApertiumTranslator(ApertiumPairs pairs = ApertiumPairs(), Options options = {},
                                QObject* parent = nullptr);

    [[nodiscard]] ApertiumPairs::Status availability(const TranslationLanguage& source,
                                                     const TranslationLanguage& target) const {
        return pairs_.status(source, target);
    }

    // Answers on this object's thread once the process has ended; a cancel kills the process
    // and nothing answers.
    void translateText(const QString& text, const TranslationLanguage& source,
                       const TranslationLanguage& target, Callback<QString> done,
                       const TranslationCancellation& cancellation = {});
    // One translated text per line, in order; the line count always matches.
    void translateLines(const QStringList& lines, const TranslationLanguage& source,
                        const TranslationLanguage& target, Callback<QStringList> done,
                        const TranslationCancellation& cancellation = {});

private:
    // Runs the mode over the text on standard input.
    void run(const QString& mode, const QString& text, Callback<QString> done,
             const TranslationCancellation& cancellation);
    void translateEachLine(const QStringList& lines, const QString& mode,
                           Callback<QStringList> done, const TranslationCancellation& cancellation);
    // The installed mode, or the error that says why there is none.
    [[nodiscard]] TranslationResult<QString, OfflineTranslationError>
    modeFor(const TranslationLanguage& source, const TranslationLanguage& target) const;

    ApertiumPairs pairs_;
    Options options_;
};
