// What the recording controller needs of a recorder, so that it can be driven by fakes.
// start and stop block; the controller calls them off the interface thread.
#pragma once

#include "recording/ScreenRecorder.h"

#include <QString>

#include <functional>
#include <optional>

class ScreenRecording {
public:
    virtual ~ScreenRecording() = default;
    // The reason in the user's words when the recording could not start.
    [[nodiscard]] virtual std::optional<QString>
    start(const ScreenRecorder::StartRequest& request) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    struct Finished {
        QString file; // empty when there is nothing to deliver
        // With a file: the recording broke off and the file holds what came before.
        std::optional<QString> failure;
        // Something the user should know about a recording that did succeed (frames lost).
        std::optional<QString> notice = std::nullopt;
    };
    [[nodiscard]] virtual Finished stop() = 0;
    // After a successful start: whether any sound reaches the file (none without a server).
    [[nodiscard]] virtual bool recordsSound() const { return true; }
    // Called once from a recorder thread when the recording broke off by itself.
    std::function<void(const QString& description)> onError;
};

class SoundRecording {
public:
    virtual ~SoundRecording() = default;
    [[nodiscard]] virtual std::optional<QString> start() = 0;
    // A failed conversion still hands over the recorded sound, in its intermediate form, with
    // the failure beside it.
    struct Finished {
        QString file;
        std::optional<QString> failure;
    };
    [[nodiscard]] virtual Finished stop() = 0;
    // Called once from a recorder thread when the recording broke off by itself.
    std::function<void(const QString& description)> onError;
};

// Above this share of frames lost (in per cent) the user is told after the recording.
inline constexpr double droppedFramesWorthTelling = 2.0;

// Logs how many frames a recording wrote and lost; the text for the user when more than
// droppedFramesWorthTelling per cent were lost.
[[nodiscard]] std::optional<QString> droppedFramesNotice(quint64 written, quint64 dropped);

// The real screen recorder behind the controller's interface, in this process: what the
// recorder process runs (recording/RecordingProcesses.h has what the program uses).
[[nodiscard]] std::unique_ptr<ScreenRecording>
makeInProcessScreenRecording(const QString& path, RecordingCodec codec,
                             RecordingContainer container);
