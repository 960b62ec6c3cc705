#include "editor/WebPEncoding.h"

#include "editor/WebPEngine.h"
#include "platform/EngineLibrary.h"

#include <QCoreApplication>

#include <algorithm>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const WebPEngineLibrary* vistrelWebPEngineLibrary() __attribute__((weak));

const WebPEngineLibrary* webpEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kWebPEngineLibraryFile, "vistrelWebPEngineLibrary", "libwebp7", "ImageExportError",
        QT_TRANSLATE_NOOP("ImageExportError", "WebP 编码器无法载入，请安装 %1 软件包后重试（%2）")};
    return engineTable(module, vistrelWebPEngineLibrary, error);
}

bool webpEncoderAvailable() {
    const WebPEngineLibrary* engine = webpEngineLibrary(nullptr);
    return engine && engine->encoderAvailable();
}

float webpQualityFactor(double quality) {
    const double factor = quality * 100.0;
    if (!(factor >= 1.0))
        return 1.0F;
    return static_cast<float>(std::min(factor, 100.0));
}

std::optional<QByteArray> encodeWebP(const QImage& image, double quality) {
    const WebPEngineLibrary* engine = webpEngineLibrary(nullptr);
    return engine ? engine->encode(image, webpQualityFactor(quality)) : std::nullopt;
}
