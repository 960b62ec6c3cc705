// What the pickers and the error texts call each translation engine.
#pragma once

#include "app/TranslationEngine.h"

#include <QString>

// The name in the engine pickers; "Bing" and "DeepL" are brand names and never translated.
[[nodiscard]] QString displayName(TranslationEngine engine);
// The name that a missing-key message puts in; empty for the offline engine, which needs none.
[[nodiscard]] QString credentialOwnerName(TranslationEngine engine);
