// The settings file: any bytes give an object or nothing, and an object read is written back
// as text the reader takes again.
#include "app/SettingsJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto object =
        parseSettingsJson(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!object)
        return 0;
    const auto again = parseSettingsJson(settingsJsonText(*object));
    if (!again)
        std::abort();
    return 0;
}
