// Opens the encoders of a recording with its fixed settings.
#pragma once

#include "app/SettingsEnums.h"
#include "recording/FfmpegHandles.h"

#include <QSize>

inline constexpr int videoFramesPerSecond = 30;
// Video time stamps count in 1/90,000 s, the MPEG clock: fine enough for frames stamped by a
// steady clock rather than a fixed rate.
inline constexpr AVRational videoTimeBase{1, 90000};

// x264, x265 and the AAC encoder print their statistics at every recording at the info level;
// a program in the background keeps standard error for real problems. Called before any
// encoder is opened.
void keepFfmpegQuiet();

struct OpenedVideoEncoder {
    AvCodecContext context;
    RecordingCodec codec = RecordingCodec::h264; // what was opened, after any fallback
};

// HEVC through libx265 when asked for and available, else (also when x265 fails to open)
// H.264 High through libx264; BT.709 colour, a key frame at least every 60 frames. Empty with
// the reason in `error` when neither opens.
// `hevcEncoder` names the HEVC encoder to look for.
[[nodiscard]] OpenedVideoEncoder openVideoEncoder(RecordingCodec wanted, QSize size,
                                                  bool globalHeader, QString* error,
                                                  const char* hevcEncoder = "libx265");

// FFmpeg's own AAC encoder: 48 kHz stereo, 128 kbit/s. Null with the reason in `error`.
[[nodiscard]] AvCodecContext openSoundEncoder(bool globalHeader, QString* error);
