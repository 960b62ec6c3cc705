/*
 * Fills the table of functions through which the capture controller reaches screens, clipboard,
 * history, dialogs and sound. The entries made in system() are thin adapters over process-wide
 * objects: one ScreenCaptureService, the shared settings and history, and a sound made on first
 * use. makeOverlay, prepareOverlay and warmUp share a single OverlayWindowKeeper, so what the last
 * two make ready is there for the overlays the first creates. openInlineEditor stays unset here,
 * which makes the controller send an edit to openEditor instead.
 */
#include "capture/CaptureServices.h"

#include "app/AppSettings.h"
#include "app/WarningAlert.h"
#include "app/WhenFinished.h"
#include "app/hud/Toast.h"
#include "capture/CaptureHistoryStore.h"
#include "capture/CaptureLog.h"
#include "capture/DelayCountdownController.h"
#include "capture/KeptOutOfCaptures.h"
#include "capture/OverlayWindowKeeper.h"
#include "capture/ScreenCaptureService.h"
#include "capture/ScreenPermissionOverlayController.h"
#include "capture/SelectionOverlayController.h"
#include "capture/SelectionScene.h"
#include "imaging/ImageEncoding.h"
#include "output/ImagePasteboard.h"
#include "output/SaveDialog.h"
#include "platform/CaptureSound.h"
#include "platform/PrivateFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CaptureController)
};

// One service for the whole process, made at the first call. makeOverlay hands out a reference to
// it, and the static lifetime keeps that reference valid until the program exits.
const ScreenCaptureService& screenshots() {
    static const ScreenCaptureService service;
    return service;
}

// The screen went away while the recording bar left it.
QFuture<CaptureResult<QImage>> lostScreen() {
    // An already finished future, so the caller meets the missing screen through the same result
    // as a capture that failed.
    return QtFuture::makeReadyFuture(CaptureResult<QImage>(CaptureError::displayNotFound()));
}

// screenAt() gives null when the pointer lies on no screen, for instance in the corner left beside
// two screens of unequal height. The primary screen and then the first in the list stand in for
// it; the result is null only when there are no screens at all, so callers have to check it.
QScreen* pointerScreen() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return primary;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.constFirst();
}

// Runs in two stages: the window and the font are made ready before this returns, the rest when
// the screenshot arrives. Without a screen only the first stage happens.
void warmUpFirstCapture(const std::shared_ptr<OverlayWindowKeeper>& windows) {
    windows->prepare();
    // The font database is read on the first text measured.
    (void)QFontMetricsF(selectionLabelFont()).height();
    // A screenshot of the pointer's screen opens the screen connection on a worker thread of
    // the pool and leaves the picture's memory and the strips shared with the server ready for
    // the first capture. The overlay window then shows the screenshot once, unseen, so its own
    // buffer is ready as well.
    QScreen* screen = pointerScreen();
    if (!screen)
        return;
    whenFinished(screenshots().captureScreen(*screen), qApp,
                 [keeper = std::weak_ptr(windows),
                  screen = QPointer(screen)](const CaptureResult<QImage>& shot) {
                     // The weak pointer keeps a pending screenshot from prolonging the keeper's
                     // life. The keeper or the screen may be gone by now, or the shot may have
                     // failed; the warm-up then ends quietly, as nothing the user asked for
                     // depends on it.
                     const std::shared_ptr<OverlayWindowKeeper> windows = keeper.lock();
                     if (windows && screen && shot.hasValue())
                         windows->warm(*screen, shot.value());
                 });
}

std::optional<QString> askWithDialog(SaveFormat format, const QString& proposedPath) {
    return askImageSavePath(Texts::tr("保存截图"), format, proposedPath);
}

