// The real screens, recorders, windows and messages behind the recording controller.
#include "recording/RecordingController.h"

#include "app/NotificationCenter.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "capture/DelayCountdownController.h"
#include "capture/DisplayChoice.h"
#include "platform/PrivateFiles.h"
#include "platform/SoundCapture.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingBarController.h"
#include "recording/RecordingProcesses.h"
#include "recording/RecordingRegionOverlay.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

namespace {

void showMicrophoneAlert() {
    runWarningAlert(
        QApplication::translate("RecordingController", "需要麦克风权限"),
        QApplication::translate("RecordingController",
                                "找不到可录音的麦克风。请在声音设置中选择输入设备后重试。"));
}

// No screen contains the pointer when it lies in a gap between monitors, hence the fallbacks. The
// result is null only when Qt reports no screens at all.
QScreen* screenUnderMouse() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return primary;
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.constFirst();
}

} // namespace

RecordingController::Services RecordingController::systemServices() {
    // Created on the first call and shared by each later one. Being static, it can be used by the
    // lambdas below without a capture and lives on after this function returns.
    static const std::shared_ptr<ScreenSource> source = createScreenSource();
    Services services;
    // Each recording runs in a process of its own: the encoders, the sound server's library and
    // the heap they fragment go with it, so the background program stays small.
    services.makeScreenRecording = [](const QString& path, RecordingCodec codec,
                                      RecordingContainer container) {
        return makeScreenRecordingProcess(QCoreApplication::applicationFilePath(), path, codec,
                                          container);
    };
    services.makeSoundRecording = [](const QString& path, RecordingAudioFormat format) {
        return makeSoundRecordingProcess(QCoreApplication::applicationFilePath(), path, format);
    };
    services.makeBar = [] { return std::make_unique<RecordingBarController>(); };
    services.makeRegionPicker = [] { return std::make_unique<RecordingRegionOverlayController>(); };
    services.hasScreenAccess = [] { return source->hasCaptureAccess(); };
    services.requestScreenAccess = [] { source->requestCaptureAccess(); };
    services.microphoneAvailable = &microphoneAvailable;
    services.screenUnderMouse = &screenUnderMouse;
    // The screen is dereferenced at once, so callers must not pass null.
    services.displayOf = [](QScreen* screen) -> std::optional<DisplayInfo> {
        // Qt gives screen geometry in device-independent units, while the displays of the source
        // are matched in native pixels. A screen of 1280 × 800 with ratio 2 is looked up as 2560 ×
        // 1600.
        const QRect native(screen->geometry().topLeft() * screen->devicePixelRatio(),
                           screen->geometry().size() * screen->devicePixelRatio());
        return displayMatching(source->displays(), screen->name(), native);
    };
    services.showFailureAlert = &RecordingDelivery::showFailureAlert;
    services.showMicrophoneAlert = &showMicrophoneAlert;
    services.toast = [](const QString& message) { showToast(message); };
    // Returns the action that takes this very toast down. The token is captured by value, so the
    // action can be kept and run long after this call.
    services.showProgress = [](const QString& message) -> std::function<void()> {
        const QUuid token = showProgressToast(message);
        return [token] { hideProgressToast(token); };
    };
    // A fresh delivery with its own services serves each request and is gone when the call
    // returns.
    services.deliver = [](const RecordingDelivery::Request& request) {
        RecordingDelivery delivery(RecordingDelivery::systemServices());
        return delivery.deliver(request);
    };
    // On disk, not in the RAM-backed runtime folder: a long recording must not fill memory,
    // and what was recorded must still be there after a crash.
    services.temporaryRoot = [] { return recordingsFolder(); };
    services.now = [] { return QDateTime::currentDateTime(); };
    return services;
}

RecordingController& RecordingController::shared() {
    // Declared before the controller that is given it: statics are destroyed in reverse order, so
    // the countdown outlives the controller.
    static DelayCountdownController countdown;
    static RecordingController controller(AppSettings::shared(), NotificationCenter::shared(),
                                          countdown, systemServices());
    return controller;
}

// Blocks until no work is pending, so a recording in progress is finished before the program
// exits.
void RecordingController::finishBeforeQuit() {
    // The countdown and the picker go first, because the loop below still handles events and
    // either could otherwise start a new recording during the quit.
    countdown_.cancel();
    regionPicker_.reset();
    stopRecording();
    while (pending_ > 0) {
        // Events must keep running here, since work that is finishing may report back through the
        // event loop. The call returns early when the queue is empty, and the short sleep keeps
        // the wait from using a whole core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}
