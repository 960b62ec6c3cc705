// The lines the program and its recorder process exchange: one JSON object a line. The program
// sends start (with the screen's request), pause, resume and stop; the recorder answers the
// start (started or the failure), reports a recording that broke off by itself, and ends with
// what the stop produced.
#pragma once

#include "app/StoredEnum.h"
#include "recording/Recorders.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace RecorderProcessMessages {

enum class Command { start, pause, resume, stop };

struct CommandLine {
    Command command = Command::stop;
    // With a screen's start.
    std::optional<ScreenRecorder::StartRequest> request;
};

[[nodiscard]] QByteArray encodeCommand(Command command);
[[nodiscard]] QByteArray
encodeStart(const std::optional<ScreenRecorder::StartRequest>& request = std::nullopt);
// None for a line that is not a command, or a start whose request is not a sound one (numbers
// not finite, sizes out of bounds).
[[nodiscard]] std::optional<CommandLine> decodeCommand(const QByteArray& line);

struct Reply {
    enum class Kind { started, startFailed, brokeOff, finished };
    Kind kind = Kind::finished;
    bool recordsSound = false;     // started
    QString text;                  // startFailed, brokeOff
    ScreenRecording::Finished end; // finished
};

[[nodiscard]] QByteArray encodeReply(const Reply& reply);
[[nodiscard]] std::optional<Reply> decodeReply(const QByteArray& line);

} // namespace RecorderProcessMessages

// The names the messages carry.
template <> struct StoredEnumTable<RecorderProcessMessages::Command> {
    static constexpr std::array entries{
        std::pair{RecorderProcessMessages::Command::start, "start"},
        std::pair{RecorderProcessMessages::Command::pause, "pause"},
        std::pair{RecorderProcessMessages::Command::resume, "resume"},
        std::pair{RecorderProcessMessages::Command::stop, "stop"}};
};

template <> struct StoredEnumTable<RecorderProcessMessages::Reply::Kind> {
    using Kind = RecorderProcessMessages::Reply::Kind;
    static constexpr std::array entries{
        std::pair{Kind::started, "started"}, std::pair{Kind::startFailed, "startFailed"},
        std::pair{Kind::brokeOff, "brokeOff"}, std::pair{Kind::finished, "finished"}};
};
