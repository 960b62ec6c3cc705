// The engine library of HEIC: libheif with its HEVC encoder and decoders. Loaded on first use
// and closed again once idle (platform/EngineLibraryUse.h); what it hands over is all the
// program calls (through HeifCodec.h).
#pragma once

#include "platform/EngineLibraryUse.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <variant>

struct HeifEngineLibrary {
    std::optional<QByteArray> (*encodeHeic)(const QImage& image, double quality);
    std::variant<QImage, QString> (*decodeHeif)(const QByteArray& data, qint64 maxBytes);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kHeifEngineLibraryFile = "libvistrel-heif-engine.so";

// A use of the library, loaded unless it is; empty with an error in the user's words naming the
// package to install. Safe from any thread.
[[nodiscard]] EngineUse<HeifEngineLibrary> useHeifEngine(QString* error);

// The engine code itself, built into the engine library (and, for tests, into the program);
// the contracts are those of HeifCodec.h.
namespace HeifEngineCode {

[[nodiscard]] std::optional<QByteArray> encodeHeic(const QImage& image, double quality);
[[nodiscard]] std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes);

} // namespace HeifEngineCode
