#include "capture/CaptureController.h"
#include "editor/window/ClipboardImage.h"
#include "recording/RecordingController.h"
#include "shell/AppControllers.h"
#include "shell/CaptureWiring.h"

namespace {

class PendingMenuBar final : public ClipboardEntries {
public:
    void openClipboardImage() override { openClipboardImageInEditor(); }
};

} // namespace

AppControllers pendingControllers(std::function<SettingsEntries&()> settings) {
    return {
        []() -> std::unique_ptr<CaptureEntries> { return makeCaptureController(); },
        [](CaptureEntries&) { return std::make_unique<PendingMenuBar>(); },
        []() -> RecordingEntries& { return RecordingController::shared(); },
        std::move(settings),
    };
}
