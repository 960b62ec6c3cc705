/*
 * Connects the tray menu to the program's shared objects, dialogs and alerts.
 * menuBarSystemServices fills the table of references and callbacks, and makeSystemMenuBar builds
 * a controller on it and then puts it in the tray. The helpers above them adapt calls that need a
 * screen, a start folder or a fixed title. Apart from the folder remembered for the open dialog,
 * no state is kept here.
 */
#include "shell/MenuBarWiring.h"

#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "capture/CaptureHistoryStore.h"
#include "output/ImagePasteboard.h"
#include "pins/PinLibraryController.h"
#include "pins/PinWindowController.h"
#include "recording/RecordingController.h"
#include "shell/MenuBarTray.h"
#include "shell/ProgramEnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MenuBarController)
};

std::optional<QString> chooseImageWithDialog() {
    // The program's working folder means nothing to the user: the last folder an image was
    // opened from, else the pictures folder.
    static QString lastFolder;
    // Tested on every call, because the remembered folder may have been removed or unmounted
    // since. It is empty on the first call, which therefore starts from the pictures folder.
    if (lastFolder.isEmpty() || !QFileInfo(lastFolder).isDir())
        lastFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The dialog reads a folder that is not there as a file name to fill in ("Pictures").
    if (!QFileInfo(lastFolder).isDir())
        lastFolder = QDir::homePath();
    QFileDialog dialog(nullptr, Texts::tr("打开图片…"), lastFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog is a widget, so the stay-on-top flag set below acts on it; a platform dialog
    // need not honour that flag.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(Texts::tr("图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)"));
    // The program has no window of its own that it could sit in front of.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // exec() runs its own event loop until the dialog closes, so other events are still handled
    // meanwhile. Cancelling returns before a new folder is remembered.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Keeps the folder without the file name: /a/b.png leaves /a for the next call.
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void showOpenFailureAlert(const QString& reason) {
    runWarningAlert(Texts::tr("打开失败"), reason);
}

void showToastOnScreen(const QString& message, const std::optional<QRectF>& anchor) {
    if (anchor) {
        showToast(message, anchor);
        return;
    }
    // Without an anchor the toast gets the primary screen's area less panels and docks.
    // primaryScreen() can be null, and then the toast is called with no anchor at all.
    const QScreen* screen = QGuiApplication::primaryScreen();
    showToast(message, screen ? std::optional<QRectF>(screen->availableGeometry()) : std::nullopt);
}

void pinOnScreen(const QImage& image) {
    // The image gets the primary screen's pixel ratio, whichever screen it came from; 2.0 is used
    // when there is no screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Failures show their own alert.
    (void)PinWindowController::pinImage(image, screen ? screen->devicePixelRatio() : 2.0);
}

} // namespace

MenuBarServices menuBarSystemServices(std::function<SettingsEntries&()> settings,
                                      EditorEntries editor) {
    // Filled by position, so the order must match the fields of MenuBarServices. Several share a
    // type: swapping openClipboardImage and openPinLibrary would still compile and run the wrong
    // command. The first three shared objects are fetched right here, while history and recording
    // are fetched only when their callbacks are called.
    return {
        HotKeyStore::shared(),
        UserDefaults::shared(),
        NotificationCenter::shared(),
        []() -> CaptureHistoryStore& { return CaptureHistoryStore::shared(); },
        []() -> RecordingEntries& { return RecordingController::shared(); },
        std::move(settings),
        std::move(editor.openImage),
        std::move(editor.openClipboardImage),
        [] { PinLibraryController::shared().showLibrary(); },
        &pinOnScreen,
        [](const QImage& image) { return copyImageToPasteboard(image); },
        &showToastOnScreen,
        &chooseImageWithDialog,
        &showOpenFailureAlert,
        &endProgram,
    };
}

std::unique_ptr<MenuBarController> makeSystemMenuBar(CaptureEntries& capture,
                                                     std::function<SettingsEntries&()> settings,
                                                     EditorEntries editor) {
    // The controller keeps a reference to capture, which must therefore outlive it.
    auto controller = std::make_unique<MenuBarController>(
        capture, menuBarSystemServices(std::move(settings), std::move(editor)));
    controller->showInTray(std::make_unique<MenuBarTray>(MenuBarTray::systemServices()));
    return controller;
}
