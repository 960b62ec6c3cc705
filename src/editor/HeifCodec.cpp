#include "editor/HeifCodec.h"

#include "editor/HeifEngine.h"
#include "platform/EngineLibrary.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const HeifEngineLibrary* vistrelHeifEngineLibrary() __attribute__((weak));

const HeifEngineLibrary* heifEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kHeifEngineLibraryFile, "vistrelHeifEngineLibrary", "libheif1", "ImageFiles",
        QT_TRANSLATE_NOOP("ImageFiles", "HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）")};
    return engineTable(module, vistrelHeifEngineLibrary, error);
}

std::optional<QByteArray> encodeHeic(const QImage& image, double quality) {
    const HeifEngineLibrary* engine = heifEngineLibrary(nullptr);
    return engine ? engine->encodeHeic(image, quality) : std::nullopt;
}

std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes) {
    QString error;
    const HeifEngineLibrary* engine = heifEngineLibrary(&error);
    if (!engine)
        return error;
    return engine->decodeHeif(data, maxBytes);
}
