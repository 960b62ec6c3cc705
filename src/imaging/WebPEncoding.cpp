#include "imaging/WebPEncoding.h"

#include "imaging/WebPEngine.h"

#include <QCoreApplication>

#include <algorithm>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const WebPEngineLibrary* vistrelWebPEngineLibrary() __attribute__((weak));

EngineUse<WebPEngineLibrary> useWebPEngine(QString* error) {
    static constexpr EngineModule module{
        kWebPEngineLibraryFile, "vistrelWebPEngineLibrary", "libwebp7", "ImageExportError",
        QT_TRANSLATE_NOOP("ImageExportError", "WebP 编码器无法载入，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelWebPEngineLibrary, error);
}

bool webpEncoderAvailable() {
    const EngineUse<WebPEngineLibrary> engine = useWebPEngine(nullptr);
    return engine && engine->encoderAvailable();
}

float webpQualityFactor(double quality) {
    const double factor = quality * 100.0;
    if (!(factor >= 1.0))
        return 1.0F;
    return static_cast<float>(std::min(factor, 100.0));
}

std::optional<QByteArray> encodeWebP(const QImage& image, double quality) {
    const EngineUse<WebPEngineLibrary> engine = useWebPEngine(nullptr);
    if (!engine)
        return std::nullopt;
    return engine.work([&](const WebPEngineLibrary& webp) {
        return webp.encode(image, webpQualityFactor(quality));
    });
}
