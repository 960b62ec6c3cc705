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
    };
    [[nodiscard]] virtual Finished stop() = 0;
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
};

// The real screen recorder behind the controller's interface.
[[nodiscard]] std::unique_ptr<ScreenRecording>
makeScreenRecording(const QString& path, RecordingCodec codec, RecordingContainer container);
