/*
 * Carries one recording from the request to the delivered file, with slow work on worker threads
 * and state changes on the interface thread. A request passes its refusals and an optional
 * countdown; a begin method then makes a private folder, calls markStarting and builds the
 * recorder on a worker. finishStart takes over the result, shows the bar and posts the change.
 * stopRecording hands the recorder to another worker, whose result goes to deliver. serial_ ties
 * late timers and recorder errors to their own start, and pending_ counts stopped recordings and
 * cancelled starts that are still being wound up.
 */
#include "recording/RecordingController.h"

#include "app/FileNames.h"
#include "app/NotificationCenter.h"
#include "app/SaveDirectories.h"
#include "app/WhenFinished.h"
#include "platform/ProcessMemory.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingLog.h"
#include "recording/RecordingStart.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int startingNoticeDelay = 400; // ms
// Sound and screen recordings remember their folders separately. A stored choice is found again
// under these exact strings.
const QString videoFolderKey = QStringLiteral("videoSaveDirectoryBookmark");
const QString audioFolderKey = QStringLiteral("audioSaveDirectoryBookmark");

// Translated at each call, so the language installed at that moment applies.
QString countdownHint() {
    return RecordingController::tr("秒后开始录制 · 点击取消");
}

} // namespace

// The settings, notifications and countdown are held by reference and must outlive the controller;
// the services are its own copy.
RecordingController::RecordingController(AppSettings& settings, NotificationCenter& notifications,
                                         Countdown& countdown, Services services)
    : settings_(settings)
    , notifications_(notifications)
    , countdown_(countdown)
    , services_(std::move(services)) {}

RecordingController::~RecordingController() = default;

int RecordingController::delay(bool forceDelay) const {
    return recordingDelay(settings_.read(SettingKeys::recordingDelaySeconds), forceDelay);
}

// An unset captureShown_ counts as no capture. Sound recordings do not ask here, since an overlay
// on screen cannot spoil them.
bool RecordingController::refusedForCapture() {
    if (!captureShown_ || !captureShown_())
        return false;
    services_.toast(tr("截图进行中，请先完成或取消截图再录制"));
    return true;
}

void RecordingController::startScreenRecording(std::optional<QRect> region, bool forceDelay) {
    if (refusedForCapture())
        return;
    if (!region) {
        startScreen(std::nullopt, forceDelay);
        return;
    }
    // The centre decides for a region across two screens: x 1800 with width 400 has its centre at
    // 1999, so with screens 1920 wide side by side the second one is taken. A centre in a gap
    // between screens gives null, and the screen under the mouse stands in.
    QScreen* screen = QGuiApplication::screenAt(region->center());
    startScreen(Target{*region, screen ? screen : services_.screenUnderMouse()}, forceDelay);
}

// Full-screen and region starts meet here. starting_ is tested first because kind_ is still empty
// during a start: a repeated request then cancels that start instead of beginning a second one.
void RecordingController::startScreen(std::optional<Target> target, bool forceDelay) {
    if (starting_) {
        cancelStart();
        return;
    }
    if (isRecording())
        return;
    // The request for access is not waited for: this start ends here, and the user has to ask for
    // the recording again.
    if (!services_.hasScreenAccess()) {
        services_.requestScreenAccess();
        return;
    }
    QScreen* screen = target && target->screen ? target->screen : services_.screenUnderMouse();
    if (!screen)
        return;
    const int seconds = delay(forceDelay);
    if (seconds <= 0) {
        beginScreenRecording(target, screen);
        return;
    }
    // Seconds pass before the callback runs, so it checks the state again and holds the controller
    // and the screen through QPointer. The copied target still carries a plain screen pointer,
    // which may dangle by then; beginScreenRecording reads only its region and uses the guarded
    // screen.
    countdown_.start(seconds, screen, countdownHint(), {},
                     [self = QPointer(this), target, screen = QPointer(screen)] {
                         if (self && !self->isRecording() && !self->starting_)
                             self->beginScreenRecording(target, screen);
                     });
}

// With a delay of 3 seconds, a first press starts the countdown and a second one within that time
// cancels it. During a recording or while the region picker is open, the request is swallowed
// without effect.
bool RecordingController::endsInStartUnderWay() {
    if (starting_) {
        cancelStart();
        return true;
    }
    if (isRecording() || regionPicker_)
        return true;
    if (countdown_.isRunning()) {
        countdown_.cancel();
        return true;
    }
    return false;
}

