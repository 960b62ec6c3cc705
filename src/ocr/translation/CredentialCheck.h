// Reading the credentials an online client needs at the start of every operation.
#pragma once

#include "ocr/translation/TranslationKeychain.h"
#include "ocr/translation/TranslationServiceError.h"

#include <functional>

// Reads the slots in order. Fails with keychainUnreadable when the keyring does not answer,
// missingKey naming `engineName` when one of the first `requiredCount` slots is empty, and a
// server error when a value holds characters that cannot go into a request header; otherwise
// hands over the values in slot order.
void readCredentials(TranslationKeychain& keychain,
                     const QList<TranslationKeychain::Account>& accounts, qsizetype requiredCount,
                     const QString& engineName,
                     std::function<void(const TranslationServiceError&)> fail,
                     std::function<void(const QStringList&)> proceed);
