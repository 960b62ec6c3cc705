// What the hot keys, the menu and the command line ask of the capture controller. Each entry
// runs its flow on the main thread and shows its own failures; nothing is returned.
// Callers that must tell the user what a request did (the command-line intents) ask readiness()
// first.
#pragma once

class CaptureEntries {
public:
    virtual ~CaptureEntries() = default;

    // What an entry would do now: start, be ignored because a selection, an in-place editor or
    // a capture is under way, or cancel the running countdown instead of starting. A controller
    // that cannot tell answers ready.
    enum class Readiness { ready, busy, countdownShown };
    [[nodiscard]] virtual Readiness readiness() const { return Readiness::ready; }

    // Area capture; window capture starts the same selection.
    virtual void startSelectionCapture() = 0;
    virtual void captureFullScreen() = 0;
    virtual void captureDelayedWindow() = 0;
    virtual void captureDelayedFullScreen() = 0;
};
