// Owning handles for the FFmpeg objects of a recording, and FFmpeg's error text.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/SystemErrorText.h"

#include <QString>

#include <memory>

struct AvCodecContextFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using AvCodecContext = std::unique_ptr<AVCodecContext, AvCodecContextFree>;

struct AvFrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using AvFrame = std::unique_ptr<AVFrame, AvFrameFree>;

struct AvPacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using AvPacket = std::unique_ptr<AVPacket, AvPacketFree>;

struct SwsContextFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using SwsScaler = std::unique_ptr<SwsContext, SwsContextFree>;

// Closes the file the context writes to, then frees the context.
struct AvOutputFree {
    void operator()(AVFormatContext* context) const {
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using AvOutput = std::unique_ptr<AVFormatContext, AvOutputFree>;

// FFmpeg's reason for a failure. A system error (a full disk, a folder without rights) is worded
// as the program words it elsewhere: FFmpeg's own text of it is the C library's, in English.
[[nodiscard]] inline QString ffmpegErrorText(int code) {
    // AVERROR(e) is -e; FFmpeg's own errors are tags far beyond every errno value.
    constexpr int largestErrno = 4095;
    if (code < 0 && code >= -largestErrno)
        return systemErrorText(AVUNERROR(code));
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}
