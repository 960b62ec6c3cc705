// The single owner of every screenshot flow: it decides whether a request may start and which
// screen it concerns, runs the selection, full-screen and delayed flows, and acts on what the
// user chose in the overlay. Interface thread only.
//
// Every asynchronous capture carries a token and an 8-second watchdog: a result whose token is
// no longer current (the watchdog fired, perhaps a newer capture began) has no effect at all.
#pragma once

#include "app/CaptureEntries.h"
#include "capture/CaptureServices.h"
#include "capture/SelectionAction.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>

class SelectionOverlayController;

class CaptureController final : public QObject, public CaptureEntries {
    Q_OBJECT
public:
    explicit CaptureController(CaptureServices services, QObject* parent = nullptr);
    ~CaptureController() override;

    // Soon after start, so the first hot key is as quick as the later ones.
    void warmUp();

    [[nodiscard]] Readiness readiness() const override;
    void startSelectionCapture() override;
    void captureFullScreen() override;
    void captureDelayedWindow() override;
    void captureDelayedFullScreen() override;

    // Inspection for tests and the shell.
    [[nodiscard]] bool isCaptureInFlight() const { return captureInFlight_; }
    // A screenshot is being taken or its overlay or in-place editor is up.
    [[nodiscard]] bool isCaptureShown() const {
        return captureInFlight_ || selectionOverlay_ || inlineEditor_;
    }
    [[nodiscard]] SelectionOverlayController* selectionOverlay() const {
        return selectionOverlay_.get();
    }
    [[nodiscard]] Countdown* countdown() const { return countdown_.get(); }
    [[nodiscard]] QObject* inlineEditor() const { return inlineEditor_.get(); }

    // The overlay's report, with what the overlay was shown for.
    void handleSelectionAction(const SelectionAction& action, const QImage& fullScreen,
                               QScreen& screen, SelectionOverlayController& overlay);

private:
    struct LaterDelete {
        void operator()(QObject* object) const;
    };
    template <typename T> using Owned = std::unique_ptr<T, LaterDelete>;

    // The common guard; the screen the request concerns, or none when it ends here.
    [[nodiscard]] QScreen* passGuard();
    // Raises the modal window that keeps a capture from starting and says why.
    void pointAtModalWindow();
    void startImmediateCapture(void (CaptureController::*flow)(QScreen*));
    void beginCapture();
    void endCapture();
    void captureTimedOut(const QUuid& token);
    void showCaptureError(const CaptureError& error);
    [[nodiscard]] bool isCurrent(const QUuid& token) const { return token == captureToken_; }

    void runSelectionCapture(QScreen* screen);
    void runFullScreenCapture(QScreen* screen);
    void runDelayedWindowCapture(std::optional<quint32> activeWindow);
    void captureFrontmostWindow(const WindowInfo& window, const QUuid& token);
    // The screenshot of the capture with this token ends it: a failure is shown, a picture goes
    // to `use`; the screenshot of a capture given up since is dropped.
    [[nodiscard]] std::function<void(const CaptureResult<QImage>&)>
    whenShotArrives(const QUuid& token, std::function<void(const QImage&)> use);
    // A full-screen or window screenshot of the capture with this token goes to the editor.
    [[nodiscard]] std::function<void(const CaptureResult<QImage>&)>
    openInEditorIfCurrent(const QUuid& token);
    void showSelectionOverlay(const QImage& image, QScreen& screen);
    void startCountdown(QScreen* screen, std::function<void()> completion);
    void clearCountdown();

    // The selection actions.
    void confirmSelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect);
    void copySelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect);
    void saveSelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect,
                       std::optional<bool> alsoCopy);
    void recognizeSelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect,
                            bool translate);
    void pinSelection(const QImage& fullScreen, QScreen& screen, const QRectF& rect);
    void performDoubleClickAction(const QImage& fullScreen, QScreen& screen, const QRectF& rect);
    void editInPlace(const SelectionAction& action, const QImage& fullScreen, QScreen& screen,
                     SelectionOverlayController& overlay);
    void inlineEditorClosed();
    // Its screen is gone: the overlay and an in-place editor over it close, whatever was asked.
    void abandonCaptureOfLostScreen();
    [[nodiscard]] std::optional<QImage> cropSelection(const QImage& fullScreen, QScreen& screen,
                                                      const QRectF& rect) const;
    // Copies without a message; the clipboard is taken at once, the PNG bytes come once made.
    QFuture<std::optional<QByteArray>> copyQuietly(const QImage& image);
    void playCaptureSoundIfWanted();
    void closeOverlay();
    [[nodiscard]] QWidget* overlayWindow() const;

    CaptureServices services_;
    Owned<SelectionOverlayController> selectionOverlay_;
    std::unique_ptr<Countdown> countdown_;
    Owned<InlineEditing> inlineEditor_;
    bool captureInFlight_ = false;
    // The capture's error alerts on screen: modal, so an overlay under them would take no input.
    int alertsShown_ = 0;
    QUuid captureToken_ = QUuid::createUuid();
    Owned<QTimer> watchdog_;
};
