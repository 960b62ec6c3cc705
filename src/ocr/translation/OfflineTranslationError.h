// A failure of the offline translator, in the domain and codes that the result views know.
#pragma once

#include <QString>

struct OfflineTranslationError {
    static inline const QString domain = QStringLiteral("TranslationErrorDomain");
    enum Code {
        // The pair has no translator at all.
        unsupportedLanguagePair = 1,
        // The translator stopped, crashed, ran too long or talked too much.
        interrupted = 14,
        // The pair is known but its language package is not installed.
        notInstalled = 20,
        // The translator ran and reported an error, or ended without a word while it
        // complained: the description says which stage and why.
        failed = 30,
    };

    int code = interrupted;
    QString description;
};
