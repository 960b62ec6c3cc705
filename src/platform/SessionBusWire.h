// The session bus's wire format, for the few messages the `vistrel` command exchanges before
// anything of Qt is loaded: method calls whose arguments are strings or one list of strings,
// and the replies and errors that answer them with strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace session_bus {

enum class MessageType : std::uint8_t {
    methodCall = 1,
    methodReturn = 2,
    error = 3,
    signal = 4,
};

// A call is never answered by starting its recipient through bus activation.
inline constexpr std::uint8_t noAutoStart = 0x2;

using Argument = std::variant<std::string, std::vector<std::string>>;

struct MethodCall {
    std::string destination;
    std::string path;
    std::string interface;
    std::string member;
    std::vector<Argument> arguments;
    std::uint8_t flags = 0;
};

// What a message says, as far as this command reads it: its strings up to the first argument
// of another type.
struct Message {
    MessageType type = MessageType::signal;
    std::uint32_t serial = 0;
    std::uint32_t replySerial = 0;
    std::string errorName;
    std::vector<std::string> strings;
};

// The call's bytes, little-endian, numbered `serial` (never 0).
[[nodiscard]] std::string encode(const MethodCall& call, std::uint32_t serial);

// The length of the message at the front of `bytes` once its fixed header has arrived: none
// before that, or when the header is not one of a message (the connection is then unusable).
[[nodiscard]] std::optional<std::size_t> messageLength(std::string_view bytes);

// The message `bytes` holds whole; none when it is malformed.
[[nodiscard]] std::optional<Message> decode(std::string_view bytes);

} // namespace session_bus
