// The online client of an engine, wired to the desktop keyring, the shared network access and
// the hosts of the preferences.
#pragma once

#include "app/TranslationEngine.h"
#include "ocr/translation/OnlineTranslationClient.h"

#include <memory>

// Null for the system engine: the offline translator is not an online client, and callers that
// reach here with it report "系统翻译由系统框架处理。".
[[nodiscard]] std::unique_ptr<OnlineTranslationClient> makeOnlineClient(TranslationEngine engine);
