// The one status check every reply of an online translation service passes first.
#pragma once

#include "ocr/translation/TranslationServiceError.h"

#include <QByteArray>

#include <optional>

// A status from 200 to 299 passes (nullopt); any other becomes a server error quoting the first
// 280 characters of what the body says for people: the message of a JSON body, a plain-text body
// trimmed, nothing of markup. No status at all (not an HTTP reply) passes.
[[nodiscard]] std::optional<TranslationServiceError> checkHTTPStatus(std::optional<int> status,
                                                                     const QByteArray& body);