void RecordingController::startRegionRecording(bool forceDelay) {
    if (refusedForCapture() || endsInStartUnderWay())
        return;
    if (!services_.hasScreenAccess()) {
        services_.requestScreenAccess();
        return;
    }
    QScreen* screen = services_.screenUnderMouse();
    if (!screen)
        return;
    // A non-null regionPicker_ is itself the "picker open" state, so both of the picker's
    // callbacks have to reset it, or later region and sound requests would be swallowed.
    regionPicker_ = services_.makeRegionPicker();
    regionPicker_->show(
        screen,
        [self = QPointer(this), forceDelay](QRect region, QScreen* on) {
            if (!self)
                return;
            // The picker is still on the stack of this call; drop it afterwards.
            QTimer::singleShot(0, self, [self, region, on = QPointer(on), forceDelay] {
                // The picker goes first, so it is no longer there when the start goes ahead. The
                // timer has the controller as its context and is dropped if the controller is
                // destroyed before it fires, so self needs no second check.
                self->regionPicker_.reset();
                self->startScreen(Target{region, on}, forceDelay);
            });
        },
        [self = QPointer(this)] {
            if (self)
                QTimer::singleShot(0, self, [self] { self->regionPicker_.reset(); });
        });
}

void RecordingController::startAudioRecording(bool forceDelay) {
    if (endsInStartUnderWay())
        return;
    const int seconds = delay(forceDelay);
    // The screen serves only to show the countdown. Without a delay, or with no screen found, the
    // recording begins at once, even if 3 seconds were asked for.
    QScreen* screen = seconds > 0 ? services_.screenUnderMouse() : nullptr;
    if (!screen) {
        beginAudioRecording();
        return;
    }
    countdown_.start(seconds, screen, countdownHint(), {}, [self = QPointer(this)] {
        if (self && !self->isRecording() && !self->starting_)
            self->beginAudioRecording();
    });
}

std::optional<QString> RecordingController::makeRecordingFolder() {
    QString problem;
    // The leading :: picks the free function; without it the method would call itself.
    auto folder = ::makeRecordingFolder(services_.temporaryRoot(), &problem);
    if (!folder)
        services_.showFailureAlert(problem);
    return folder;
}

// Checks everything again, because a countdown may lie between the request and this call: the
// screen can be unplugged, which empties the QPointer, or another recording can have begun.
void RecordingController::beginScreenRecording(std::optional<Target> target,
                                               QPointer<QScreen> screen) {
    if (!screen || isRecording() || starting_)
        return;
    // The display and the folder are settled before markStarting, so a failure in either leaves no
    // start to undo.
    const auto display = services_.displayOf(screen);
    if (!display) {
        services_.showFailureAlert(tr("找不到对应的显示器。"));
        return;
    }
    const auto folder = makeRecordingFolder();
    if (!folder)
        return;
    const QString extension = settings_.recordingContainer() == RecordingContainer::mov
                                  ? QStringLiteral("mov")
                                  : QStringLiteral("mp4");
    const QString path =
        QDir(*folder).filePath(makeFileName(settings_, extension, services_.now()));

    // The settings are read here, on the interface thread, and travel to the worker as copies; a
    // change made during the start does not affect this recording. Without a target the region
    // stays empty.
    ScreenStart start{path,
                      screenRequest(*display, *screen,
                                    target ? std::optional(target->region) : std::nullopt,
                                    settings_.recordSystemAudio()),
                      settings_.recordMicrophone(),
                      settings_.recordingCodec(),
                      settings_.recordingContainer(),
                      target.has_value(),
                      screen};
    // Must come before recorderErrorHandler, which copies serial_. If markStarting raises it from
    // 4 to 5, a handler made earlier would carry 4, and handleRecorderError would drop this
    // recording's errors as stale.
    markStarting();
    folder_ = *folder;
    extension_ = extension;
    auto onError = recorderErrorHandler();
    // Always at a later turn of the event loop, also when the work is done before this line
    // ends (a continuation attached to a finished future runs at once, inside the caller).
    whenFinished(QtConcurrent::run([services = services_, start, onError]() mutable {
                     // The worker gets copies of the services and the start data and does not
                     // touch the controller, which may be gone before the work ends.
                     return startScreenRecorder(services, std::move(start), std::move(onError));
                 }),
                 this, [this](const std::shared_ptr<StartedRecording>& started) {
                     finishStart(std::move(*started));
                 });
}

void RecordingController::beginAudioRecording() {
    if (isRecording() || starting_)
        return;
    const auto folder = makeRecordingFolder();
    if (!folder)
        return;
    const RecordingAudioFormat format = settings_.recordingAudioFormat();
    const QString extension =
        format == RecordingAudioFormat::mp3 ? QStringLiteral("mp3") : QStringLiteral("m4a");
    const QString path =
        QDir(*folder).filePath(makeFileName(settings_, extension, services_.now()));
    markStarting();
    folder_ = *folder;
    extension_ = extension;
    // The capture list is evaluated here, on the interface thread: the mouse's screen is looked up
    // before the work is queued, and the error handler carries the serial that markStarting has
    // just raised.
    whenFinished(QtConcurrent::run([services = services_, path, format,
                                    screen = QPointer(services_.screenUnderMouse()),
                                    onError = recorderErrorHandler()]() mutable {
                     return startSoundRecorder(services, path, format, screen, std::move(onError));
                 }),
                 this, [this](const std::shared_ptr<StartedRecording>& started) {
                     finishStart(std::move(*started));
                 });
}

