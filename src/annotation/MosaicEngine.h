// The engine library of the mosaic: OpenCV's core and image processing, which the program
// needs only once a mosaic is drawn. Loaded for each filtering unless it already is, and closed
// once no mosaic was drawn for a while; what it hands over is all the program calls (through
// MosaicFilter.h).
#pragma once

#include "platform/EngineLibraryUse.h"

#include <QImage>
#include <QString>

#include <optional>

struct MosaicEngineLibrary {
    // As pixellateImage and blurImage, with the block size and radius already clamped.
    std::optional<QImage> (*pixellate)(const QImage& source, int block);
    std::optional<QImage> (*blur)(const QImage& source, int radius);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kMosaicEngineLibraryFile = "libvistrel-mosaic-engine.so";

// The library, loaded unless it already is, kept while the answer lives; empty with an error in
// the user's words naming the package to install. Safe from any thread.
[[nodiscard]] EngineUse<MosaicEngineLibrary> useMosaicEngine(QString* error);

// The engine code itself, built into the engine library (and, for tests, into the program).
namespace MosaicEngineCode {

[[nodiscard]] std::optional<QImage> pixellate(const QImage& source, int block);
[[nodiscard]] std::optional<QImage> blur(const QImage& source, int radius);

} // namespace MosaicEngineCode
