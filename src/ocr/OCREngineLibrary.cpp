#include "ocr/OCREngineLibrary.h"

#include "platform/EngineLibrary.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const OCREngineLibrary* vistrelOcrEngineLibrary() __attribute__((weak));

const OCREngineLibrary* ocrEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kOCREngineLibraryFile, "vistrelOcrEngineLibrary", "libtesseract5 liblept5 libcld2-0",
        "OCRService",
        QT_TRANSLATE_NOOP("OCRService", "文字识别引擎无法载入，请安装 %1 软件包后重试（%2）")};
    return engineTable(module, vistrelOcrEngineLibrary, error);
}
