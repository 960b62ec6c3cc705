#include "recording/MovieWriter.h"

#include "platform/PrivateFiles.h"
#include "recording/ColourConversion.h"
#include "recording/EncodeAndWrite.h"
#include "recording/EncoderSetup.h"
#include "recording/RecordingLog.h"

#include <QCoreApplication>
#include <QFile>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
}

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("MovieWriter", text);
}

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr int soundFrameSamples = SoundMixer::blockFrames;

} // namespace

std::unique_ptr<MovieWriter> MovieWriter::open(const Settings& settings, QString* error) {
    std::unique_ptr<MovieWriter> writer(new MovieWriter);
    writer->path_ = settings.path;
    const QByteArray path = QFile::encodeName(settings.path);
    AVFormatContext* raw = nullptr;
    const char* format = settings.container == RecordingContainer::mov ? "mov" : "mp4";
    int result = avformat_alloc_output_context2(&raw, nullptr, format, path.constData());
    if (result < 0 || !raw) {
        *error = tr("无法创建影片文件（%1）").arg(ffmpegErrorText(result));
        return nullptr;
    }
    writer->output_.reset(raw);
    const bool globalHeader = raw->oformat->flags & AVFMT_GLOBALHEADER;

    QString encoderError;
    OpenedVideoEncoder video = openVideoEncoder(settings.codec, settings.size, globalHeader,
                                                &encoderError, settings.hevcEncoder);
    if (!video.context) {
        *error = tr("无法打开视频编码器（%1）").arg(encoderError);
        return nullptr;
    }
    writer->video_ = std::move(video.context);
    writer->codec_ = video.codec;
    writer->videoStream_ = avformat_new_stream(raw, nullptr);
    if (!writer->videoStream_ ||
        avcodec_parameters_from_context(writer->videoStream_->codecpar, writer->video_.get()) < 0) {
        *error = tr("无法创建影片文件（%1）").arg(ffmpegErrorText(AVERROR(ENOMEM)));
        return nullptr;
    }
    writer->videoStream_->time_base = writer->video_->time_base;
    // Apple's players accept HEVC in MP4 and MOV only under the hvc1 tag.
    if (writer->codec_ == RecordingCodec::hevc)
        writer->videoStream_->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');

    if (settings.withSound) {
        writer->sound_ = openSoundEncoder(globalHeader, &encoderError);
        if (!writer->sound_) {
            *error = tr("无法打开音频编码器（%1）").arg(encoderError);
            return nullptr;
        }
        writer->soundStream_ = avformat_new_stream(raw, nullptr);
        if (!writer->soundStream_ || avcodec_parameters_from_context(writer->soundStream_->codecpar,
                                                                     writer->sound_.get()) < 0) {
            *error = tr("无法创建影片文件（%1）").arg(ffmpegErrorText(AVERROR(ENOMEM)));
            return nullptr;
        }
        writer->soundStream_->time_base = writer->sound_->time_base;
        // The AAC encoder hands out a priming packet ahead of the first block it is given. A
        // movie written in fragments has no edit list to hide a track starting before zero, so
        // the muxer would move every sample later and stretch the first picture back to zero,
        // a frame longer than the rest. The sound track's first block goes where the priming
        // ends instead: every packet starts at zero or later, the pictures keep their ticks,
        // and the sound stays in step (its first 21 ms give way to the priming's silence).
        writer->nextSoundPts_ = writer->sound_->initial_padding;
    }

    // The movie may hold a screen's content: created for the owner only, before FFmpeg opens it.
    if (const auto problem = createPrivateFile(settings.path)) {
        *error = tr("无法创建影片文件（%1）").arg(*problem);
        return nullptr;
    }
    result = avio_open(&raw->pb, path.constData(), AVIO_FLAG_WRITE);
    if (result >= 0) {
        // A fragment at every key frame (at least every two seconds): the movie's index is
        // written as it goes instead of once at the end.
        // Each packet goes to the file at once rather than waiting in FFmpeg's buffer, so a
        // crash loses at most the fragment under way.
        raw->flush_packets = 1;
        // Pictures wait in the muxer for the sound of their time, which comes late when the
        // mixer waits for a late source, and not at all when every source has stopped: they
        // are written after a second more than the mixer waits at most, not ten.
        raw->max_interleave_delta =
            (SoundMixer::waitFrames / SoundMixer::sampleRate + 1) * AV_TIME_BASE;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        result = avformat_write_header(raw, &options);
        av_dict_free(&options);
    }
    if (result < 0) {
        *error = tr("无法写入影片文件（%1）").arg(ffmpegErrorText(result));
        writer->cancel();
        return nullptr;
    }
    writer->headerWritten_ = true;

    writer->packet_.reset(av_packet_alloc());
    writer->videoFrame_.reset(av_frame_alloc());
    writer->soundFrame_.reset(av_frame_alloc());
    AVFrame* frame = writer->videoFrame_.get();
    AVFrame* sound = writer->soundFrame_.get();
    bool allocated = writer->packet_ && frame && sound;
    if (allocated) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = settings.size.width();
        frame->height = settings.size.height();
        sound->format = AV_SAMPLE_FMT_FLTP;
        sound->nb_samples = soundFrameSamples;
        sound->sample_rate = 48000;
        av_channel_layout_default(&sound->ch_layout, 2);
        allocated = av_frame_get_buffer(frame, 0) >= 0 && av_frame_get_buffer(sound, 0) >= 0;
    }
    if (!allocated) {
        *error = tr("无法写入影片文件（%1）").arg(ffmpegErrorText(AVERROR(ENOMEM)));
        writer->cancel();
        return nullptr;
    }
    return writer;
}

