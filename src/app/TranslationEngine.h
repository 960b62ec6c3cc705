// The translation back end chosen in the settings.
#pragma once

#include "app/StoredEnum.h"

// Links each translation engine to its stored text through one table; a text outside it, such as
// "Bing" with a capital, gives nullopt from fromRaw.
enum class TranslationEngine { system, bing, deepl, baidu };
template <> struct StoredEnumTable<TranslationEngine> {
    static constexpr std::array entries{
        std::pair{TranslationEngine::system, "system"},
        std::pair{TranslationEngine::bing, "bing"},
        std::pair{TranslationEngine::deepl, "deepl"},
        std::pair{TranslationEngine::baidu, "baidu"},
    };
};
