// The engine library of HEIC: libheif with its HEVC encoder and decoders. Loaded on first use
// and kept; what it hands over is all the program calls (through HeifCodec.h).
#pragma once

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

// The loaded library, or null with an error in the user's words naming the package to install.
// The first call loads it; later calls give the same answer. Safe from any thread.
[[nodiscard]] const HeifEngineLibrary* heifEngineLibrary(QString* error);

// The engine code itself, built into the engine library (and, for tests, into the program);
// the contracts are those of HeifCodec.h.
namespace HeifEngineCode {

[[nodiscard]] std::optional<QByteArray> encodeHeic(const QImage& image, double quality);
[[nodiscard]] std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes);

} // namespace HeifEngineCode
