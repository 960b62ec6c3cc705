// What a recording key or menu item does, shared by the hot keys and the tray menu.
#pragma once

#include "app/RecordingEntries.h"

// Stops the running recording of that kind; a recording of another kind is left alone.
// Otherwise starts one at once (a full-screen start while the countdown shows cancels it
// instead, and does nothing while the region picker is open).
void toggleRecording(RecordingEntries& recording, RecordingEntries::Kind kind);

// Starts a recording after at least the 3-second delay, with the same exceptions for a
// full-screen start.
void startDelayedRecording(RecordingEntries& recording, RecordingEntries::Kind kind);
