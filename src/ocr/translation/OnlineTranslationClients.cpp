/*
 * Maps each online engine to a new client built on the shared keychain, the shared HTTP object and
 * the hosts read from the preferences.
 */
#include "ocr/translation/OnlineTranslationClients.h"

#include "app/UserDefaults.h"
#include "ocr/translation/AzureTranslatorClient.h"
#include "ocr/translation/BaiduClient.h"
#include "ocr/translation/DeepLClient.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"

std::unique_ptr<OnlineTranslationClient> makeOnlineClient(TranslationEngine engine) {
    auto& keychain = TranslationKeychain::shared();
    auto& http = TranslationHttp::shared();
    // Read on every call, so a client made later sees hosts that were changed in between.
    const auto endpoints = TranslationEndpoints::fromSettings(UserDefaults::shared());
    switch (engine) {
    case TranslationEngine::system:
        return nullptr;
    case TranslationEngine::bing:
        return std::make_unique<AzureTranslatorClient>(keychain, http, endpoints);
    case TranslationEngine::deepl:
        return std::make_unique<DeepLClient>(keychain, http, endpoints);
    case TranslationEngine::baidu:
        return std::make_unique<BaiduClient>(keychain, http, endpoints);
    }
    // Reached only by a value outside the enumerators; callers must handle null here too.
    return nullptr;
}
