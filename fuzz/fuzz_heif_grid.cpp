// The look at a HEIF file's structure that runs before libheif decodes it.
#include "imaging/HeifGrid.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr qint64 budget = qint64(512) * 1024 * 1024;
    (void)checkGridTiles(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                         budget, 8);
    return 0;
}
