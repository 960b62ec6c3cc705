// One door to every translation engine, offline and online, for the sidebar and the result
// window. Each operation answers once, on the calling thread, with the translation or with the
// text to show the user; one that is cancelled stops its request or process and never answers.
#pragma once

#include "app/TranslationEngine.h"
#include "ocr/translation/TranslationCancellation.h"
#include "ocr/translation/TranslationLanguage.h"
#include "ocr/translation/TranslationResult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OnlineTranslationClient;

struct TranslationFailure {
    QString message;
};

class TranslationBackend {
public:
    template <typename T> using Done = TranslationCallback<T, TranslationFailure>;

    virtual ~TranslationBackend() = default;

    // One text per line, in the order of the lines. Without a source the online services detect
    // the language; the offline engine cannot and fails with the unsupported-pair message.
    virtual void translateLines(TranslationEngine engine, const QStringList& lines,
                                const std::optional<TranslationLanguage>& source,
                                const TranslationLanguage& target, Done<QStringList> done,
                                const TranslationCancellation& cancellation = {}) = 0;
    virtual void translateText(TranslationEngine engine, const QString& text,
                               const std::optional<TranslationLanguage>& source,
                               const TranslationLanguage& target, Done<QString> done,
                               const TranslationCancellation& cancellation = {}) = 0;

    // Whether the engine translates from the source into the target on this machine: the
    // offline engine only between the language pairs installed, the online ones always.
    [[nodiscard]] virtual bool translates(TranslationEngine engine,
                                          const TranslationLanguage& source,
                                          const TranslationLanguage& target) const {
        Q_UNUSED(engine);
        Q_UNUSED(source);
        Q_UNUSED(target);
        return true;
    }

    // Apertium for the system engine, the keyring and the network for the others.
    static TranslationBackend& shared();
};

// The client of an online engine; called once per engine, on first use.
using OnlineClientFactory =
    std::function<std::unique_ptr<OnlineTranslationClient>(TranslationEngine engine)>;
// Apertium for the system engine and the factory's clients for the others.
[[nodiscard]] std::unique_ptr<TranslationBackend>
makeTranslationBackend(OnlineClientFactory factory);

// The user's text for an offline failure: the translator's own, which names what to change (a
// retry, the package to install, the languages to pick, the stage that failed); for an error of
// another kind, with how to get a language package.
[[nodiscard]] QString systemTranslationErrorMessage(int code, const QString& description);

// What the offline road says when it is given no source language.
[[nodiscard]] QString unsupportedLanguagePairMessage();