MovieWriter::~MovieWriter() {
    if (!done_)
        cancel();
    sws_freeContext(scaler_);
}

bool MovieWriter::fail(const QString& what, int code) {
    if (error_.isEmpty())
        error_ = what.arg(ffmpegErrorText(code));
    qCWarning(lcRecording) << "Movie writing failed:" << error_;
    return false;
}

bool MovieWriter::encode(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame) {
    const bool video = encoder == video_.get();
    // A frame lasts until the next one; the last frame of the movie keeps the nominal rate.
    const EncodedWrite result =
        encodeAndWrite(encoder, frame, output_.get(), stream, packet_.get(),
                       video ? videoTimeBase.den / videoFramesPerSecond : 0);
    if (video && result.packets > 0)
        anyVideoWritten_ = true;
    if (result.code < 0)
        return fail(result.writing ? tr("无法写入影片文件（%1）") : tr("编码失败（%1）"),
                    result.code);
    return true;
}

bool MovieWriter::convert(const QImage& frame) {
    if (frame.size() == QSize(videoFrame_->width, videoFrame_->height)) {
        if (av_frame_make_writable(videoFrame_.get()) < 0)
            return false;
        convertBgrxToYuv420(
            frame.constBits(), int(frame.bytesPerLine()), frame.width(), frame.height(),
            {videoFrame_->data[0], videoFrame_->linesize[0], videoFrame_->data[1],
             videoFrame_->linesize[1], videoFrame_->data[2], videoFrame_->linesize[2]});
        return true;
    }
    // Another size (the display changed its resolution): libswscale scales as it converts.
    SwsContext* previous = scaler_;
    scaler_ = sws_getCachedContext(scaler_, frame.width(), frame.height(), AV_PIX_FMT_BGRA,
                                   videoFrame_->width, videoFrame_->height, AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_)
        return false;
    if (scaler_ != previous || !previous) {
        // Full-range RGB into limited-range BT.709, the colour the stream is tagged with.
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    }
    if (av_frame_make_writable(videoFrame_.get()) < 0)
        return false;
    const uint8_t* source[] = {frame.constBits()};
    const int stride[] = {int(frame.bytesPerLine())};
    sws_scale(scaler_, source, stride, 0, frame.height(), videoFrame_->data, videoFrame_->linesize);
    return true;
}

bool MovieWriter::writeFrame(const QImage& frame, std::int64_t timeNs) {
    if (done_ || !error_.isEmpty())
        return false;
    // RGB32 is B, G, R, X in memory on the little-endian machines we build for.
    if (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32 &&
        frame.format() != QImage::Format_ARGB32_Premultiplied)
        return writeFrame(frame.convertToFormat(QImage::Format_RGB32), timeNs);
    if (!convert(frame))
        return fail(tr("无法转换画面（%1）"), AVERROR(EINVAL));
    return encodeVideo(videoFrame_.get(), timeNs);
}

