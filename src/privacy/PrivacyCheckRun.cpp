#include "privacy/PrivacyCheckRun.h"

#include "annotation/EditorCanvasView.h"
#include "app/hud/Toast.h"
#include "platform/KeyboardFocus.h"
#include "privacy/PrivacyReviewController.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {

constexpr const char* kObjectName = "privacyCheckRun";

// How long after the panel closes a window manager may still move the focus away.
constexpr std::chrono::seconds kFocusSettles{2};

void activate(EditorCanvasView& canvas) {
    QWidget* window = canvas.window();
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    if (window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        takeKeyboardFocus(window->windowHandle());
    canvas.setFocus(Qt::OtherFocusReason);
}

// The window manager hands the focus on when the panel goes, but never to the in-place editor,
// a window it does not manage: it takes the focus away from the editor instead, after the
// editor took it back. Taken back whenever that happens soon after.
void returnKeyboardTo(EditorCanvasView& canvas) {
    activate(canvas);
    auto* watch = new QObject(&canvas);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [&canvas](QWindow* focus) {
        if (!focus)
            activate(canvas);
    });
    QTimer::singleShot(kFocusSettles, watch, [watch] { watch->deleteLater(); });
}

} // namespace

PrivacyCheckRun* PrivacyCheckRun::of(const EditorCanvasView& canvas) {
    return canvas.findChild<PrivacyCheckRun*>(QLatin1String(kObjectName),
                                              Qt::FindDirectChildrenOnly);
}

PrivacyCheckRun::PrivacyCheckRun(EditorCanvasView& canvas)
    : QObject(&canvas)
    , canvas_(&canvas) {
    setObjectName(QLatin1String(kObjectName));
    // A widget tells it goes before its children do: from then on it is no editor to return to.
    connect(&canvas, &QObject::destroyed, this, [this] { canvas_ = nullptr; });
}

PrivacyCheckRun::~PrivacyCheckRun() {
    hideProgress();
}

void PrivacyCheckRun::hideProgress() {
    if (!token_.isNull())
        hideProgressToast(token_);
    token_ = {};
}

void PrivacyCheckRun::end() {
    if (!parent())
        return;
    // Gone from the canvas at once, so a press of the button right after starts a new check.
    setParent(nullptr);
    deleteLater();
}

void PrivacyCheckRun::showProgress(const std::optional<QRectF>& anchor) {
    hideProgress();
    token_ = showProgressToast(
        QCoreApplication::translate("PrivacyReviewController", "隐私检查中…"), anchor);
}

void PrivacyCheckRun::setPanel(PrivacyReviewController* panel) {
    hideProgress();
    panel_ = panel;
    // The check ends with its panel, and the keyboard goes back to the editor.
    const auto ended = [this] {
        if (canvas_ && parent())
            returnKeyboardTo(*canvas_);
        end();
    };
    connect(panel->window(), &QDialog::finished, this, ended);
    connect(panel, &QObject::destroyed, this, ended);
}

void PrivacyCheckRun::bringForward(const std::optional<QRectF>& anchor) {
    if (panel_) {
        if (QDialog* window = panel_->window()) {
            window->raise();
            window->activateWindow();
        }
        return;
    }
    showProgress(anchor);
}
