#include "app/hud/ToastPresenter.h"

#include "app/hud/ToastPanel.h"
#include "platform/Compositor.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>

#include <utility>

namespace {

constexpr std::chrono::milliseconds noFade{0};

bool isShown(const QPointer<ToastPanel>& panel) {
    return panel && panel->isVisible();
}

// A panel replaced or taken away by its owner: its going is no message's end of its own.
void discard(QPointer<ToastPanel>& panel) {
    if (!panel)
        return;
    QObject::disconnect(panel, &ToastPanel::hidden, nullptr, nullptr);
    panel->dismiss();
    panel->deleteLater();
    panel = nullptr;
}

} // namespace

ToastPresenter::ToastPresenter(ToastTiming timing, bool fades, std::function<void()> allGone)
    : timing_(timing)
    , fades_(fades)
    , allGone_(std::move(allGone)) {
    pendingHide_.setSingleShot(true);
    connect(&pendingHide_, &QTimer::timeout, this, &ToastPresenter::hideCurrentToast);
}

ToastPresenter::~ToastPresenter() {
    delete currentToast_.data();
    delete progressPanel_.data();
}

ToastPresenter& ToastPresenter::shared() {
    static QPointer<ToastPresenter> presenter;
    if (!presenter) {
        std::unique_ptr<CompositorWatcher> compositor = createCompositorWatcher();
        // A message is most often a job's last trace (a copy's, a saved recording's), and the
        // first to draw Chinese text after the job gave its memory back: the font's pages are
        // let go again once it has gone.
        presenter = new ToastPresenter(ToastTiming{}, compositor->isRunning(),
                                       [] { releaseFreeMemoryLater(); });
        QObject::connect(compositor.get(), &CompositorWatcher::changed, presenter.data(),
                         &ToastPresenter::setFades);
        compositor.release()->setParent(presenter.data());
        // Widgets cannot outlive the application's teardown, so the panels go when the event
        // loop ends; without a loop they stay until the process does, never deleted late.
        QCoreApplication* application = QCoreApplication::instance();
        QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                         [] { delete presenter.data(); });
    }
    return *presenter;
}

ToastPanel* ToastPresenter::currentToast() const {
    return currentToast_;
}

ToastPanel* ToastPresenter::progressPanel() const {
    return progressPanel_;
}

void ToastPresenter::showToast(const QString& message, const std::optional<QRectF>& anchor,
                               std::optional<std::chrono::milliseconds> hideAfter) {
    if (currentLasting_ && pendingHide_.isActive())
        replacedLasting_ = currentLasting_;
    currentLasting_.reset();
    pendingHide_.stop();
    discard(currentToast_);
    currentToast_ = newPanel(message, false, anchor);
    currentToast_->fadeIn(fades_ ? timing_.fadeIn : noFade);
    pendingHide_.start(hideAfter.value_or(timing_.hideAfter));
}

void ToastPresenter::showLastingToast(const QString& message, const std::optional<QRectF>& anchor) {
    // A confirmation on screen ("copied") keeps its time: the problem found on the way (the
    // history cannot keep the copy) follows it instead of wiping it out after a blink.
    if (!currentLasting_ && pendingHide_.isActive()) {
        replacedLasting_ = Lasting{message, anchor};
        return;
    }
    showToast(message, anchor);
    currentLasting_ = Lasting{message, anchor};
}

QUuid ToastPresenter::showProgressToast(const QString& message,
                                        const std::optional<QRectF>& anchor) {
    if (progressPanel_) {
        progressToken_.reset();
        discard(progressPanel_);
    }
    progressPanel_ = newPanel(message, true, anchor);
    progressPanel_->fadeIn(fades_ ? timing_.fadeIn : noFade);
    progressToken_ = QUuid::createUuid();
    return *progressToken_;
}

void ToastPresenter::hideProgressToast(const std::optional<QUuid>& token) {
    if (token && progressToken_ != token)
        return;
    if (!progressPanel_)
        return;
    progressToken_.reset();
    discard(progressPanel_);
    noticeIfAllGone();
}

void ToastPresenter::setFades(bool fades) {
    if (fades == fades_)
        return;
    fades_ = fades;
    // A translucent window cannot become opaque or the other way round: each needs its own
    // kind of X window.
    if (pendingHide_.isActive())
        redraw(currentToast_);
    else if (currentToast_)
        currentToast_->dismiss(); // its time is up; it was fading out
    redraw(progressPanel_);
}

void ToastPresenter::redraw(QPointer<ToastPanel>& panel) {
    if (!panel || !panel->isVisible())
        return;
    auto* replacement = newPanel(panel->message(), panel->hasSpinner(), std::nullopt);
    replacement->moveBodyTo(panel->bodyGeometry().topLeft());
    discard(panel);
    panel = replacement;
    panel->fadeIn(noFade);
}

void ToastPresenter::hideCurrentToast() {
    currentLasting_.reset();
    if (replacedLasting_) {
        const Lasting again = *std::exchange(replacedLasting_, std::nullopt);
        showLastingToast(again.message, again.anchor);
        return;
    }
    if (currentToast_)
        currentToast_->fadeOut(fades_ ? timing_.fadeOut : noFade);
}

ToastPanel* ToastPresenter::newPanel(const QString& message, bool withSpinner,
                                     const std::optional<QRectF>& anchor) {
    auto* panel = new ToastPanel(message, withSpinner, anchor, fades_);
    // Queued: the hiding has ended, and a message shown again in the same turn counts.
    connect(panel, &ToastPanel::hidden, this, &ToastPresenter::noticeIfAllGone,
            Qt::QueuedConnection);
    return panel;
}

void ToastPresenter::noticeIfAllGone() {
    if (allGone_ && !isShown(currentToast_) && !isShown(progressPanel_))
        allGone_();
}
