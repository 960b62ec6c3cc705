// What the hot keys, the menu and the command line ask of the capture controller. Each entry
// runs its flow on the main thread and shows its own failures; nothing is returned.
#pragma once

class CaptureEntries {
public:
    virtual ~CaptureEntries() = default;

    // Area capture; window capture starts the same selection.
    virtual void startSelectionCapture() = 0;
    virtual void captureFullScreen() = 0;
    virtual void captureDelayedWindow() = 0;
    virtual void captureDelayedFullScreen() = 0;
};
