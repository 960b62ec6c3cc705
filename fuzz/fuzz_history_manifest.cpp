// The capture history's manifest: no record kept may name anything but a plain file of the
// folder, and no two kept records one file.
#include "app/StoreFiles.h"
#include "capture/CaptureHistoryManifest.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded =
        decodeManifest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded)
        return 0;
    QSet<QString> names;
    for (const CaptureHistoryEntry& entry : decoded->entries) {
        if (!isPlainFileName(entry.fileName) || names.contains(entry.fileName.toLower()))
            std::abort();
        names.insert(entry.fileName.toLower());
    }
    for (const QString& name : decoded->setAsideFileNames) {
        if (!isPlainFileName(name))
            std::abort();
    }
    if (!decodeManifest(encodeManifest(decoded->entries)))
        std::abort();
    return 0;
}
