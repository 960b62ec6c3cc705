#include "app/AppLog.h"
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
    void openClipboardImage() override { logAsked("the clipboard image in the editor"); }
};

class PendingRecording final : public RecordingEntries {
public:
    std::optional<Kind> runningKind() const override { return std::nullopt; }
    bool isRegionOverlayOpen() const override { return false; }
    bool isCountdownShown() const override { return false; }
    void cancelCountdown() override {}
    void startScreenRecording(std::optional<QRect>, bool) override {
        logAsked("a full-screen recording");
    }
    void startRegionRecording(bool) override { logAsked("a region recording"); }
    void startAudioRecording(bool) override { logAsked("a sound recording"); }
    void stopRecording() override {}
};

} // namespace

AppControllers pendingControllers(std::function<SettingsEntries&()> settings) {
    return {
        [] { return std::make_unique<PendingCapture>(); },
        [](CaptureEntries&) { return std::make_unique<PendingMenuBar>(); },
        []() -> RecordingEntries& {
            static PendingRecording recording;
            return recording;
        },
        std::move(settings),
    };
}
