#include "app/AppLog.h"
#include "editor/window/ClipboardImage.h"
#include "editor/window/EditorWindowController.h"
#include "recording/RecordingController.h"
#include "shell/AppControllers.h"
#include "shell/MenuBarWiring.h"

namespace {

void logAsked(const char* entry) {
    qCInfo(lcApp).noquote() << "asked for" << entry << "- not available in this build yet";
}

class PendingCapture final : public CaptureEntries {
public:
    void startSelectionCapture() override { logAsked("area or window capture"); }
    void captureFullScreen() override { logAsked("full-screen capture"); }
    void captureDelayedWindow() override { logAsked("delayed window capture"); }
    void captureDelayedFullScreen() override { logAsked("delayed full-screen capture"); }
};

} // namespace

AppControllers pendingControllers(std::function<SettingsEntries&()> settings) {
    return {
        [] { return std::make_unique<PendingCapture>(); },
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
