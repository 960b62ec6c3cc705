// The engine library's one entry point: what the program reaches of Tesseract and the
// language detector. Built into the engine module and, for tests, into the program itself.
#include "ocr/OCREngineLibrary.h"
#include "ocr/TesseractEngine.h"

#include <cld2/internal/lang_script.h>
#include <cld2/public/compact_lang_det.h>

namespace {

std::unique_ptr<OCREngine> createEngine(QString* error, TesseractEngine::Models models) {
    return TesseractEngine::create(error, models);
}

QString detectLanguageCode(const QString& text) {
    // QString's UTF-8 is valid by construction, which the plain detector relies on.
    const QByteArray utf8 = text.toUtf8();
    bool reliable = false;
    const CLD2::Language language =
        CLD2::DetectLanguage(utf8.constData(), static_cast<int>(utf8.size()), true, &reliable);
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return {};
    return QString::fromLatin1(CLD2::LanguageCode(language));
}

} // namespace

extern "C" __attribute__((visibility("default"))) const OCREngineLibrary*
vistrelOcrEngineLibrary() {
    static const OCREngineLibrary library{&createEngine, &detectLanguageCode};
    return &library;
}