bool MovieWriter::writePicture(std::shared_ptr<const Yuv420Picture> picture, std::int64_t timeNs) {
    if (done_ || !error_.isEmpty())
        return false;
    if (!picture || picture->size() != QSize(videoFrame_->width, videoFrame_->height))
        return fail(tr("无法转换画面（%1）"), AVERROR(EINVAL));
    // The encoder reads the picture where it is: the frame holds a reference to it, which
    // the buffer's release lets go, however long the encoder keeps the frame.
    AvFrame frame(av_frame_alloc());
    if (!frame)
        return fail(tr("编码失败（%1）"), AVERROR(ENOMEM));
    using Holder = std::shared_ptr<const Yuv420Picture>;
    auto* holder = new Holder(std::move(picture));
    const Yuv420Picture& held = **holder;
    frame->buf[0] = av_buffer_create(
        const_cast<std::uint8_t*>(held.bytes()), held.byteCount(),
        [](void* opaque, std::uint8_t*) { delete static_cast<Holder*>(opaque); }, holder,
        AV_BUFFER_FLAG_READONLY);
    if (!frame->buf[0]) {
        delete holder;
        return fail(tr("编码失败（%1）"), AVERROR(ENOMEM));
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = held.size().width();
    frame->height = held.size().height();
    for (int plane = 0; plane < 3; ++plane) {
        frame->data[plane] = const_cast<std::uint8_t*>(held.plane(plane));
        frame->linesize[plane] = held.stride(plane);
    }
    return encodeVideo(frame.get(), timeNs);
}

bool MovieWriter::encodeVideo(AVFrame* frame, std::int64_t timeNs) {
    std::int64_t pts = av_rescale(timeNs, videoTimeBase.den, nanosecondsPerSecond);
    if (lastVideoPts_ && pts <= *lastVideoPts_)
        pts = *lastVideoPts_ + 1;
    lastVideoPts_ = pts;
    frame->pts = pts;
    return encode(video_.get(), videoStream_, frame);
}

bool MovieWriter::writeSound(const SoundBlock& block, std::int64_t timeNs) {
    if (done_ || !error_.isEmpty())
        return false;
    if (!sound_ || block.samples.size() < std::size_t(soundFrameSamples * 2))
        return true;
    std::int64_t pts = av_rescale(timeNs, 48000, nanosecondsPerSecond);
    // The track begins with the movie and has no holes: silence fills what no block covers
    // (sound that started late), so players that go by the samples rather than their time
    // stamps keep it in sync.
    while (pts - nextSoundPts_ >= soundFrameSamples / 2) {
        if (!sendSound(nullptr))
            return false;
    }
    // Blocks that follow on within half a block are written back to back, so rounding of
    // their time stamps never opens a gap or an overlap; what overlaps is dropped.
    if (pts - nextSoundPts_ <= -soundFrameSamples / 2)
        return true;
    return sendSound(block.samples.data());
}

bool MovieWriter::sendSound(const float* interleaved) {
    if (av_frame_make_writable(soundFrame_.get()) < 0)
        return fail(tr("编码失败（%1）"), AVERROR(ENOMEM));
    auto* left = reinterpret_cast<float*>(soundFrame_->data[0]);
    auto* right = reinterpret_cast<float*>(soundFrame_->data[1]);
    for (int i = 0; i < soundFrameSamples; ++i) {
        left[i] = interleaved ? interleaved[2 * i] : 0.0f;
        right[i] = interleaved ? interleaved[2 * i + 1] : 0.0f;
    }
    soundFrame_->pts = nextSoundPts_;
    nextSoundPts_ += soundFrameSamples;
    return encode(sound_.get(), soundStream_, soundFrame_.get());
}

bool MovieWriter::finish() {
    if (done_)
        return error_.isEmpty();
    bool ok = error_.isEmpty();
    for (auto [encoder, stream] :
         {std::pair{video_.get(), videoStream_}, std::pair{sound_.get(), soundStream_}}) {
        if (ok && encoder)
            ok = encode(encoder, stream, nullptr);
    }
    if (ok) {
        const int result = av_write_trailer(output_.get());
        if (result < 0)
            ok = fail(tr("无法写入影片文件（%1）"), result);
    }
    if (ok && output_->pb) {
        const int result = avio_closep(&output_->pb);
        if (result < 0)
            ok = fail(tr("无法写入影片文件（%1）"), result);
    }
    if (!ok) {
        keep();
        return false;
    }
    done_ = true;
    return true;
}

void MovieWriter::keep() {
    done_ = true;
    if (output_ && output_->pb)
        avio_closep(&output_->pb);
    if (anyVideoWritten_) {
        keptFile_ = path_;
        qCWarning(lcRecording) << "Kept the movie written before the failure:" << path_;
    } else {
        QFile::remove(path_);
    }
}

void MovieWriter::cancel() {
    done_ = true;
    if (output_ && output_->pb)
        avio_closep(&output_->pb);
    QFile::remove(path_);
}
