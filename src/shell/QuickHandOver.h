// The quick way of a command to the Vistrel that already runs: the `vistrel` command takes it
// for the hot-key commands before it loads anything of Qt, through libdbus-1 alone, so that
// a desktop's key binding that runs `vistrel capture-area` costs a small tool's start. Whatever
// it cannot settle (no bus, nobody running, a program that quits meanwhile) it leaves to the
// full command line, which starts from scratch. A program that does not answer in time is
// said to hang, as the full way says it, without a second call.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct QuickCommand {
    enum class Call {
        commandLine, // handed as a command line, answered with nothing
        intent,      // run as an intent, answered with its dialog and value
    };
    std::string_view word;
    Call call;
};

// The commands that go the quick way, as the full command line sends them. Recognising the
// clipboard's text answers only once it is done, and takes the full way.
inline constexpr std::array quickCommands{
    QuickCommand{"capture-area", QuickCommand::Call::intent},
    QuickCommand{"capture-window", QuickCommand::Call::intent},
    QuickCommand{"capture-fullscreen", QuickCommand::Call::intent},
    QuickCommand{"capture-delayed-window", QuickCommand::Call::intent},
    QuickCommand{"capture-delayed-fullscreen", QuickCommand::Call::intent},
    QuickCommand{"annotate-clipboard", QuickCommand::Call::intent},
    QuickCommand{"start-recording", QuickCommand::Call::intent},
    QuickCommand{"stop-recording", QuickCommand::Call::intent},
    QuickCommand{"record-screen", QuickCommand::Call::commandLine},
    QuickCommand{"record-region", QuickCommand::Call::commandLine},
    QuickCommand{"record-audio", QuickCommand::Call::commandLine},
    QuickCommand{"settings", QuickCommand::Call::commandLine},
};

struct QuickHandOverTarget {
    std::string busAddresses; // as in $DBUS_SESSION_BUS_ADDRESS
    std::string serviceName;
    std::string objectPath;
    std::string interfaceName;
    // A running program answers at once; a longer silence means it hangs.
    std::chrono::milliseconds timeout{10'000};
};

// The running program of this session, on the bus of the environment.
[[nodiscard]] QuickHandOverTarget runningProgramTarget();

// The exit status of the command in `arguments` (without the program's name), handed over
// with its answer printed on `out` or its refusal on `errors`; none when the full command
// line is to handle it. `stopDescriptor` readable (a stop request) ends the wait, which is
// then said on `errors`.
[[nodiscard]] std::optional<int> handOverQuickly(const QuickHandOverTarget& target,
                                                 std::span<const std::string_view> arguments,
                                                 int stopDescriptor, std::FILE* out = stdout,
                                                 std::FILE* errors = stderr);
