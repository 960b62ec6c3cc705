#include "ocr/OCREngineLibrary.h"

#include "ocr/OCRLog.h"
#include "platform/EngineLibrary.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const OCREngineLibrary* vistrelOcrEngineLibrary() __attribute__((weak));

namespace {

using EntryPoint = const OCREngineLibrary* (*)();

struct Loaded {
    const OCREngineLibrary* library = nullptr;
    QString error;
};

Loaded load() {
    if (vistrelOcrEngineLibrary)
        return {vistrelOcrEngineLibrary(), {}};
    QString problem;
    const auto entry = reinterpret_cast<EntryPoint>(engineEntryPoint(
        QString::fromLatin1(kOCREngineLibraryFile), "vistrelOcrEngineLibrary", &problem));
    if (entry)
        return {entry(), {}};
    qCWarning(lcOcr) << "text recognition engine not loaded:" << problem;
    return {nullptr, QCoreApplication::translate(
                         "OCRService", "文字识别引擎无法载入，请安装 %1 软件包后重试（%2）")
                         .arg(QStringLiteral("libtesseract5 liblept5 libcld2-0"), problem)};
}

} // namespace

const OCREngineLibrary* ocrEngineLibrary(QString* error) {
    static const Loaded loaded = load();
    if (!loaded.library && error)
        *error = loaded.error;
    return loaded.library;
}
