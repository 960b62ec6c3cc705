#include "app/AppLog.h"
#include "editor/window/ClipboardImage.h"
#include "recording/RecordingController.h"
#include "shell/AppControllers.h"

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

class PendingMenuBar final : public ClipboardEntries {
public:
    void openClipboardImage() override { openClipboardImageInEditor(); }
};

} // namespace

AppControllers pendingControllers(std::function<SettingsEntries&()> settings) {
    return {
        [] { return std::make_unique<PendingCapture>(); },
        [](CaptureEntries&) { return std::make_unique<PendingMenuBar>(); },
        []() -> RecordingEntries& { return RecordingController::shared(); },
        std::move(settings),
    };
}
