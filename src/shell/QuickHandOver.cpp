/*
 * Sends a single command word to the running program over the session bus and turns the answer
 * into an exit status. The word picks the bus method and the shape of its argument through
 * quickCommands. Two kinds of result leave handOverQuickly: no value, which passes the command on
 * to the full command line, and a status, which settles it here with any text already printed.
 */
#include "shell/QuickHandOver.h"

#include "platform/SessionBusConnection.h"
#include "shell/BusNameTexts.h"
#include "shell/LauncherTexts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The running program's refusals, stated in the user's words.
bool isRefusal(std::string_view errorName) {
    return errorName == "org.freedesktop.DBus.Error.AccessDenied" ||
           errorName == "org.freedesktop.DBus.Error.InvalidArgs" ||
           errorName == Bus::Text::intentFailed;
}

void printLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

} // namespace

QuickHandOverTarget runningProgramTarget() {
    const char* addresses = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // getenv gives null for an unset variable; it becomes an empty address, which handOverQuickly
    // takes as having no bus.
    return {addresses ? addresses : "", Bus::Text::serviceName, Bus::Text::objectPath,
            Bus::Text::interfaceName};
}

std::optional<int> handOverQuickly(const QuickHandOverTarget& target,
                                   std::span<const std::string_view> arguments, int stopDescriptor,
                                   std::FILE* out, std::FILE* errors) {
    // The table holds bare words, so `capture-area` with anything after it goes the full way.
    if (arguments.size() != 1 || target.busAddresses.empty())
        return std::nullopt;
    const auto command =
        std::find_if(quickCommands.cbegin(), quickCommands.cend(),
                     [word = arguments[0]](const QuickCommand& c) { return c.word == word; });
    if (command == quickCommands.cend())
        return std::nullopt;
    const auto bus = SessionBusConnection::open(target.busAddresses);
    if (!bus)
        return std::nullopt;
    const bool intent = command->call == QuickCommand::Call::intent;
    SessionBus::MethodCall call{target.serviceName,
                                target.objectPath,
                                target.interfaceName,
                                intent ? Bus::Text::runIntent : Bus::Text::runCommandLine,
                                {}};
    // `capture-area` travels as one string, `settings` as a list holding one string: the two
    // methods are called with different argument types.
    if (intent)
        call.arguments.emplace_back(std::string(command->word));
    else
        call.arguments.emplace_back(std::vector<std::string>{std::string(command->word)});
    SessionBus::Answer answer;
    switch (bus->call(call, target.timeout, stopDescriptor, answer)) {
    case SessionBusConnection::Wait::answered:
        break;
    case SessionBusConnection::Wait::interrupted:
        printLine(errors, LauncherText::interrupted);
        return EXIT_FAILURE;
    case SessionBusConnection::Wait::timedOut:
        // Not asked again the full way: the program may still take this call late, and a
        // second one would run the command twice.
        printLine(errors, LauncherText::notResponding);
        return EXIT_FAILURE;
    case SessionBusConnection::Wait::broken:
        return std::nullopt;
    }
    if (answer.isError) {
        // The bus's own ServiceUnknown error, sent when nobody owns the name, ends up here too, so
        // the full command line can take over.
        if (!isRefusal(answer.errorName))
            return std::nullopt;
        const std::string reason = answer.strings.empty() ? std::string() : answer.strings[0];
        printLine(errors, "vistrel：" + reason);
        return EXIT_FAILURE;
    }
    if (intent) {
        // The first string is printed even when it is empty, the second is left out then.
        if (!answer.strings.empty())
            printLine(out, answer.strings[0]);
        if (answer.strings.size() > 1 && !answer.strings[1].empty())
            printLine(out, answer.strings[1]);
        std::fflush(out);
    }
    return EXIT_SUCCESS;
}
