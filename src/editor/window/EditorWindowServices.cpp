/*
 * Fills the table of callbacks through which the editor window reaches the rest of the program.
 * Clipboard, save dialog, alert, toasts and sound forward to the real functions, while the pin,
 * privacy and recognition entries are placeholders that log, report failure or do nothing. A
 * caller can replace single entries in the struct it gets back.
 */
#include "editor/window/EditorWindowServices.h"

#include "app/AppSettings.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "editor/EditorLog.h"
#include "output/ImagePasteboard.h"
#include "output/SaveDialog.h"
#include "platform/CaptureSound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorWindowController)
};

// Adapts askImageSavePathOver to the askSavePath signature by supplying the dialog's title.
void askWithDialog(QWidget* parent, SaveFormat format, const QString& proposedPath,
                   std::function<void(std::optional<QString>)> chosen) {
    askImageSavePathOver(parent, Texts::tr("保存…"), format, proposedPath, std::move(chosen));
}

} // namespace

EditorWindowServices EditorWindowServices::defaults() {
    EditorWindowServices services;
    services.settings = []() -> AppSettings& { return AppSettings::shared(); };
    services.copyImage = &copyImageWhenMade;
    services.pinImage = [](const QImage&) {
        qCInfo(lcEditor) << "no pin library to pin the edited image to";
        return false;
    };
    // A returned text means failure, so the caller never takes the edit for stored.
    services.replacePinImage = [](const QUuid&, const QImage&) -> std::optional<QString> {
        return Texts::tr("没有可更新的贴图。");
    };
    services.startPrivacyReview = [](EditorCanvasView&, const std::optional<QRectF>&) {
        qCInfo(lcEditor) << "privacy review not available in this build";
    };
    services.startOCR = [](EditorWindowController&, bool) {
        qCInfo(lcEditor) << "text recognition in the editor not available in this build";
    };
    services.cancelOCR = [](EditorWindowController&) {};
    services.askSavePath = &askWithDialog;
    services.showAlert = [](QWidget* parent, const QString& message, const QString& details) {
        showWarningAlert(message, details, parent);
    };
    // The leading :: is needed: inside this member function the plain name would find the struct's
    // own showToast field.
    services.showToast = [](const QString& message, const std::optional<QRectF>& anchor) {
        ::showToast(message, anchor);
    };
    services.showProgress = [](const QString& message, const std::optional<QRectF>& anchor) {
        return ::showProgressToast(message, anchor);
    };
    services.hideProgress = [](const QUuid& token) { ::hideProgressToast(token); };
    services.playSound = [] {
        // Made at the first play and then kept, one object shared by all copies of the services.
        static const std::unique_ptr<CaptureSound> sound = makeCaptureSound();
        sound->play();
    };
    return services;
}
