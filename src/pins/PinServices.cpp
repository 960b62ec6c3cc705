/*
 * Builds the set of functions that pins use to reach the store, settings, dialogs, clipboard and
 * sound. Each entry looks its target up when it is called, so building the defaults creates
 * neither the store nor the settings object.
 */
#include "pins/PinServices.h"
#include <QCoreApplication>

#include "app/AppSettings.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "output/ImagePasteboard.h"
#include "output/SaveDialog.h"
#include "pins/PinLibraryController.h"
#include "pins/PinLibraryStore.h"
#include "pins/PinsLog.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStyleHints>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PinWindowController)
};

std::optional<QString> askWithDialog(SaveFormat format, const QString& proposedPath) {
    return askImageSavePath(Texts::tr("保存…"), format, proposedPath);
}

} // namespace

PinServices PinServices::defaults() {
    PinServices services;
    services.store = []() -> PinLibraryStore& { return PinLibraryStore::shared(); };
    services.settings = []() -> AppSettings& { return AppSettings::shared(); };
    // Placeholder that logs and returns, so a single click on a pin does nothing visible until a
    // real editor function is assigned to this field.
    services.openInEditor = [](const QUuid&, const QImage&) {
        qCInfo(lcPins) << "no editor window to open the pin in";
    };
    services.openLibrary = [] { PinLibraryController::shared().showLibrary(); };
    services.showErrorAlert = [](const PinStoreError& error) {
        runWarningAlert(Texts::tr("Pin 操作失败"), error.localizedDescription());
    };
    services.askSavePath = &askWithDialog;
    services.showSaveFailure = [](const QString& reason) {
        runWarningAlert(Texts::tr("保存失败"), reason);
    };
    services.copyImage = [](const QImage& image) { return copyImageToPasteboard(image); };
    // The leading :: is needed: inside this member function the bare name would find the field
    // showToast rather than the free function.
    services.showToast = [](const QString& message, const QRect& anchor) {
        ::showToast(message, QRectF(anchor));
    };
    services.playSaveSound = [] { QApplication::beep(); };
    services.doubleClickInterval = [] {
        return QGuiApplication::styleHints()->mouseDoubleClickInterval();
    };
    return services;
}
