// What the hot keys, the menu and the command line ask of the recording controller.
#pragma once

#include <QRect>

#include <optional>

class RecordingEntries {
public:
    enum class Kind { fullScreen, region, audio };

    virtual ~RecordingEntries() = default;

    // The kind of the recording that runs (paused or not), none while nothing records.
    [[nodiscard]] virtual std::optional<Kind> runningKind() const = 0;
    [[nodiscard]] virtual bool isRegionOverlayOpen() const = 0;
    [[nodiscard]] virtual bool isCountdownShown() const = 0;

    virtual void cancelCountdown() = 0;
    // No region: the whole screen under the pointer.
    virtual void startScreenRecording(std::optional<QRect> region, bool forceDelay) = 0;
    virtual void startRegionRecording(bool forceDelay) = 0;
    virtual void startAudioRecording(bool forceDelay) = 0;
    virtual void stopRecording() = 0;
};
