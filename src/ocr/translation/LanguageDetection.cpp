#include "ocr/translation/LanguageDetection.h"

#include <cld2/internal/lang_script.h>
#include <cld2/public/compact_lang_det.h>

std::optional<TranslationLanguage> detectSourceLanguage(const QString& text) {
    // QString's UTF-8 is valid by construction, which the plain detector relies on.
    const QByteArray utf8 = text.toUtf8();
    bool reliable = false;
    const CLD2::Language language =
        CLD2::DetectLanguage(utf8.constData(), static_cast<int>(utf8.size()), true, &reliable);
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    return TranslationLanguage::lookup(QString::fromLatin1(CLD2::LanguageCode(language)));
}
