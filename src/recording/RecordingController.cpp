#include "recording/RecordingController.h"

#include "app/FileNames.h"
#include "app/NotificationCenter.h"
#include "app/SaveDirectories.h"
#include "capture/WhenFinished.h"
#include "platform/PrivateFiles.h"
#include "platform/ProcessMemory.h"
#include "recording/RecordingLog.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>

namespace {

constexpr int defaultForcedDelay = 3;
constexpr auto regionSettleTime = std::chrono::milliseconds(150);
constexpr int startingNoticeDelay = 400; // ms
const QString videoFolderKey = QStringLiteral("videoSaveDirectoryBookmark");
const QString audioFolderKey = QStringLiteral("audioSaveDirectoryBookmark");

QString countdownHint() {
    return RecordingController::tr("秒后开始录制 · 点击取消");
}

// Stops the recorder and frees it, then gives the memory of its frames and encoders back to
// the system: an idle program should not keep a recording's hundreds of megabytes.
template <typename Recording> auto stopAndRelease(std::shared_ptr<Recording> recording) {
    auto finished = recording->stop();
    recording.reset();
    releaseFreeMemory();
    return finished;
}

} // namespace

int recordingDelay(int storedSeconds, bool forceDelay) {
    const int stored = std::max(storedSeconds, 0);
    return forceDelay ? std::max(stored, defaultForcedDelay) : stored;
}

struct RecordingController::Started {
    std::optional<Kind> kind; // none when the start failed or was refused
    std::unique_ptr<ScreenRecording> screen;
    std::unique_ptr<SoundRecording> sound;
    std::optional<QString> failure;
    bool microphoneRefused = false;
    bool systemSoundWanted = false;
    bool recordsSound = false;
    bool microphone = false;
    QPointer<QScreen> barScreen;
};

RecordingController::RecordingController(AppSettings& settings, NotificationCenter& notifications,
                                         Countdown& countdown, Services services)
    : settings_(settings)
    , notifications_(notifications)
    , countdown_(countdown)
    , services_(std::move(services)) {}

RecordingController::~RecordingController() = default;

int RecordingController::delay(bool forceDelay) const {
    return recordingDelay(settings_.read(settingkeys::recordingDelaySeconds), forceDelay);
}

