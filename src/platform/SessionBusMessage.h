// The few session-bus messages the `vistrel` command exchanges before anything of Qt is
// loaded: method calls whose arguments are strings or one list of strings, and the replies and
// errors that answer them with strings.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace SessionBus {

using Argument = std::variant<std::string, std::vector<std::string>>;

struct MethodCall {
    std::string destination;
    std::string path;
    std::string interface;
    std::string member;
    std::vector<Argument> arguments;
};

// What an answer says, as far as this command reads it: its strings up to the first argument
// of another type, and the error's name when it is an error.
struct Answer {
    bool isError = false;
    std::string errorName;
    std::vector<std::string> strings;
};

} // namespace SessionBus
