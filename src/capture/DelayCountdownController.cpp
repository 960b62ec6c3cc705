/*
 * Runs one countdown at a time, with panel_ as its state: set while the badge is up, null
 * otherwise. start() builds the badge and the timer drives tick() until finish() runs the
 * completion, while cancel() runs the cancel handler instead. Both go through hidePanel() first
 * and empty the stored functions before calling one, so at most one of the two runs, and only
 * once.
 */
#include "capture/DelayCountdownController.h"

#include "app/hud/RoundedWindowMask.h"
#include "capture/CountdownView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr QSize badgeSize(200, 110);
}

QRect countdownBadgeGeometry(const QRect& screenGeometry) {
    // QRect::center() rounds down to the last pixel of the left half, hence the + 1: a screen 1920
    // wide at 0 gives 959, then 960, and the badge starts at 860.
    return {screenGeometry.center().x() + 1 - badgeSize.width() / 2, screenGeometry.top() + 48,
            badgeSize.width(), badgeSize.height()};
}

DelayCountdownController::DelayCountdownController(std::chrono::milliseconds tick, QObject* parent)
    : QObject(parent) {
    timer_.setInterval(tick);
    connect(&timer_, &QTimer::timeout, this, &DelayCountdownController::tick);
}

DelayCountdownController::~DelayCountdownController() {
    // Neither handler runs when the controller is destroyed with a countdown still going.
    hidePanel();
}

void DelayCountdownController::start(int seconds, QScreen* screen, const QString& hint,
                                     std::function<void()> onCancel,
                                     std::function<void()> completion) {
    // Has to come before the new functions are stored, because cancel() empties both.
    cancel();
    if (seconds <= 0) {
        if (completion)
            completion();
        return;
    }
    completion_ = std::move(completion);
    cancelHandler_ = std::move(onCancel);
    remaining_ = seconds;

    // Bypassing the window manager keeps the badge on every desktop and out of the focus
    // chain; it never takes the keyboard from the window being captured.
    panel_ = std::make_unique<QWidget>(
        nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                     Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    panel_->setAttribute(Qt::WA_ShowWithoutActivating);
    panel_->setAttribute(Qt::WA_TranslucentBackground);
    panel_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(panel_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new CountdownView(panel_.get());
    view_->setRemaining(seconds);
    view_->setHint(hint.isEmpty() ? CountdownView::defaultHint() : hint);
    // The panel is deleted later than it is hidden, so the view can briefly outlive this
    // controller; the QPointer covers a click in that gap.
    view_->onCancel = [self = QPointer(this)] {
        if (self)
            self->cancel();
    };
    layout->addWidget(view_);
    new RoundedWindowMask(*panel_, CountdownView::cornerRadius, CountdownView::inset);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    panel_->setGeometry(countdownBadgeGeometry(screen ? screen->geometry() : QRect()));
    panel_->show();
    timer_.start();
}

void DelayCountdownController::tick() {
    if (!panel_)
        return;
    // Started with 3, the badge shows 2 and 1 after the first two ticks, and the third finishes
    // without ever showing 0.
    --remaining_;
    if (remaining_ <= 0) {
        finish();
        return;
    }
    view_->setRemaining(remaining_);
}

void DelayCountdownController::hidePanel() {
    timer_.stop();
    // The view is a child of the panel and is deleted with it, so the pointer is only cleared.
    view_ = nullptr;
    if (panel_) {
        panel_->hide();
        // A click on the badge ends here while the view still handles its event.
        panel_.release()->deleteLater();
    }
}

void DelayCountdownController::finish() {
    hidePanel();
    cancelHandler_ = nullptr;
    // Taken out of the member before the call, so a completion that starts another countdown does
    // not have its new functions wiped or replace the one being run.
    auto completion = std::exchange(completion_, nullptr);
    if (completion)
        completion();
}

void DelayCountdownController::cancel() {
    hidePanel();
    completion_ = nullptr;
    // As in finish(), the handler leaves the member first: a cancel() from inside it finds nothing
    // left to run.
    auto handler = std::exchange(cancelHandler_, nullptr);
    if (handler)
        handler();
}
