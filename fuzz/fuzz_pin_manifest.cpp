// The pin library's manifest: every kept record names a plain PNG file of the images folder,
// no two kept records share an identifier or a file, and what is kept reads back whole.
#include "pins/PinLibraryEntry.h"

#include <QSet>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded =
        decodePinManifest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded)
        return 0;
    QSet<QUuid> ids;
    QSet<QString> files;
    for (const PinLibraryEntry& entry : decoded->entries) {
        if (!isAcceptablePinFileName(entry.fileName) || ids.contains(entry.id) ||
            files.contains(entry.fileName) || !std::isfinite(entry.scale) ||
            entry.scale < minimumPinScale)
            std::abort();
        ids.insert(entry.id);
        files.insert(entry.fileName);
    }
    const auto again = decodePinManifest(encodePinManifest(decoded->entries));
    if (!again || again->entries.size() != decoded->entries.size())
        std::abort();
    return 0;
}