void RecordingController::startScreenRecording(std::optional<QRect> region, bool forceDelay) {
    if (!region) {
        startScreen(std::nullopt, forceDelay);
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(region->center());
    startScreen(Target{*region, screen ? screen : services_.screenUnderMouse()}, forceDelay);
}

void RecordingController::startScreen(std::optional<Target> target, bool forceDelay) {
    if (starting_) {
        cancelStart();
        return;
    }
    if (isRecording())
        return;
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
    countdown_.start(seconds, screen, countdownHint(), {},
                     [self = QPointer(this), target, screen = QPointer(screen)] {
                         if (self && !self->isRecording() && !self->starting_)
                             self->beginScreenRecording(target, screen);
                     });
}

void RecordingController::startRegionRecording(bool forceDelay) {
    if (starting_) {
        cancelStart();
        return;
    }
    if (isRecording() || regionPicker_)
        return;
    if (countdown_.isRunning()) {
        countdown_.cancel();
        return;
    }
    if (!services_.hasScreenAccess()) {
        services_.requestScreenAccess();
        return;
    }
    QScreen* screen = services_.screenUnderMouse();
    if (!screen)
        return;
    regionPicker_ = services_.makeRegionPicker();
    regionPicker_->show(
        screen,
        [self = QPointer(this), forceDelay](QRect region, QScreen* on) {
            if (!self)
                return;
            // The picker is still on the stack of this call; drop it afterwards.
            QTimer::singleShot(0, self, [self, region, on = QPointer(on), forceDelay] {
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
    if (starting_) {
        cancelStart();
        return;
    }
    if (isRecording() || regionPicker_)
        return;
    if (countdown_.isRunning()) {
        countdown_.cancel();
        return;
    }
    const int seconds = delay(forceDelay);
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
    const QString root = services_.temporaryRoot();
    if (const auto problem = ensurePrivateFolder(root)) {
        services_.showFailureAlert(*problem);
        return std::nullopt;
    }
    // QTemporaryDir makes the folder 0700 under a name no other recording can have.
    QTemporaryDir folder(QDir(root).filePath(QStringLiteral("recording-XXXXXX")));
    if (!folder.isValid()) {
        services_.showFailureAlert(folder.errorString());
        return std::nullopt;
    }
    folder.setAutoRemove(false);
    return folder.path();
}

void RecordingController::beginScreenRecording(std::optional<Target> target,
                                               QPointer<QScreen> screen) {
    if (!screen || isRecording() || starting_)
        return;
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

    ScreenRecorder::StartRequest request;
    request.display = *display;
    request.pixelsPerPoint = std::max(1.0, screen->devicePixelRatio());
    request.systemAudio = settings_.recordSystemAudio();
    if (target) {
        const QRect frame = screen->geometry();
        request.sourceRect = QRectF(target->region.translated(-frame.topLeft()));
        request.width = target->region.width() * request.pixelsPerPoint;
        request.height = target->region.height() * request.pixelsPerPoint;
    } else {
        request.width = display->geometry.width();
        request.height = display->geometry.height();
    }
    const bool wantsMicrophone = settings_.recordMicrophone();
    const RecordingCodec codec = settings_.recordingCodec();
    const RecordingContainer container = settings_.recordingContainer();
    const bool isRegion = target.has_value();

    markStarting();
    folder_ = *folder;
    extension_ = extension;
    const quint64 serial = serial_;
    auto services = services_;
    auto work = [services, request, wantsMicrophone, codec, container, isRegion, path, serial,
                 self = QPointer(this), screen]() mutable {
        if (isRegion)
            QThread::msleep(regionSettleTime.count()); // lets the picker leave the screen
        auto started = std::make_shared<Started>();
        started->barScreen = screen;
        if (wantsMicrophone) {
            started->microphone = services.microphoneAvailable();
            started->microphoneRefused = !started->microphone;
        }
        request.microphone = started->microphone;
        auto recording = services.makeScreenRecording(path, codec, container);
        recording->onError = [self, serial](const QString& description) {
            QMetaObject::invokeMethod(
                self.get(),
                [self, serial, description] {
                    if (self)
                        self->handleRecorderError(serial, description);
                },
                Qt::QueuedConnection);
        };
        if (auto failure = recording->start(request)) {
            started->failure = std::move(failure);
            return started;
        }
        started->systemSoundWanted = request.systemAudio;
        started->recordsSound = recording->recordsSound();
        started->kind = isRegion ? Kind::region : Kind::fullScreen;
        started->screen = std::move(recording);
        return started;
    };
    // Always at a later turn of the event loop, also when the work is done before this line
    // ends (a continuation attached to a finished future runs at once, inside the caller).
    whenFinished(
        QtConcurrent::run(std::move(work)), this,
        [this](const std::shared_ptr<Started>& started) { finishStart(std::move(*started)); });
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
    auto services = services_;
    QPointer<QScreen> screen = services_.screenUnderMouse();
    auto work = [services, path, format, screen] {
        auto started = std::make_shared<Started>();
        started->barScreen = screen;
        started->microphone = services.microphoneAvailable();
        if (!started->microphone) {
            started->microphoneRefused = true;
            return started;
        }
        auto recording = services.makeSoundRecording(path, format);
        if (auto failure = recording->start()) {
            started->failure = std::move(failure);
            return started;
        }
        started->kind = Kind::audio;
        started->sound = std::move(recording);
        return started;
    };
    whenFinished(
        QtConcurrent::run(std::move(work)), this,
        [this](const std::shared_ptr<Started>& started) { finishStart(std::move(*started)); });
}

void RecordingController::markStarting() {
    starting_ = true;
    const quint64 serial = ++serial_;
    // A start normally takes a blink; one that waits for a slow sound server says so.
    QTimer::singleShot(startingNoticeDelay, this, [this, serial] {
        if (starting_ && serial == serial_ && !startCancelled_ && services_.showProgress)
            hideStarting_ = services_.showProgress(tr("正在开始录制…"));
    });
}

void RecordingController::cancelStart() {
    startCancelled_ = true;
    if (auto hide = std::exchange(hideStarting_, nullptr))
        hide();
}

void RecordingController::finishStart(Started started) {
    starting_ = false;
    if (auto hide = std::exchange(hideStarting_, nullptr))
        hide();
    if (std::exchange(startCancelled_, false)) {
        // Pressed again while starting: the recording that started meanwhile goes unseen.
        std::shared_ptr<ScreenRecording> screen = std::move(started.screen);
        std::shared_ptr<SoundRecording> sound = std::move(started.sound);
        const QString folder = std::exchange(folder_, {});
        ++pending_;
        whenFinished(QtConcurrent::run([screen, sound, folder]() mutable {
                         if (screen)
                             (void)stopAndRelease(std::move(screen));
                         if (sound)
                             (void)stopAndRelease(std::move(sound));
                         QDir(folder).removeRecursively();
                         return true;
                     }),
                     this, [this](bool) { --pending_; });
        return;
    }
    if (!started.kind) {
        QDir(folder_).removeRecursively();
        folder_.clear();
        if (started.failure)
            services_.showFailureAlert(*started.failure);
        else if (started.microphoneRefused)
            services_.showMicrophoneAlert();
        return;
    }
    // Say what the file will really hold: without a sound server there is no sound at all.
    if (started.kind != Kind::audio) {
        if (started.microphoneRefused && started.systemSoundWanted && started.recordsSound)
            services_.toast(tr("麦克风未授权，本次仅录制系统声音"));
        else if (started.microphoneRefused)
            services_.toast(tr("找不到可用的麦克风，本次录制没有声音"));
        else if (started.systemSoundWanted && !started.recordsSound)
            services_.toast(tr("无法连接声音服务，本次录制没有声音"));
    }
    screenRecording_ = std::move(started.screen);
    soundRecording_ = std::move(started.sound);
    kind_ = started.kind;
    isPaused_ = false;
    QScreen* screen = started.barScreen ? started.barScreen.get() : services_.screenUnderMouse();
    showBar(screen, started.microphone);
    notifications_.post(QString::fromLatin1(notifications::recordingStateChanged));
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
    notifications_.post(QString::fromLatin1(notifications::recordingStateChanged));
}

void RecordingController::stopRecording() {
    if (!isRecording())
        return;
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
    notifications_.post(QString::fromLatin1(notifications::recordingStateChanged));

    const QString folder = std::exchange(folder_, {});
    const QString extension = std::exchange(extension_, {});
    const std::optional<QString> brokenOff = std::exchange(brokenOff_, std::nullopt);
    ++pending_;
    if (screenRecording_) {
        std::shared_ptr<ScreenRecording> recording = std::move(screenRecording_);
        whenFinished(
            QtConcurrent::run(
                [recording]() mutable { return stopAndRelease(std::move(recording)); }),
            this, [this, folder, extension, brokenOff](const ScreenRecording::Finished& finished) {
                const bool delivered = deliver(finished.file, extension, folder, videoFolderKey,
                                               brokenOff ? brokenOff : finished.failure);
                if (delivered && finished.notice)
                    services_.toast(*finished.notice);
            });
    } else if (soundRecording_) {
        std::shared_ptr<SoundRecording> recording = std::move(soundRecording_);
        auto hideProgress = services_.showProgress(tr("正在生成录音文件…"));
        whenFinished(
            QtConcurrent::run(
                [recording]() mutable { return stopAndRelease(std::move(recording)); }),
            this,
            [this, folder, extension, hideProgress](const SoundRecording::Finished& finished) {
                if (hideProgress)
                    hideProgress();
                // A failed conversion hands over the intermediate file under its own type.
                const QString delivered = finished.failure && !finished.file.isEmpty()
                                              ? QFileInfo(finished.file).suffix()
                                              : extension;
                deliver(finished.file, delivered, folder, audioFolderKey, finished.failure);
            });
    } else {
        --pending_;
    }
}

bool RecordingController::deliver(const QString& file, const QString& extension,
                                  const QString& folder, const QString& bookmarkKey,
                                  const std::optional<QString>& failure) {
    bool delivered = false;
    if (!file.isEmpty()) {
        RecordingDelivery::Request request;
        request.file = file;
        request.extension = extension;
        request.folder = resolveSaveDirectory(settings_.defaults(), bookmarkKey);
        request.folderChosen = settings_.hasDirectoryBookmark(bookmarkKey);
        request.finishAction = settings_.recordingFinishedAction();
        // The delivery reports the failure together with where the recording went.
        request.failure = failure;
        delivered = services_.deliver(request).has_value() && !failure;
    } else if (failure) {
        services_.showFailureAlert(*failure);
    }
    // Only an empty folder goes: a recording whose move failed stays where the alert says.
    QDir().rmdir(folder);
    --pending_;
    // The recorder's frames, encoder and sound buffers went with the finished recording.
    releaseFreeMemoryLater();
    return delivered;
}

void RecordingController::handleRecorderError(quint64 serial, const QString& description) {
    if (serial != serial_ || !isRecording())
        return;
    qCWarning(lcRecording) << "recording broke off:" << description;
    // Reported once, when the stop has finished and the recording has been put in place; the
    // stop's own failure is mostly the same one seen again.
    brokenOff_ = description;
    stopRecording();
}

void RecordingController::finishBeforeQuit() {
    countdown_.cancel();
    regionPicker_.reset();
    stopRecording();
    while (pending_ > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}