// The returned handler may be called from a recorder's thread. The call is queued even on the
// interface thread, so handleRecorderError, which stops the recording, does not run inside the
// recorder's own call.
std::function<void(const QString&)> RecordingController::recorderErrorHandler() {
    return [self = QPointer(this), serial = serial_](const QString& description) {
        QMetaObject::invokeMethod(
            self.get(),
            [self, serial, description] {
                if (self)
                    self->handleRecorderError(serial, description);
            },
            Qt::QueuedConnection);
    };
}

void RecordingController::markStarting() {
    starting_ = true;
    const quint64 serial = ++serial_;
    // A start normally takes a blink; one that waits for a slow sound server says so.
    QTimer::singleShot(startingNoticeDelay, this, [this, serial] {
        // The serial keeps an old timer from speaking for a newer start. If start 7 ends after 100
        // ms and start 8 begins at 300 ms, the timer of 7 fires at 400 ms, finds starting_ true
        // but the serial at 8, and does nothing; 8 has its own timer at 700 ms.
        if (starting_ && serial == serial_ && !startCancelled_ && services_.showProgress)
            hideStarting_ = services_.showProgress(tr("正在开始录制…"));
    });
}

// Only marks the start as unwanted, since the worker is not interrupted. starting_ stays true
// until finishStart has the result and discards it, so further requests until then end here again
// without harm.
void RecordingController::cancelStart() {
    startCancelled_ = true;
    // The exchange empties the member before the call, so the notice is hidden once, whether here
    // or in finishStart.
    if (auto hide = std::exchange(hideStarting_, nullptr))
        hide();
}

void RecordingController::finishStart(StartedRecording started) {
    starting_ = false;
    if (auto hide = std::exchange(hideStarting_, nullptr))
        hide();
    // Reading the flag also clears it; left set, it would discard the next start as well.
    if (std::exchange(startCancelled_, false)) {
        // Pressed again while starting: the recording that started meanwhile goes unseen.
        ++pending_;
        // Discarding runs on a worker too, so the interface stays free. pending_ stays raised
        // until it is done, and folder_ is emptied now because a new start may set it meanwhile.
        whenFinished(
            QtConcurrent::run([started = std::make_shared<StartedRecording>(std::move(started)),
                               folder = std::exchange(folder_, {})] {
                discardStart(*started, folder);
                return true;
            }),
            this, [this](bool) { --pending_; });
        return;
    }
    // No kind means that nothing was started, so the private folder goes with all it holds. Both
    // begin methods set folder_ before this can run, which matters because a QDir with an empty
    // path stands for the current directory.
    if (!started.kind) {
        QDir(folder_).removeRecursively();
        folder_.clear();
        if (started.failure)
            services_.showFailureAlert(*started.failure);
        else if (started.microphoneRefused)
            services_.showMicrophoneAlert();
        return;
    }
    if (const auto notice = soundNotice(started))
        services_.toast(*notice);
    // The recorder, the kind and the bar are all in place before the change is posted, so whoever
    // reacts to it by asking for the state or stopping finds a complete recording.
    screenRecording_ = std::move(started.screen);
    soundRecording_ = std::move(started.sound);
    kind_ = started.kind;
    isPaused_ = false;
    // The screen chosen at the start may have been unplugged meanwhile; the bar then goes to the
    // screen under the mouse.
    QScreen* screen = started.barScreen ? started.barScreen.get() : services_.screenUnderMouse();
    showBar(screen, started.microphone);
    notifications_.post(QString::fromLatin1(Notifications::recordingStateChanged));
}

void RecordingController::showBar(QScreen* screen, bool showsMicrophone) {
    bar_ = services_.makeBar();
    bar_->onStop = [self = QPointer(this)] {
        if (self)
            self->stopRecording();
    };
    bar_->onPause = [self = QPointer(this)] {
        if (self)
            self->togglePause();
    };
    bar_->show(screen, showsMicrophone);
}

// Sound recordings have no pause; a call for one returns without changing the state or posting
// anything.
void RecordingController::togglePause() {
    if (!isRecording() || kind_ == Kind::audio || !screenRecording_)
        return;
    isPaused_ = !isPaused_;
    if (isPaused_)
        screenRecording_->pause();
    else
        screenRecording_->resume();
    if (bar_)
        bar_->setPaused(isPaused_);
    notifications_.post(QString::fromLatin1(Notifications::recordingStateChanged));
}

