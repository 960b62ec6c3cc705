/*
 * Defines the logging category that Qt's filter rules address as vistrel.recording.
 */
#include "recording/RecordingLog.h"

Q_LOGGING_CATEGORY(lcRecording, "vistrel.recording")
