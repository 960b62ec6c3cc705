// The part of a recording's start that blocks, run off the interface thread: making the
// recorder and starting it; and the private folder each recording is written into.
#pragma once

#include "platform/ProcessMemory.h"
#include "recording/RecordingController.h"

#include <QPointer>
#include <QScreen>
#include <QString>

#include <memory>
#include <optional>

// What a start produced: the running recorder, or why there is none.
struct StartedRecording {
    std::optional<RecordingController::Kind> kind; // none when the start failed or was refused
    std::unique_ptr<ScreenRecording> screen;
    std::unique_ptr<SoundRecording> sound;
    std::optional<QString> failure;
    bool microphoneRefused = false;
    bool systemSoundWanted = false;
    bool recordsSound = false;
    bool microphone = false;
    QPointer<QScreen> barScreen;
};

struct ScreenStart {
    QString path;
    ScreenRecorder::StartRequest request; // its microphone is set once one is found
    bool wantsMicrophone = false;
    RecordingCodec codec = RecordingCodec::h264;
    RecordingContainer container = RecordingContainer::mp4;
    bool isRegion = false;
    QPointer<QScreen> barScreen;
};

// What the recorder is asked for: the whole display, or `region` (global points) of `screen`.
[[nodiscard]] ScreenRecorder::StartRequest screenRequest(const DisplayInfo& display,
                                                         const QScreen& screen,
                                                         std::optional<QRect> region,
                                                         bool systemAudio);

// Blocking. `onError` is handed to the recorder: called from its thread when it breaks off.
[[nodiscard]] std::shared_ptr<StartedRecording>
startScreenRecorder(const RecordingController::Services& services, ScreenStart start,
                    std::function<void(const QString&)> onError);
[[nodiscard]] std::shared_ptr<StartedRecording>
startSoundRecorder(const RecordingController::Services& services, const QString& path,
                   RecordingAudioFormat format, QPointer<QScreen> barScreen,
                   std::function<void(const QString&)> onError);

// Stops the recorder and frees it, then gives the memory of its frames and encoders back to
// the system: an idle program should not keep a recording's hundreds of megabytes. Blocking.
template <typename Recording> auto stopAndRelease(std::shared_ptr<Recording> recording) {
    auto finished = recording->stop();
    recording.reset();
    releaseFreeMemory();
    return finished;
}

// Stops what a start nobody wants any more produced and removes its folder. Blocking.
void discardStart(StartedRecording& started, const QString& folder);

// What the user is told of a started screen recording's sound when it is not what was asked
// for: without a sound server there is no sound at all.
[[nodiscard]] std::optional<QString> soundNotice(const StartedRecording& started);

// A new folder of the recording's own under `root`, 0700; none with the reason in `problem`.
[[nodiscard]] std::optional<QString> makeRecordingFolder(const QString& root, QString* problem);
