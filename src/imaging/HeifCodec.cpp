/*
 * Passes HEIC encoding and decoding on to the engine library. Each call first obtains a use of the
 * library through useHeifEngine, then runs the engine's function inside work; without a library,
 * encoding gives nothing and decoding gives the error text.
 */
#include "imaging/HeifCodec.h"

#include "imaging/HeifEngine.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const HeifEngineLibrary* vistrelHeifEngineLibrary() __attribute__((weak));

EngineUse<HeifEngineLibrary> useHeifEngine(QString* error) {
    // The symbol name must stay equal to the extern "C" function's name above.
    static constexpr EngineModule module{
        kHeifEngineLibraryFile, "vistrelHeifEngineLibrary", "libheif1", "ImageFiles",
        QT_TRANSLATE_NOOP("ImageFiles", "HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelHeifEngineLibrary, error);
}

std::optional<QByteArray> encodeHeic(const QImage& image, double quality) {
    const EngineUse<HeifEngineLibrary> engine = useHeifEngine(nullptr);
    if (!engine)
        return std::nullopt;
    return engine.work(
        [&](const HeifEngineLibrary& heif) { return heif.encodeHeic(image, quality); });
}

std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes) {
    QString error;
    const EngineUse<HeifEngineLibrary> engine = useHeifEngine(&error);
    if (!engine)
        return error;
    std::variant<QImage, QString> decoded =
        engine.work([&](const HeifEngineLibrary& heif) { return heif.decodeHeif(data, maxBytes); });
    // The text comes from engine code and the library may be closed once idle, so it passes
    // through ownedText while the use is still held.
    if (auto* problem = std::get_if<QString>(&decoded))
        return ownedText(std::move(*problem));
    return decoded;
}
