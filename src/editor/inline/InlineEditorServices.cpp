/*
 * Builds the set of functions through which the in-place editor reaches the rest of the program.
 * Some forward to the editor window, the dialogs, the clipboard or the HUD, while the pin and
 * history entries only stand in until a caller replaces them. The struct is returned by value, so
 * changing one field affects that caller's set alone.
 */
#include "editor/inline/InlineEditorServices.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "app/AppSettings.h"
#include "app/HotKeyStore.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "editor/EditorLog.h"
#include "editor/window/EditorWindowController.h"
#include "output/ImagePasteboard.h"
#include "output/SaveDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InlineCaptureEditorController)
};

// Supplies the dialog's title, which the askSavePath signature has no place for.
std::optional<QString> askWithDialog(SaveFormat format, const QString& proposedPath) {
    return askImageSavePath(Texts::tr("保存…"), format, proposedPath);
}

void saveFailureAlert(const QString& reason) {
    runWarningAlert(Texts::tr("保存失败"), reason);
}

} // namespace

InlineEditorServices InlineEditorServices::defaults() {
    InlineEditorServices services;
    services.pinImage = [](const QImage&, double) {
        qCWarning(lcEditor) << "no pin library to pin the capture in";
        // False counts as a refusal, so pinImage() in the controller keeps the editor open.
        return false;
    };
    services.openInEditorWindow = [](const QImage& image, bool translate) {
        EditorWindowController::show(image, std::nullopt, true, translate);
    };
    services.keepDrawingsInEditorWindow = [](const QImage& picture,
                                             const QList<Annotation>& marks) {
        EditorWindowController* editor = EditorWindowController::show(picture);
        // As they were, not as a new step the user could undo.
        editor->document().setAnnotations(marks);
        editor->canvas().update();
    };
    services.addToHistory = [](const QByteArray&, const QImage&) {
        qCInfo(lcEditor) << "no capture history to add the capture to";
        // A null id tells the caller that nothing was stored.
        return QUuid();
    };
    services.removeFromHistory = [](const QUuid&) {};
    // The same review the editor window starts, as the program wires it at start.
    services.startPrivacyCheck = [](EditorCanvasView& canvas, const std::optional<QRectF>& anchor) {
        // Looked up at each call, not when the defaults are built, so a review wired in later is
        // still found.
        if (const auto& review = EditorWindowController::services().startPrivacyReview)
            review(canvas, anchor);
        else
            qCWarning(lcEditor) << "no privacy check to start";
    };
    services.playCaptureSound = [] { QApplication::beep(); };
    services.askSavePath = &askWithDialog;
    services.showSaveFailure = &saveFailureAlert;
    services.copyImage = &copyImageWhenMade;
    // The leading :: is needed: inside this member function the plain name would find the struct's
    // field instead of the free function.
    services.showToast = [](const QString& message, const std::optional<QRectF>& anchor) {
        ::showToast(message, anchor);
    };
    services.showProgress = [](const QString& message, const std::optional<QRectF>& anchor) {
        return ::showProgressToast(message, anchor);
    };
    services.hideProgress = [](const QUuid& token) { ::hideProgressToast(token); };
    services.now = &QDateTime::currentDateTime;
    // Both pointers refer to shared objects that this struct does not own.
    services.settings = &AppSettings::shared();
    services.hotKeys = &HotKeyStore::shared();
    return services;
}
