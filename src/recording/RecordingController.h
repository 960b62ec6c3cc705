// The program's one recording: starts a full-screen, region or sound-only recording with its
// delay and countdown, shows the control bar while it runs, pauses and resumes screen
// recordings, and on stop finishes the file off the interface thread and delivers it. Every
// change of state is posted as "recordingStateChanged". Main thread only.
//
//   idle → (region picker) → (countdown) → starting → recording ⇄ paused → idle
//
// Only one start may be under way; a request meanwhile (the hot key pressed again while a slow
// sound server holds the start up) cancels it. Each recording is written
// into a private temporary folder of its own, so two recordings never share a file.
#pragma once

#include "app/AppSettings.h"
#include "app/RecordingEntries.h"
#include "capture/Countdown.h"
#include "platform/ScreenSource.h"
#include "recording/Recorders.h"
#include "recording/RecordingBar.h"
#include "recording/RecordingDelivery.h"
#include "recording/RegionPicker.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <functional>
#include <memory>
#include <optional>

class NotificationCenter;
struct StartedRecording;

// The start delay in seconds: the stored value (negative counts as 0), at least 3 for a
// delayed start.
[[nodiscard]] int recordingDelay(int storedSeconds, bool forceDelay);

class RecordingController final : public QObject, public RecordingEntries {
    Q_OBJECT
public:
    using Kind = RecordingEntries::Kind;

    struct Services {
        std::function<std::unique_ptr<ScreenRecording>(const QString& path, RecordingCodec,
                                                       RecordingContainer)>
            makeScreenRecording;
        std::function<std::unique_ptr<SoundRecording>(const QString& path, RecordingAudioFormat)>
            makeSoundRecording;
        std::function<std::unique_ptr<RecordingBar>()> makeBar;
        std::function<std::unique_ptr<RegionPicker>()> makeRegionPicker;
        std::function<bool()> hasScreenAccess;
        std::function<void()> requestScreenAccess;
        // Asked off the interface thread: whether a microphone can be recorded.
        std::function<bool()> microphoneAvailable;
        std::function<QScreen*()> screenUnderMouse;
        std::function<std::optional<DisplayInfo>(QScreen*)> displayOf;
        std::function<void(const QString&)> showFailureAlert;
        std::function<void()> showMicrophoneAlert;
        std::function<void(const QString&)> toast;
        std::function<std::function<void()>(const QString&)> showProgress; // returns the hide
        std::function<std::optional<QString>(const RecordingDelivery::Request&)> deliver;
        // Where each recording's private folder is made.
        std::function<QString()> temporaryRoot;
        std::function<QDateTime()> now;
    };
    [[nodiscard]] static Services systemServices();

    RecordingController(AppSettings& settings, NotificationCenter& notifications,
                        Countdown& countdown, Services services);
    ~RecordingController() override;

    // The real controller, made on first use.
    static RecordingController& shared();

    [[nodiscard]] bool isRecording() const { return kind_.has_value(); }
    [[nodiscard]] std::optional<Kind> kind() const { return kind_; }
    [[nodiscard]] bool isPaused() const { return isPaused_; }
    [[nodiscard]] bool isStarting() const { return starting_; }
    // Recordings stopped but not yet finished and delivered.
    [[nodiscard]] int pendingDeliveries() const { return pending_; }

    std::optional<Kind> runningKind() const override { return kind_; }
    bool isRegionOverlayOpen() const override { return regionPicker_ != nullptr; }
    bool isCountdownShown() const override { return countdown_.isRunning(); }
    void cancelCountdown() override { countdown_.cancel(); }
    void startScreenRecording(std::optional<QRect> region, bool forceDelay) override;
    void startRegionRecording(bool forceDelay) override;
    void startAudioRecording(bool forceDelay) override;
    void stopRecording() override;
    void togglePause();
    // While this answers true (a screenshot overlay or in-place editor is up), screen
    // recordings are refused: they would record the frozen overlay.
    void setCaptureShown(std::function<bool()> shown) { captureShown_ = std::move(shown); }

    // At quit: stops a running recording and waits until every stopped one is delivered.
    void finishBeforeQuit();

private:
    struct Target {
        QRect region; // global desktop coordinates
        QScreen* screen = nullptr;
    };
    void startScreen(std::optional<Target> target, bool forceDelay);
    // True, after telling the user why, when a capture on screen keeps a screen recording off.
    bool refusedForCapture();
    // A request while a start, a recording, a region picker or a countdown is under way ends
    // here: it cancels the start or the countdown, or does nothing. True when it ended here.
    bool endsInStartUnderWay();
    void beginScreenRecording(std::optional<Target> target, QPointer<QScreen> screen);
    void beginAudioRecording();
    void markStarting();
    // For the recorder starting now: reports its breaking off on the interface thread.
    [[nodiscard]] std::function<void(const QString&)> recorderErrorHandler();
    // A second request while a start is under way cancels it.
    void cancelStart();
    void finishStart(StartedRecording started);
    void handleRecorderError(quint64 serial, const QString& description);
    void showBar(QScreen* screen, bool showsMicrophone);
    [[nodiscard]] std::optional<QString> makeRecordingFolder();
    // True when the recording, complete, reached the user's folder.
    bool deliver(const QString& file, const QString& extension, const QString& folder,
                 const QString& bookmarkKey, const std::optional<QString>& failure);
    [[nodiscard]] int delay(bool forceDelay) const;

    AppSettings& settings_;
    NotificationCenter& notifications_;
    Countdown& countdown_;
    Services services_;

    std::optional<Kind> kind_;
    bool isPaused_ = false;
    bool starting_ = false;
    int pending_ = 0;
    quint64 serial_ = 0;
    std::unique_ptr<ScreenRecording> screenRecording_;
    std::unique_ptr<SoundRecording> soundRecording_;
    std::unique_ptr<RegionPicker> regionPicker_;
    std::unique_ptr<RecordingBar> bar_;
    // A stopped recording's bar, closed at the next event-loop turn (or with the controller).
    std::unique_ptr<RecordingBar> closingBar_;
    // The running recording's private folder and the extension it was started with.
    QString folder_;
    QString extension_;
    // Why the running recording broke off by itself, reported once its file is in place.
    std::optional<QString> brokenOff_;
    bool startCancelled_ = false;
    std::function<void()> hideStarting_;
    std::function<bool()> captureShown_;
};
