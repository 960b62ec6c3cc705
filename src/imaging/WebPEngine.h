// The engine library of WebP: libwebp's encoder. Loaded on first use and closed again once
// idle (platform/EngineLibraryUse.h); what it hands over is all the program calls (through
// WebPEncoding.h).
#pragma once

#include "platform/EngineLibraryUse.h"

#include <QByteArray>
#include <QImage>

#include <optional>

struct WebPEngineLibrary {
    // Whether libwebp has an encoder at all.
    bool (*encoderAvailable)();
    // The WebP bytes of the image at libwebp's quality factor (1 to 100), as encodeWebP.
    std::optional<QByteArray> (*encode)(const QImage& image, float qualityFactor);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kWebPEngineLibraryFile = "libvistrel-webp-engine.so";

// A use of the library, loaded unless it is; empty with an error in the user's words naming the
// package to install. Safe from any thread.
[[nodiscard]] EngineUse<WebPEngineLibrary> useWebPEngine(QString* error);

// The engine code itself, built into the engine library (and, for tests, into the program).
namespace WebPEngineCode {

[[nodiscard]] bool encoderAvailable();
[[nodiscard]] std::optional<QByteArray> encode(const QImage& image, float qualityFactor);

} // namespace WebPEngineCode
