// What the session bus sends the `vistrel` command, read before anything of Qt is loaded.
#include "platform/SessionBusWire.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto length = session_bus::messageLength(bytes); length && *length <= size)
        (void)session_bus::decode(bytes.substr(0, *length));
    return 0;
}
