/*
 * Forwards each call to the one shared ToastPresenter, so that messages from all callers meet in
 * the same object. The token from showProgressToast is what a caller later gives to
 * hideProgressToast.
 */
#include "app/hud/Toast.h"

#include "app/hud/ToastPresenter.h"

void showToast(const QString& message, const std::optional<QRectF>& anchor,
               std::optional<std::chrono::milliseconds> hideAfter) {
    ToastPresenter::shared().showToast(message, anchor, hideAfter);
}

void showLastingToast(const QString& message, const std::optional<QRectF>& anchor) {
    ToastPresenter::shared().showLastingToast(message, anchor);
}

QUuid showProgressToast(const QString& message, const std::optional<QRectF>& anchor) {
    return ToastPresenter::shared().showProgressToast(message, anchor);
}

void hideProgressToast(const std::optional<QUuid>& token) {
    ToastPresenter::shared().hideProgressToast(token);
}
