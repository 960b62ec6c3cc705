// One capture's overlay: the frozen screenshot of a screen in a frameless full-screen window
// with the selection view, the windows the user can pick, Escape and Return, and every choice
// passed on to the receiver as a SelectionAction. The overlay takes the keyboard while it is
// up and gives it back when it is dismissed or destroyed, or when the receiver throws.
//
// Once the user picks an editing tool the capture turns the overlay dormant: it stays on
// screen as the in-place editor's backdrop and passes nothing on; keys then belong to the
// editor. A dismissed overlay is not shown again.
#pragma once

#include "capture/OverlayWindow.h"
#include "capture/SelectionAction.h"
#include "capture/SelectionView.h"
#include "platform/ScreenSource.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class KeyboardGrab;
class OverlayFocusKeeper;
class OverlayWindowKeeper;
class QScreen;
class QWindow;
class ScreenCaptureService;

class SelectionOverlayController : public QObject {
    Q_OBJECT

public:
    using ActionHandler = std::function<void(const SelectionAction&)>;
    // The on-screen windows, front-most first; asked once per overlay.
    using WindowList = std::function<QFuture<QList<WindowInfo>>()>;

    // The service is kept by reference: its owner (the capture controller) outlives overlays.
    // With a keeper the window comes from it and goes back to it; without, each overlay has
    // a window of its own.
    explicit SelectionOverlayController(const ScreenCaptureService& service,
                                        std::shared_ptr<OverlayWindowKeeper> windows = nullptr,
                                        QObject* parent = nullptr);
    explicit SelectionOverlayController(WindowList windowList,
                                        std::shared_ptr<OverlayWindowKeeper> windows = nullptr,
                                        QObject* parent = nullptr);
    // Dismisses the overlay when it is still up.
    ~SelectionOverlayController() override;

    // Covers the screen with its full-resolution screenshot and reports to onAction. The
    // receiver may dismiss the overlay; it should destroy the controller only later
    // (deleteLater), as the report is still on the controller's stack.
    void show(QScreen& screen, QImage image, ActionHandler onAction);
    void makeDormant();
    void dismiss();
    // Around a save panel: the window leaves the screen and gives the keyboard back, then
    // comes back as it was, with the keyboard and the view focused.
    void orderOut();
    void restore();

    [[nodiscard]] OverlayWindow* window() const { return window_; }
    [[nodiscard]] SelectionView* view() const { return view_; }
    [[nodiscard]] bool isDormant() const { return isDormant_; }
    [[nodiscard]] bool holdsKeyboard() const;

protected:
    // The key monitor: Escape and Return on the overlay's window, before any child sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forward(const SelectionAction& action);
    // The overlay goes over everything without the window manager; a window of ours that
    // comes up while it is there (a colour dialog, a menu, a message) is put over it.
    void keepAboveOverlay(QObject* watched, QEvent* event);
    [[nodiscard]] bool isOwnKeyEvent(QObject* watched) const;
    // The keys come back to the overlay, focused as it was, after a window over it closed.
    void takeKeyboardBack();

    WindowList windowList_;
    std::shared_ptr<OverlayWindowKeeper> windows_;
    QPointer<OverlayWindow> window_;
    QPointer<SelectionView> view_;
    ActionHandler onAction_;
    bool isDormant_ = false;
    bool monitorInstalled_ = false;
    std::unique_ptr<KeyboardGrab> keyboardGrab_;
    std::unique_ptr<OverlayFocusKeeper> focusKeeper_;
    // Shown while the overlay is up, not yet on screen.
    QList<QPointer<QWindow>> arrivals_;
};
