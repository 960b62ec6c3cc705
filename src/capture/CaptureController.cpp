#include "capture/CaptureController.h"

#include "app/AppSettings.h"
#include "app/WhenFinished.h"
#include "capture/CaptureLog.h"
#include "capture/SelectionOverlayController.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>

void CaptureController::LaterDelete::operator()(QObject* object) const {
    // Overlays, editors and watchdogs end from inside their own signals and event handlers.
    if (object)
        object->deleteLater();
}

CaptureController::CaptureController(CaptureServices services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

CaptureController::~CaptureController() {
    // The overlay gives the keyboard back now, not at some later turn of a loop that may never
    // come.
    if (selectionOverlay_)
        selectionOverlay_->dismiss();
}

void CaptureController::warmUp() {
    if (services_.warmUp)
        services_.warmUp();
}

CaptureEntries::Readiness CaptureController::readiness() const {
    // The same order as the guard: a countdown is cancelled before anything else is asked.
    if (countdown_)
        return Readiness::countdownShown;
    if (selectionOverlay_ || inlineEditor_ || captureInFlight_ || alertsShown_ > 0 ||
        QApplication::activeModalWidget())
        return Readiness::busy;
    return Readiness::ready;
}

QScreen* CaptureController::passGuard() {
    if (countdown_) {
        // Any capture request during a countdown stops it instead of starting anything.
        const std::shared_ptr<Countdown> running = std::move(countdown_);
        running->cancel();
        QMetaObject::invokeMethod(
            this, [running] {}, Qt::QueuedConnection);
        return nullptr;
    }
    if (selectionOverlay_ || inlineEditor_)
        return nullptr;
    if (alertsShown_ > 0 || QApplication::activeModalWidget()) {
        // Any modal window of ours (a save dialog, an alert) takes all input: an overlay opened
        // under it would be dead, its picture would show the dialog frozen, and its keys would
        // answer the dialog unseen. The dialog is answered first.
        pointAtModalWindow();
        return nullptr;
    }
    if (!services_.hasAccess()) {
        services_.requestAccess();
        services_.showPermissionGuidance();
        return nullptr;
    }
    return services_.screenUnderMouse();
}

void CaptureController::pointAtModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    modal->raise();
    modal->activateWindow();
    services_.showToast(tr("请先关闭这个窗口，再截图"), QRectF(modal->frameGeometry()));
}

void CaptureController::startSelectionCapture() {
    qCInfo(lcCapture) << "asked for area or window capture";
    startImmediateCapture(&CaptureController::runSelectionCapture);
}

void CaptureController::captureFullScreen() {
    qCInfo(lcCapture) << "asked for full-screen capture";
    startImmediateCapture(&CaptureController::runFullScreenCapture);
}

void CaptureController::startImmediateCapture(void (CaptureController::*flow)(QScreen*)) {
    QScreen* screen = passGuard();
    if (!screen)
        return;
    // The entry returns at once; the flow runs at the next turn of the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, flow, screen = QPointer<QScreen>(screen)] {
            if (screen)
                (this->*flow)(screen);
        },
        Qt::QueuedConnection);
}

void CaptureController::captureDelayedWindow() {
    qCInfo(lcCapture) << "asked for delayed window capture";
    QScreen* screen = passGuard();
    if (!screen)
        return;
    startCountdown(screen, [self = QPointer(this)] {
        if (!self)
            return;
        // Read now, while the window the user waited on still has the focus: nothing of ours
        // is shown or activated before the capture.
        const std::optional<quint32> active = self->services_.activeWindow();
        QTimer::singleShot(self->services_.afterCountdown, self,
                           [self, active] { self->runDelayedWindowCapture(active); });
    });
}

void CaptureController::captureDelayedFullScreen() {
    qCInfo(lcCapture) << "asked for delayed full-screen capture";
    QScreen* startScreen = passGuard();
    if (!startScreen)
        return;
    startCountdown(startScreen, [self = QPointer(this), startScreen = QPointer(startScreen)] {
        if (!self)
            return;
        QTimer::singleShot(self->services_.afterCountdown, self, [self, startScreen] {
            // The pointer may have moved to another screen meanwhile.
            QScreen* screen = self->services_.screenUnderMouse();
            if (!screen)
                screen = startScreen;
            if (screen)
                self->runFullScreenCapture(screen);
        });
    });
}

void CaptureController::startCountdown(QScreen* screen, std::function<void()> completion) {
    countdown_ = services_.makeCountdown();
    const int seconds = std::max(1, services_.settings().delaySeconds());
    countdown_->start(
        seconds, screen, tr("秒后截图 · 点击取消"),
        [self = QPointer(this)] {
            if (self)
                self->clearCountdown();
        },
        [self = QPointer(this), completion = std::move(completion)] {
            if (!self)
                return;
            self->clearCountdown();
            completion();
        });
}

void CaptureController::clearCountdown() {
    if (!countdown_)
        return;
    // Called from inside the countdown's own finish or cancel: it goes at the next turn.
    const std::shared_ptr<Countdown> finished = std::move(countdown_);
    QMetaObject::invokeMethod(
        this, [finished] {}, Qt::QueuedConnection);
}

