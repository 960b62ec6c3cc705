/*
 * Turns one request for a kind of recording into a stop, a start or a cancelled countdown.
 * toggleRecording looks at the running recording first; startDelayedRecording goes straight to the
 * shared start with the delay forced.
 */
#include "shell/RecordingToggle.h"

namespace {

void start(RecordingEntries& recording, RecordingEntries::Kind kind, bool forceDelay) {
    switch (kind) {
    case RecordingEntries::Kind::fullScreen:
        // Both checks concern full screen alone; region and audio requests are passed on as they
        // are.
        if (recording.isRegionOverlayOpen())
            return;
        if (recording.isCountdownShown()) {
            recording.cancelCountdown();
            return;
        }
        recording.startScreenRecording(std::nullopt, forceDelay);
        return;
    case RecordingEntries::Kind::region:
        recording.startRegionRecording(forceDelay);
        return;
    case RecordingEntries::Kind::audio:
        recording.startAudioRecording(forceDelay);
        return;
    }
}

} // namespace

void toggleRecording(RecordingEntries& recording, RecordingEntries::Kind kind) {
    if (const auto running = recording.runningKind()) {
        if (*running == kind)
            recording.stopRecording();
        return;
    }
    start(recording, kind, false);
}

void startDelayedRecording(RecordingEntries& recording, RecordingEntries::Kind kind) {
    start(recording, kind, true);
}
