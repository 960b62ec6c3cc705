/*
 * Prepares and starts a recording, and cleans up after one that is not to go on. screenRequest
 * turns the chosen region or display into a request; the two start functions make a recorder,
 * start it and report through a StartedRecording. In that result kind and the recorder are set
 * only after a successful start; otherwise failure or microphoneRefused tells why. soundNotice
 * reads the same fields to word a hint about missing sound, and discardStart stops the recorders
 * and removes the folder.
 */
#include "recording/RecordingStart.h"

#include "platform/PrivateFiles.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {

constexpr auto regionSettleTime = std::chrono::milliseconds(150);
constexpr int defaultForcedDelay = 3;

} // namespace

// Negative stored values count as 0. Forcing raises the delay to at least 3 seconds but never
// shortens it: 0 becomes 3, 5 stays 5.
int recordingDelay(int storedSeconds, bool forceDelay) {
    const int stored = std::max(storedSeconds, 0);
    return forceDelay ? std::max(stored, defaultForcedDelay) : stored;
}

ScreenRecorder::StartRequest screenRequest(const DisplayInfo& display, const QScreen& screen,
                                           std::optional<QRect> region, bool systemAudio) {
    ScreenRecorder::StartRequest request;
    request.display = display;
    request.pixelsPerPoint = std::max(1.0, screen.devicePixelRatio());
    request.systemAudio = systemAudio;
    if (region) {
        // The region comes in desktop coordinates and the request wants it relative to the screen.
        // With the screen at (1920, 0) and ratio 2, a region at (2020, 50) of 400 × 300 gives a
        // source at (100, 50) and an output of 800 × 600.
        request.sourceRect = QRectF(region->translated(-screen.geometry().topLeft()));
        request.width = region->width() * request.pixelsPerPoint;
        request.height = region->height() * request.pixelsPerPoint;
    } else {
        // The display's geometry is used unscaled here, and sourceRect stays unset, which
        // captureArea reads as the whole display.
        request.width = display.geometry.width();
        request.height = display.geometry.height();
    }
    return request;
}

std::shared_ptr<StartedRecording> startScreenRecorder(const RecordingController::Services& services,
                                                      ScreenStart start,
                                                      std::function<void(const QString&)> onError) {
    // Made first: a recorder in a process of its own gets ready meanwhile.
    auto recording = services.makeScreenRecording(start.path, start.codec, start.container);
    // Set before start(), so an error raised during the start already reaches the caller.
    recording->onError = std::move(onError);
    if (start.isRegion)
        QThread::msleep(regionSettleTime.count()); // lets the picker leave the screen
    auto started = std::make_shared<StartedRecording>();
    started->barScreen = start.barScreen;
    if (start.wantsMicrophone) {
        started->microphone = services.microphoneAvailable();
        // A missing microphone does not stop a screen recording; it goes on without one and
        // soundNotice tells the user.
        started->microphoneRefused = !started->microphone;
    }
    start.request.microphone = started->microphone;
    if (auto failure = recording->start(start.request)) {
        // The recorder is dropped on return; with kind and screen unset, the result cannot be
        // taken for a running recording.
        started->failure = std::move(failure);
        return started;
    }
    started->systemSoundWanted = start.request.systemAudio;
    // Asked only after the start has succeeded, because the answer is about the recording now
    // running.
    started->recordsSound = recording->recordsSound();
    started->kind =
        start.isRegion ? RecordingController::Kind::region : RecordingController::Kind::fullScreen;
    started->screen = std::move(recording);
    return started;
}

std::shared_ptr<StartedRecording> startSoundRecorder(const RecordingController::Services& services,
                                                     const QString& path,
                                                     RecordingAudioFormat format,
                                                     QPointer<QScreen> barScreen,
                                                     std::function<void(const QString&)> onError) {
    auto started = std::make_shared<StartedRecording>();
    started->barScreen = barScreen;
    started->microphone = services.microphoneAvailable();
    // Unlike a screen recording, a sound recording is pointless without a microphone, so no
    // recorder is made at all.
    if (!started->microphone) {
        started->microphoneRefused = true;
        return started;
    }
    auto recording = services.makeSoundRecording(path, format);
    recording->onError = std::move(onError);
    if (auto failure = recording->start()) {
        started->failure = std::move(failure);
        return started;
    }
    started->kind = RecordingController::Kind::audio;
    started->sound = std::move(recording);
    return started;
}

void discardStart(StartedRecording& started, const QString& folder) {
    // A recorder that never started is null and is skipped. Both are stopped before the folder is
    // removed, so the files are not deleted ahead of the stop.
    if (started.screen)
        (void)stopAndRelease(std::shared_ptr<ScreenRecording>(std::move(started.screen)));
    if (started.sound)
        (void)stopAndRelease(std::shared_ptr<SoundRecording>(std::move(started.sound)));
    QDir(folder).removeRecursively();
}

std::optional<QString> soundNotice(const StartedRecording& started) {
    if (!started.kind || started.kind == RecordingController::Kind::audio)
        return std::nullopt;
    // This narrower case must come before the next one, which matches each refused microphone:
    // with system sound being recorded, saying that there is no sound would be untrue.
    if (started.microphoneRefused && started.systemSoundWanted && started.recordsSound)
        return RecordingController::tr("麦克风未授权，本次仅录制系统声音");
    if (started.microphoneRefused)
        return RecordingController::tr("找不到可用的麦克风，本次录制没有声音");
    if (started.systemSoundWanted && !started.recordsSound)
        return RecordingController::tr("无法连接声音服务，本次录制没有声音");
    return std::nullopt;
}

std::optional<QString> makeRecordingFolder(const QString& root, QString* problem) {
    // On failure problem receives the reason and must not be null; on success it is left
    // untouched.
    if (const auto unsafe = ensurePrivateFolder(root)) {
        *problem = *unsafe;
        return std::nullopt;
    }
    // QTemporaryDir makes the folder 0700 under a name no other recording can have.
    QTemporaryDir folder(QDir(root).filePath(QStringLiteral("recording-XXXXXX")));
    if (!folder.isValid()) {
        *problem = fileErrorText(folder.errorString());
        return std::nullopt;
    }
    // Without this the destructor would delete the new folder on return. From here on the caller
    // owns it and has to remove it, as discardStart does.
    folder.setAutoRemove(false);
    return folder.path();
}
