#include "ocr/translation/LanguageDetection.h"

#include "ocr/OCREngineLibrary.h"

std::optional<TranslationLanguage> detectSourceLanguage(const QString& text) {
    // Without the engine library there is no detector: the user picks the language.
    const EngineUse<OCREngineLibrary> engines = useOcrEngineLibrary(nullptr);
    if (!engines)
        return std::nullopt;
    const QString code = ownedText(engines->detectLanguageCode(text));
    if (code.isEmpty())
        return std::nullopt;
    return TranslationLanguage::lookup(code);
}
