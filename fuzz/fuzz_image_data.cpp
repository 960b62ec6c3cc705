// Images handed over as bytes (a file's content, the clipboard, the bus), HEIF included: any
// bytes give an image within the program's own decode budget or a message, never more memory
// than that budget allows.
#include "imaging/ImageFileReader.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr qint64 budget = maximumImageBytes;
    const auto read = readImageData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), budget);
    if (const QImage* image = std::get_if<QImage>(&read)) {
        if (image->isNull() || image->sizeInBytes() > budget)
            std::abort();
    } else if (std::get<QString>(read).isEmpty()) {
        std::abort();
    }
    return 0;
}
