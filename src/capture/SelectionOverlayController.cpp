/*
 * Puts one overlay on a screen, filters the application's events while it is up and takes it all
 * down again. show() sets up the window, view, keyboard grab, focus keeper and event filter, and
 * dismiss() undoes them. Choices from the view and keys caught by eventFilter() both leave through
 * forward(), during which the receiver may dismiss the overlay. window_ and view_ are QPointers,
 * null after a dismissal or once the widget is destroyed, so code that can run later tests them
 * first.
 */
#include "capture/SelectionOverlayController.h"

#include "app/WhenFinished.h"
#include "capture/DisplayChoice.h"
#include "capture/KeyboardGrab.h"
#include "capture/OverlayFocusKeeper.h"
#include "capture/OverlayWindow.h"
#include "capture/OverlayWindowKeeper.h"
#include "capture/ScreenCaptureService.h"
#include "capture/SelectionView.h"
#include "capture/WindowCandidate.h"
#include "platform/WindowStacking.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <exception>

SelectionOverlayController::SelectionOverlayController(const ScreenCaptureService& service,
                                                       std::shared_ptr<OverlayWindowKeeper> windows,
                                                       QObject* parent)
    : SelectionOverlayController([&service] { return service.shareableWindows(); },
                                 std::move(windows), parent) {}

SelectionOverlayController::SelectionOverlayController(WindowList windowList,
                                                       std::shared_ptr<OverlayWindowKeeper> windows,
                                                       QObject* parent)
    : QObject(parent)
    , windowList_(std::move(windowList))
    , windows_(std::move(windows)) {}

SelectionOverlayController::~SelectionOverlayController() {
    dismiss();
}

bool SelectionOverlayController::holdsKeyboard() const {
    return keyboardGrab_ && keyboardGrab_->isHeld();
}

void SelectionOverlayController::show(QScreen& screen, QImage image, ActionHandler onAction) {
    onAction_ = std::move(onAction);

    OverlayWindow* window = windows_ ? windows_->take() : new OverlayWindow();
    // Logical points from the window's own corner: a screen of 3840 by 2160 pixels at ratio 2
    // gives 1920 by 1080.
    const QRectF bounds(QPointF(0, 0), QSizeF(screen.geometry().size()));
    auto* view = new SelectionView(std::move(image), bounds);
    view->onAction = [self = QPointer(this)](const SelectionAction& action) {
        if (self && !self->isDormant_ && self->onAction_)
            self->forward(action);
    };
    window->setBackdrop(view);
    window_ = window;
    view_ = view;

    window->cover(screen);
    view->setFocus(Qt::ActiveWindowFocusReason);
    // A widget has no windowHandle() before its native window exists, so the grab comes after
    // cover().
    keyboardGrab_ = std::make_unique<KeyboardGrab>(window->windowHandle());
    focusKeeper_ = std::make_unique<OverlayFocusKeeper>(*window, [this] { takeKeyboardBack(); });

    qApp->installEventFilter(this);
    monitorInstalled_ = true;

    // Plain values, as the list may arrive after the screen object has gone.
    const CoveredScreen covered{nativeGeometry(screen), screen.devicePixelRatio()};
    whenFinished(windowList_(), this, [this, covered](const QList<WindowInfo>& windows) {
        // Dismissed meanwhile: the list is of no use any more.
        if (view_)
            view_->setWindows(makeWindowCandidates(windows, covered));
    });
}

// Silences reports and keys only: the window, the grab and the filter stay, so new windows are
// still put over the overlay.
void SelectionOverlayController::makeDormant() {
    isDormant_ = true;
    if (view_)
        view_->setDormant(true);
}

void SelectionOverlayController::dismiss() {
    if (monitorInstalled_) {
        qApp->removeEventFilter(this);
        monitorInstalled_ = false;
    }
    // The keeper goes before the grab, since its callback takes the keyboard anew as long as
    // window_ is set.
    focusKeeper_.reset();
    keyboardGrab_.reset();
    arrivals_.clear();
    if (!window_)
        return;
    // The members are cleared before the window is given back or closed, so events this sets off
    // find no overlay to act on.
    OverlayWindow* window = window_;
    window_.clear();
    view_.clear();
    onAction_ = nullptr;
    if (windows_) {
        windows_->giveBack(window);
        return;
    }
    window->hide();
    window->close();
    // The dismissal may come from inside one of the window's own event handlers.
    window->deleteLater();
}

void SelectionOverlayController::orderOut() {
    keyboardGrab_.reset();
    if (window_)
        window_->hide();
}

void SelectionOverlayController::restore() {
    if (!window_ || !view_)
        return;
    window_->showFullScreen();
    window_->raise();
    window_->activateWindow();
    view_->setFocus(Qt::ActiveWindowFocusReason);
    // Counts on orderOut() having dropped the old grab: the assignment builds the new one before
    // it destroys the old.
    keyboardGrab_ = std::make_unique<KeyboardGrab>(window_->windowHandle());
}

void SelectionOverlayController::takeKeyboardBack() {
    if (!window_)
        return;
    window_->activateWindow();
    // A popup closing over the overlay ended its grab for it; the old grab goes before the
    // new one is taken, as releasing it after would release the new one too.
    keyboardGrab_.reset();
    keyboardGrab_ = std::make_unique<KeyboardGrab>(window_->windowHandle());
}

void SelectionOverlayController::forward(const SelectionAction& action) {
    // A receiver that throws must not leave the desktop without a keyboard.
    QPointer<SelectionOverlayController> self = this;
    // A count, as this may run while another exception unwinds: with 1 pending, a normal return
    // still finds 1 and keeps the grab, while a throw from the receiver makes it 2 and releases
    // it.
    const int pending = std::uncaught_exceptions();
    const auto releaseOnThrow = qScopeGuard([self, pending] {
        if (self && std::uncaught_exceptions() > pending)
            self->keyboardGrab_.reset();
    });
    // The receiver may dismiss the overlay, which clears onAction_ under its feet.
    const ActionHandler receiver = onAction_;
    receiver(action);
}

// A key press reaches the QWindow first and then the focused widget, so both count. A dialog is
// its own window() and keeps its keys.
bool SelectionOverlayController::isOwnKeyEvent(QObject* watched) const {
    if (!window_)
        return false;
    if (watched == window_->windowHandle())
        return true;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == window_;
}

void SelectionOverlayController::keepAboveOverlay(QObject* watched, QEvent* event) {
    if (!window_)
        return;
    if (event->type() == QEvent::Show) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && widget->isWindow() && widget != window_ && widget->windowHandle())
            arrivals_.append(widget->windowHandle());
        return;
    }
    auto* arrived = qobject_cast<QWindow*>(watched);
    // removeAll() comes last: a window not yet exposed stays in arrivals_ for its next expose
    // event, and one already handled is not restacked until it is shown again.
    if (!arrived || !arrived->isExposed() || !arrivals_.removeAll(arrived))
        return;
    stackBelow(window_->windowHandle(), arrived);
}

bool SelectionOverlayController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Expose) {
        keepAboveOverlay(watched, event);
        return false;
    }
    if (event->type() != QEvent::KeyPress || isDormant_ || !isOwnKeyEvent(watched))
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        if (onAction_)
            forward(SelectionAction::cancel());
        return true;
    }
    // Without a finalized selection Return goes on to the widgets, as does the keypad's Enter,
    // which is Key_Enter.
    if (key == Qt::Key_Return && view_ && view_->isFinalized() && view_->selection()) {
        if (onAction_)
            forward(SelectionAction::withRect(SelectionAction::Kind::check, *view_->selection()));
        return true;
    }
    return false;
}
