#include "ocr/OCREngineLibrary.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const OCREngineLibrary* vistrelOcrEngineLibrary() __attribute__((weak));

namespace {

// An engine of the library with a use of it: the engine goes first, then the use, so the
// library is never closed under the engine's code.
class EngineInLibrary final : public OCREngine {
public:
    EngineInLibrary(std::unique_ptr<OCREngine> engine, EngineUse<OCREngineLibrary> library)
        : library_(std::move(library))
        , engine_(std::move(engine)) {}

    QList<RecognisedWord> recognize(const QImage& grey,
                                    const std::function<bool()>& isCancelled) override {
        QList<RecognisedWord> words = engine_->recognize(grey, isCancelled);
        library_.touch();
        return words;
    }

private:
    EngineUse<OCREngineLibrary> library_;
    std::unique_ptr<OCREngine> engine_;
};

} // namespace

EngineUse<OCREngineLibrary> useOcrEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kOCREngineLibraryFile, "vistrelOcrEngineLibrary", "libtesseract5 liblept5 libcld2-0",
        "OCRService",
        QT_TRANSLATE_NOOP("OCRService", "文字识别引擎无法载入，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelOcrEngineLibrary, error);
}

std::unique_ptr<OCREngine> createOcrEngine(QString* error, TesseractEngine::Models models) {
    return madeInLibrary<EngineInLibrary>(
        useOcrEngineLibrary(error), error,
        [&](const OCREngineLibrary& engines) { return engines.createEngine(error, models); });
}
