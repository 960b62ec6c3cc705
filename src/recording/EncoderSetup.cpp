#include "recording/EncoderSetup.h"

#include "recording/RecordingGeometry.h"
#include "recording/RecordingLog.h"

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <QByteArray>
#include <QThread>

#include <algorithm>
#include <mutex>

void keepFfmpegQuiet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
    });
}

namespace {

bool largerThan1080p(QSize size) {
    return std::int64_t(size.width()) * size.height() > 1920 * 1088;
}

// Up to 1080p three threads keep up with 30 frames a second; larger pictures get more, never
// more than the cores the program may run on (fewer than the machine's when it is pinned or
// in a container): a frame's slices all have to be done before the next frame starts, so one
// slice thread waiting for a core holds up the whole picture.
int encoderThreads(QSize size) {
    const int wanted = largerThan1080p(size) ? 6 : 3;
    return std::min(wanted, std::max(1, QThread::idealThreadCount()));
}

// x265's pool serves both the rows of the frames being encoded and the look-ahead: one thread
// more than the encoding would take alone, where the cores allow it. Measured on the scrolling
// scene at 1080p, pinned to four cores shared with other work (load 10-14): 39 % of the frames
// dropped with three, 31 % with four, averaged over four back-to-back pairs, for 4 to 15 MB more
// and the same picture.
int hevcPoolThreads(int encoderThreads) {
    return std::min(encoderThreads + 1, std::max(1, QThread::idealThreadCount()));
}

// x265 encodes a frame's rows in waves, each row a little behind the one above, so a frame
// alone keeps the pool busy only in its middle; a second frame under way, whose rows follow
// those of the frame it refers to, fills the start and the end. Measured on the scrolling scene
// at 1080p, pinned to four cores shared with other work (load 6-10), two frames dropped fewer
// frames than one in four of five back-to-back pairs (4.4 % against 6.8 % on average), for 8 %
// less CPU a written frame and the same memory; a clip encoded as fast as it goes ran at 52
// frames a second instead of 40. The picture stays closer to the screen than ffmpeg's libx265
// veryfast at the same bit rate (44.0 dB, 0.9846 against 43.1 dB, 0.9841), 0.25 dB under one
// frame at a time. Three frames cost more picture and gained nothing.
int hevcFrameThreads(int encoderThreads) {
    return std::max(1, (encoderThreads + 1) / 2);
}

AvCodecContext tryVideoEncoder(RecordingCodec codec, const char* name, QSize size,
                               bool globalHeader, QString* error) {
    keepFfmpegQuiet();
    const bool hevc = codec == RecordingCodec::hevc;
    const AVCodec* encoder = avcodec_find_encoder_by_name(name);
    if (!encoder) {
        *error = QStringLiteral("%1 missing").arg(QLatin1String(name));
        return nullptr;
    }
    AvCodecContext context(avcodec_alloc_context3(encoder));
    if (!context) {
        *error = ffmpegErrorText(AVERROR(ENOMEM));
        return nullptr;
    }
    context->width = size.width();
    context->height = size.height();
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = videoTimeBase;
    context->framerate = {videoFramesPerSecond, 1};
    context->bit_rate = RecordingGeometry::videoBitRate(codec, size);
    context->gop_size = 60;
    context->color_primaries = AVCOL_PRI_BT709;
    context->color_trc = AVCOL_TRC_BT709;
    context->colorspace = AVCOL_SPC_BT709;
    context->color_range = AVCOL_RANGE_MPEG;
    if (globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // A live recording has to keep up with the screen: no frame held back longer than a third
    // of a second for look-ahead (H.264 a sixth), and a bounded number of encoder threads, each of
    // which keeps frames of its own (the encoders' own choice grows with the machine's cores).
    const int threads = encoderThreads(size);
    if (hevc) {
        av_opt_set(context->priv_data, "preset", "veryfast", 0);
        // Screen content, measured on the scrolling scene (bench_screen_recorder): without
        // B-frames (x265 holds every frame they may wait for, and scrolling gains nothing from
        // them), with one reference frame, the smallest motion search and no psychovisual or
        // weighted prediction, a 1080p frame costs 78 ms of CPU instead of 112, the recording
        // holds 100 MB less, and PSNR and SSIM rise above ffmpeg's libx265 veryfast at the
        // same bit rate (44.3 dB, 0.9854 against 43.1 dB, 0.9841, encoding one frame at a
        // time). The look-ahead stays: its propagation of what later frames reuse is worth
        // 2 dB here, SAO 0.9 dB.
        const QByteArray params =
            "log-level=error:bframes=0:ref=1:me=dia:subme=0:psy-rd=0:psy-rdoq=0:weightp=0:"
            "rc-lookahead=10:frame-threads=" +
            QByteArray::number(hevcFrameThreads(threads)) +
            ":pools=" + QByteArray::number(hevcPoolThreads(threads));
        av_opt_set(context->priv_data, "x265-params", params.constData(), 0);
    } else {
        // The fast preset ffmpeg users know: on scrolling screen content (bench_screen_recorder)
        // the fastest preset, even with CABAC and 8x8 transforms back, fell below it in both
        // PSNR and SSIM at the same bit rate.
        av_opt_set(context->priv_data, "preset", "veryfast", 0);
        av_opt_set(context->priv_data, "profile", "high", 0);
        // Each frame of the look-ahead is held with a quarter-size copy for its analysis,
        // 6 MB at 1080p and 23 MB at 4K. Measured on the scrolling scene, five frames instead
        // of ten took a 1080p recording's peak from +177 to +138 MB and a 4K one's from +509
        // to +396 MB, for 1.1 dB of the 4K brightness. The look-ahead itself stays: what it
        // works out about the blocks later frames reuse is worth 4 dB on scrolling content.
        av_opt_set(context->priv_data, "rc-lookahead", "5", 0);
        // The threads share each frame in slices rather than each taking frames of their own:
        // measured on scrolling screen content, this holds 60 to 450 MB fewer frames (1080p,
        // 4K), costs less CPU for each frame, and keeps closer to ffmpeg veryfast's PSNR and
        // SSIM, which frame threads fall short of by predicting from frames not yet finished.
        // No B-frames: x264 holds every frame a B-frame may wait for with its half-pixel
        // planes, about 40 MB a frame at 4K. Measured on the scrolling scene, going without
        // them took 150 MB off a 4K recording's peak and a third off the CPU, at the same
        // SSIM and within 0.2 dB of the PSNR; screen content gains little from them.
        //
        // Larger than 1080p, the motion search steps to the nearest neighbours only and
        // refines to the quarter pixel in one pass, choosing by the cheaper measure: at 4K a frame
        // written cost 57 ms of CPU instead of 70 (three back-to-back pairs of live recordings on
        // four shared cores), which a busy machine otherwise takes out of the frames kept, for 0.07
        // dB and 0.8 % more bits. The picture stays closer to the screen than ffmpeg veryfast's:
        // compared with the exactly converted frames, 57.3 dB brightness and SSIM 0.99945
        // against 56.8 dB and 0.99920.
        av_opt_set(context->priv_data, "x264-params",
                   largerThan1080p(size) ? "sliced-threads=1:bframes=0:me=dia:subme=1"
                                         : "sliced-threads=1:bframes=0",
                   0);
        context->thread_count = threads;
    }
    const int result = avcodec_open2(context.get(), encoder, nullptr);
    if (result < 0) {
        *error = ffmpegErrorText(result);
        return nullptr;
    }
    return context;
}

} // namespace

OpenedVideoEncoder openVideoEncoder(RecordingCodec wanted, QSize size, bool globalHeader,
                                    QString* error, const char* hevcEncoder) {
    if (wanted == RecordingCodec::hevc) {
        QString hevcError;
        if (auto context =
                tryVideoEncoder(RecordingCodec::hevc, hevcEncoder, size, globalHeader, &hevcError))
            return {std::move(context), RecordingCodec::hevc};
        qCInfo(lcRecording) << "HEVC unavailable, recording H.264:" << hevcError;
    }
    return {tryVideoEncoder(RecordingCodec::h264, "libx264", size, globalHeader, error),
            RecordingCodec::h264};
}

AvCodecContext openSoundEncoder(bool globalHeader, QString* error) {
    keepFfmpegQuiet();
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder) {
        *error = QStringLiteral("AAC encoder missing");
        return nullptr;
    }
    AvCodecContext context(avcodec_alloc_context3(encoder));
    if (!context) {
        *error = ffmpegErrorText(AVERROR(ENOMEM));
        return nullptr;
    }
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = 48000;
    av_channel_layout_default(&context->ch_layout, 2);
    context->bit_rate = 128000;
    context->time_base = {1, 48000};
    if (globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int result = avcodec_open2(context.get(), encoder, nullptr);
    if (result < 0) {
        *error = ffmpegErrorText(result);
        return nullptr;
    }
    return context;
}
