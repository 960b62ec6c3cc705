#include "annotation/MosaicFilter.h"

#include "annotation/MosaicEngine.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcMosaic, "vistrel.annotation.mosaic")
} // namespace

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const MosaicEngineLibrary* vistrelMosaicEngineLibrary() __attribute__((weak));

EngineUse<MosaicEngineLibrary> useMosaicEngine(QString* error) {
    static constexpr EngineModule module{
        kMosaicEngineLibraryFile, "vistrelMosaicEngineLibrary", "libopencv-imgproc406",
        "MosaicFilter",
        QT_TRANSLATE_NOOP("MosaicFilter", "马赛克无法载入，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelMosaicEngineLibrary, error);
}

std::optional<int> roundedMosaicStrength(double intensity) {
    if (!std::isfinite(intensity)) {
        return std::nullopt;
    }
    constexpr double bound = 1e9;
    return static_cast<int>(std::round(std::clamp(intensity, -bound, bound)));
}

int clampedPixellateBlock(int blockSize, QSize imageSize) {
    const int largerSide = std::max(imageSize.width(), imageSize.height());
    return std::max(2, std::min(blockSize, largerSide));
}

int clampedBlurRadius(int radius) {
    return std::clamp(radius, 1, 200);
}

namespace {

// The engine, or nothing with the reason logged once: a mosaic without its library draws the
// region unfiltered, as for any failed filter.
EngineUse<MosaicEngineLibrary> engineOrWarn() {
    QString error;
    EngineUse<MosaicEngineLibrary> engine = useMosaicEngine(&error);
    static std::atomic<bool> warned = false;
    if (!engine && !warned.exchange(true))
        qCWarning(lcMosaic).noquote() << error;
    return engine;
}

} // namespace

std::optional<QImage> pixellateImage(const QImage& source, int blockSize) {
    const EngineUse<MosaicEngineLibrary> engine = engineOrWarn();
    return engine ? engine->pixellate(source, clampedPixellateBlock(blockSize, source.size()))
                  : std::nullopt;
}

std::optional<QImage> blurImage(const QImage& source, int radius) {
    const EngineUse<MosaicEngineLibrary> engine = engineOrWarn();
    return engine ? engine->blur(source, clampedBlurRadius(radius)) : std::nullopt;
}