// Returns before the history has the entry. The lambdas hold the image by value; QImage shares its
// pixels between copies, so this is cheap and the caller may let go of its own. A failed encoding
// is only logged.
void historyFromImage(const QImage& image) {
    // The saved file was in another format: the history's PNG is made off the interface thread.
    whenFinished(QtConcurrent::run(QThreadPool::globalInstance(),
                                   [image] { return encodeImage(image, SaveFormat::png, 1.0); }),
                 qApp, [image](const std::optional<QByteArray>& png) {
                     if (png)
                         CaptureHistoryStore::shared().add(*png, image);
                     else
                         qCWarning(lcCapture) << "saved capture not added to the history: no PNG";
                 });
}

} // namespace

CaptureServices CaptureServices::system() {
    CaptureServices services;
    services.hasAccess = &ScreenCaptureService::hasAccess;
    services.requestAccess = &ScreenCaptureService::requestAccessIfNeeded;
    services.showPermissionGuidance = [] { ScreenPermissionOverlayController::shared().show(); };
    services.screenUnderMouse = &pointerScreen;
    // The recording bar is no part of what the user captures.
    services.captureScreen = [](QScreen& screen) {
        // The screenshot waits for the recording bar, so the callback holds the screen through a
        // QPointer: one unplugged in the meantime gives displayNotFound instead of a dangling
        // reference.
        return KeptOut::takeScreenshot(
            ScreenCaptureService::defaultSource(), [screen = QPointer(&screen)] {
                return screen ? screenshots().captureScreen(*screen) : lostScreen();
            });
    };
    services.activeWindow = [] { return screenshots().activeWindow(); };
    services.frontmostWindow = [](std::optional<quint32> active) {
        return screenshots().frontmostWindow(active);
    };
    services.captureWindow = [](const WindowInfo& window) {
        // The window's description is copied into the callback, because the caller's reference
        // need not outlast this call.
        return KeptOut::takeScreenshot(ScreenCaptureService::defaultSource(),
                                       [window] { return screenshots().captureWindow(window); });
    };
    // Held by the three lambdas below that capture it, and so by each copy of the returned
    // services: copies work on the same keeper.
    const auto windows = std::make_shared<OverlayWindowKeeper>();
    services.makeOverlay = [windows] {
        return std::make_unique<SelectionOverlayController>(screenshots(), windows);
    };
    services.prepareOverlay = [windows](QScreen& screen) { windows->prepareFor(screen); };
    services.warmUp = [windows] { warmUpFirstCapture(windows); };
    services.makeCountdown = [] { return std::make_unique<DelayCountdownController>(); };
    services.showAlert = [](QWidget* parent, const QString& title, const QString& text) {
        runWarningAlert(title, text, parent);
    };
    services.showToast = [](const QString& message, const QRectF& anchor) {
        ::showToast(message, anchor);
    };
    services.playCaptureSound = [] {
        // Made on the first play and reused afterwards, so a session with the sound switched off
        // never creates it.
        static const std::unique_ptr<CaptureSound> sound = makeCaptureSound();
        sound->play();
    };
    // The return type has to be spelled out: a lambda that deduces it would return the settings by
    // value, not the shared object.
    services.settings = []() -> AppSettings& { return AppSettings::shared(); };
    services.copyImage = &copyImageAsPngInBackground;
    services.addPngToHistory = [](const QByteArray& png, const QImage& image) {
        return CaptureHistoryStore::shared().add(png, image);
    };
    services.removeFromHistory = [](const QUuid& id) { CaptureHistoryStore::shared().remove(id); };
    services.addImageToHistory = &historyFromImage;
    services.askSavePath = &askWithDialog;
    services.writeFile = &writeUserFile;
    services.now = [] { return QDateTime::currentDateTime(); };
    services.pinImage = [](const QImage&, double) {
        qCInfo(lcCapture) << "no pins in this build to take the selection";
    };
    services.openEditor = [](const QImage&, bool, bool) {
        qCInfo(lcCapture) << "no editor window in this build to open the capture in";
    };
    return services;
}