void RecordingController::stopRecording() {
    if (!isRecording())
        return;
    // Cleared before anything else, so isRecording() is false from here on: a second stop, a pause
    // or a late recorder error, even one set off by the notification below, returns early.
    kind_.reset();
    isPaused_ = false;
    if (bar_) {
        // The stop button's own click is still being handled by the bar.
        closingBar_ = std::move(bar_);
        QTimer::singleShot(0, this, [this] {
            if (closingBar_) {
                closingBar_->close();
                closingBar_.reset();
            }
        });
    }
    notifications_.post(QString::fromLatin1(Notifications::recordingStateChanged));

    // What belongs to this recording moves into locals that the continuations copy. The members
    // are then free, and a new recording can start while this one is still being finished.
    const QString folder = std::exchange(folder_, {});
    const QString extension = std::exchange(extension_, {});
    const std::optional<QString> brokenOff = std::exchange(brokenOff_, std::nullopt);
    // Balanced by the decrement at the end of deliver, or by the last branch when there is no
    // recorder.
    ++pending_;
    if (screenRecording_) {
        std::shared_ptr<ScreenRecording> recording = std::move(screenRecording_);
        whenFinished(
            QtConcurrent::run(
                [recording]() mutable { return stopAndRelease(std::move(recording)); }),
            this, [this, folder, extension, brokenOff](const ScreenRecording::Finished& finished) {
                // The reason the recording broke off wins over a failure of the stop itself. The
                // recorder's notice is shown only for a complete recording that was delivered.
                const bool delivered = deliver(finished.file, extension, folder, videoFolderKey,
                                               brokenOff ? brokenOff : finished.failure);
                if (delivered && finished.notice)
                    services_.toast(*finished.notice);
            });
    } else if (soundRecording_) {
        std::shared_ptr<SoundRecording> recording = std::move(soundRecording_);
        auto hideProgress = services_.showProgress(tr("正在生成录音文件…"));
        whenFinished(QtConcurrent::run(
                         [recording]() mutable { return stopAndRelease(std::move(recording)); }),
                     this,
                     [this, folder, extension, hideProgress,
                      brokenOff](const SoundRecording::Finished& finished) {
                         if (hideProgress)
                             hideProgress();
                         // A failed conversion hands over the intermediate file under its own type.
                         const QString delivered = finished.failure && !finished.file.isEmpty()
                                                       ? QFileInfo(finished.file).suffix()
                                                       : extension;
                         deliver(finished.file, delivered, folder, audioFolderKey,
                                 brokenOff ? brokenOff : finished.failure);
                     });
    } else {
        --pending_;
    }
}

// Also runs for an empty file, to clean up and to lower pending_. A broken-off recording gives
// false even when its part was saved, because a failure is set.
bool RecordingController::deliver(const QString& file, const QString& extension,
                                  const QString& folder, const QString& bookmarkKey,
                                  const std::optional<QString>& failure) {
    bool delivered = false;
    if (!file.isEmpty()) {
        RecordingDelivery::Request request;
        request.file = file;
        request.extension = extension;
        // The resolved folder is filled in either way; folderChosen tells the delivery whether it
        // may save there without asking.
        request.folder = resolveSaveDirectory(settings_.defaults(), bookmarkKey);
        request.folderChosen = settings_.hasDirectoryBookmark(bookmarkKey);
        request.finishAction = settings_.recordingFinishedAction();
        // The delivery reports the failure together with where the recording went.
        request.failure = failure;
        delivered = services_.deliver(request).has_value() && !failure;
    } else if (failure) {
        services_.showFailureAlert(*failure);
    }
    // Only a folder with nothing left goes: a recording whose move failed stays where the alert
    // says.
    removeFinishedRecordingFolder(folder);
    // Lowered only after the delivery has returned, dialogs included, so pendingDeliveries() still
    // counts a recording whose save dialog is open.
    --pending_;
    // The recorder's frames, encoder and sound buffers went with the finished recording.
    releaseFreeMemoryLater();
    return delivered;
}

// Errors arrive through the event queue and can be late. One from an earlier recording has an
// older serial, and one that comes after the stop finds isRecording() false; both are dropped.
void RecordingController::handleRecorderError(quint64 serial, const QString& description) {
    if (serial != serial_ || !isRecording())
        return;
    qCWarning(lcRecording) << "recording broke off:" << description;
    // Reported once, when the stop has finished and the recording has been put in place; the
    // stop's own failure is mostly the same one seen again.
    brokenOff_ = description;
    // Picks up brokenOff_ and passes it on to the delivery, so the reason has to be set before
    // this call.
    stopRecording();
}
