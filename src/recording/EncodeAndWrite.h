// The one loop every encoding of ours runs: hand the encoder a frame, then write each packet it
// has ready into the output file.
#pragma once

#include "recording/FfmpegHandles.h"

#include <cstdint>

struct EncodedWrite {
    int code = 0;         // FFmpeg's error, 0 when every step went well
    bool writing = false; // the failure was the file's, not the encoder's
    int packets = 0;      // packets that reached the file
};

// Sends `frame` (null: the end of the stream, so the encoder gives up all it holds) and writes
// every packet the encoder has ready into `stream`. A packet without a duration gets
// `defaultDuration`, in the encoder's time base.
[[nodiscard]] EncodedWrite encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame,
                                          AVFormatContext* output, AVStream* stream,
                                          AVPacket* packet, std::int64_t defaultDuration = 0);
