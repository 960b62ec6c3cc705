// One Tesseract engine, loaded once with its models and our own words, and reused for every
// image it is given. Not thread-safe: used by one thread at a time.
#pragma once

#include "ocr/OCREngine.h"
#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tesseract {
class TessBaseAPI;
}

class TesseractEngine : public OCREngine {
public:
    enum class Models {
        // English tried first and Chinese where English reads poorly, word by word: for any
        // text, mixed lines included.
        EnglishFirst,
        // The Chinese model alone, which also knows Latin letters and digits: for text that
        // looks Chinese, read once instead of first in English and then again in Chinese.
        Chinese,
        // The English model alone: for text that looks Latin. It holds a quarter of the mixed
        // engine's memory, so more of them read at once, and never tries Chinese on a line.
        English,
    };
    static constexpr std::size_t kModelCount = 3;

    // The engine, or the reason it could not start (missing language data) as `error`.
    [[nodiscard]] static std::unique_ptr<TesseractEngine> create(QString* error, Models models);
    ~TesseractEngine() override;
    TesseractEngine(const TesseractEngine&) = delete;
    TesseractEngine& operator=(const TesseractEngine&) = delete;

    // The words of an 8-bit grey image of dark text on a light ground laid out as one block.
    // `isCancelled` is asked while the engine works; the words read so far are dropped then.
    [[nodiscard]] QList<RecognisedWord>
    recognize(const QImage& grey, const std::function<bool()>& isCancelled) override;

    // The words the engine is told to expect besides its dictionary.
    [[nodiscard]] static QStringList customWords();

private:
    explicit TesseractEngine(std::unique_ptr<tesseract::TessBaseAPI> api);
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};