void CaptureController::beginCapture() {
    captureInFlight_ = true;
    captureToken_ = QUuid::createUuid();
    watchdog_.reset(new QTimer);
    watchdog_->setSingleShot(true);
    connect(watchdog_.get(), &QTimer::timeout, this,
            [this, token = captureToken_] { captureTimedOut(token); });
    watchdog_->start(services_.watchdog);
}

void CaptureController::endCapture() {
    // Stopped now: its deletion waits for the event loop, which a modal dialog may hold for
    // longer than the time-out.
    if (watchdog_)
        watchdog_->stop();
    watchdog_.reset();
    captureInFlight_ = false;
}

void CaptureController::captureTimedOut(const QUuid& token) {
    if (!isCurrent(token))
        return;
    captureToken_ = QUuid::createUuid();
    captureInFlight_ = false;
    watchdog_.reset();
    qCWarning(lcCapture) << "the screenshot took too long; its result will be ignored";
    showCaptureError(CaptureError::timeout());
}

void CaptureController::showCaptureError(const CaptureError& error) {
    ++alertsShown_;
    const auto answered = qScopeGuard([this] { --alertsShown_; });
    services_.showAlert(overlayWindow(), tr("截图失败"), error.errorDescription());
}

void CaptureController::runSelectionCapture(QScreen* screen) {
    if (captureInFlight_)
        return;
    beginCapture();
    const QUuid token = captureToken_;
    QFuture<CaptureResult<QImage>> shot = services_.captureScreen(*screen);
    // The screenshot is on its way on a worker: the overlay's window is made ready meanwhile
    // (a new one's native window and buffer took 5-7 ms at 4K after it).
    if (services_.prepareOverlay)
        services_.prepareOverlay(*screen);
    whenFinished(
        std::move(shot), this,
        whenShotArrives(token, [this, screen = QPointer<QScreen>(screen)](const QImage& image) {
            if (!screen) {
                showCaptureError(CaptureError::displayNotFound());
                return;
            }
            showSelectionOverlay(image, *screen);
        }));
}

void CaptureController::runFullScreenCapture(QScreen* screen) {
    if (captureInFlight_)
        return;
    beginCapture();
    const QUuid token = captureToken_;
    whenFinished(services_.captureScreen(*screen), this, openInEditorIfCurrent(token));
}

void CaptureController::runDelayedWindowCapture(std::optional<quint32> activeWindow) {
    if (captureInFlight_)
        return;
    beginCapture();
    const QUuid token = captureToken_;
    whenFinished(services_.frontmostWindow(activeWindow), this,
                 [this, token](const CaptureResult<WindowInfo>& window) {
                     if (!isCurrent(token))
                         return;
                     if (!window.hasValue()) {
                         endCapture();
                         showCaptureError(window.error());
                         return;
                     }
                     captureFrontmostWindow(window.value(), token);
                 });
}

void CaptureController::captureFrontmostWindow(const WindowInfo& window, const QUuid& token) {
    whenFinished(services_.captureWindow(window), this, openInEditorIfCurrent(token));
}

std::function<void(const CaptureResult<QImage>&)>
CaptureController::whenShotArrives(const QUuid& token, std::function<void(const QImage&)> use) {
    return [this, token, use = std::move(use)](const CaptureResult<QImage>& shot) {
        if (!isCurrent(token))
            return;
        endCapture();
        if (!shot.hasValue()) {
            showCaptureError(shot.error());
            return;
        }
        use(shot.value());
    };
}

std::function<void(const CaptureResult<QImage>&)>
CaptureController::openInEditorIfCurrent(const QUuid& token) {
    return whenShotArrives(
        token, [this](const QImage& image) { services_.openEditor(image, false, false); });
}

void CaptureController::showSelectionOverlay(const QImage& image, QScreen& screen) {
    if (selectionOverlay_ || inlineEditor_)
        return;
    selectionOverlay_.reset(services_.makeOverlay().release());
    SelectionOverlayController* overlay = selectionOverlay_.get();
    // A monitor unplugged, undocked or powered off under the overlay: the frozen picture of a
    // screen that no longer exists is of no use, and the overlay must not keep the keyboard.
    connect(qGuiApp, &QGuiApplication::screenRemoved, overlay,
            [this, overlay, removedScreen = &screen](QScreen* removed) {
                if (removed == removedScreen && selectionOverlay_.get() == overlay)
                    abandonCaptureOfLostScreen();
            });
    overlay->show(screen, image,
                  [self = QPointer(this), overlay = QPointer(overlay), image,
                   screen = QPointer<QScreen>(&screen)](const SelectionAction& action) {
                      if (!self || !overlay)
                          return;
                      if (screen)
                          self->handleSelectionAction(action, image, *screen, *overlay);
                      else if (self->selectionOverlay_.get() == overlay)
                          self->abandonCaptureOfLostScreen();
                  });
}

void CaptureController::abandonCaptureOfLostScreen() {
    qCWarning(lcCapture) << "the screen under the overlay went away; the capture is abandoned";
    // Drawings are the user's work: they outlive the screen they were made on.
    if (inlineEditor_)
        inlineEditor_->keepDrawingsOfLostScreen();
    inlineEditor_.reset();
    closeOverlay();
}

QWidget* CaptureController::overlayWindow() const {
    if (!selectionOverlay_)
        return nullptr;
    return selectionOverlay_->window();
}

void CaptureController::closeOverlay() {
    if (!selectionOverlay_)
        return;
    selectionOverlay_->dismiss();
    selectionOverlay_.reset();
}
