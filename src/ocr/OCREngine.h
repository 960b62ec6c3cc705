// What the program asks of a text recognition engine. The engines live in their own library,
// loaded on first use (OCREngineLibrary.h), so the program reaches them only through this.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QImage>
#include <QList>

#include <functional>

class OCREngine {
public:
    virtual ~OCREngine() = default;

    // The words of an 8-bit grey image of dark text on a light ground laid out as one block.
    // `isCancelled` is asked while the engine works; the words read so far are dropped then.
    [[nodiscard]] virtual QList<RecognisedWord>
    recognize(const QImage& grey, const std::function<bool()>& isCancelled) = 0;

protected:
    OCREngine() = default;
    OCREngine(const OCREngine&) = default;
    OCREngine& operator=(const OCREngine&) = default;
};
