/*
 * Supplies the recipes for the program's main controllers; the capture controller and the tray
 * menu are made only when their factories are called. The menu factory takes the capture
 * controller as an argument, so that one has to exist first.
 */
#include "capture/CaptureController.h"
#include "editor/window/ClipboardImage.h"
#include "editor/window/EditorWindowController.h"
#include "recording/RecordingController.h"
#include "shell/AppControllers.h"
#include "shell/CaptureWiring.h"
#include "shell/MenuBarWiring.h"

#include <QPointer>

// The braces are evaluated in order: the menu factory copies settings before the last entry moves
// it away. Moving it earlier would leave that copy empty.
AppControllers pendingControllers(std::function<SettingsEntries&()> settings) {
    return {
        []() -> std::unique_ptr<CaptureEntries> {
            auto capture = makeCaptureController();
            // The shared recorder may outlive this capture controller. The QPointer turns null on
            // its deletion, so the callback then answers false.
            RecordingController::shared().setCaptureShown(
                [watched = QPointer<CaptureController>(capture.get())] {
                    return watched && watched->isCaptureShown();
                });
            return capture;
        },
        [settings](CaptureEntries& capture) -> std::unique_ptr<ClipboardEntries> {
            return makeSystemMenuBar(
                capture, settings,
                {[](const QImage& image) { EditorWindowController::show(image); },
                 [] { openClipboardImageInEditor(); }});
        },
        []() -> RecordingEntries& { return RecordingController::shared(); },
        std::move(settings),
    };
}
