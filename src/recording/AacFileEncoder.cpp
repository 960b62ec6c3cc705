/*
 * Reads a WAV block by block, averages its channels into one float plane and feeds the frames to
 * FFmpeg's AAC encoder, whose packets go into an MP4-type container. One Encoding object serves
 * one conversion: run opens the reader, then sets up muxer, encoder and stream before it loops
 * over the input. FFmpeg results pass through code_, from which the error text is made. The outer
 * function deletes the output if run reports an error.
 */
#include "recording/AacFileEncoder.h"

#include "platform/PrivateFiles.h"
#include "recording/EncodeAndWrite.h"
#include "recording/EncoderSetup.h"
#include "recording/FfmpegHandles.h"
#include "recording/WavFile.h"

#include <QCoreApplication>
#include <QFile>

#include <vector>

namespace {

constexpr int bitRate = 128000;

QString failure(const QString& detail) {
    return QCoreApplication::translate("AacFileEncoder", "无法生成 M4A 文件：%1").arg(detail);
}

class Encoding {
public:
    std::optional<QString> run(const QString& input, const QString& output);

private:
    bool send(AVFrame* frame);

    AvOutput output_;
    AvCodecContext encoder_;
    // Belongs to the context in output_ and is freed with it.
    AVStream* stream_ = nullptr;
    AvPacket packet_{av_packet_alloc()};
    int code_ = 0;
};

bool Encoding::send(AVFrame* frame) {
    code_ = encodeAndWrite(encoder_.get(), frame, output_.get(), stream_, packet_.get()).code;
    return code_ >= 0;
}

std::optional<QString> Encoding::run(const QString& input, const QString& output) {
    keepFfmpegQuiet();
    QString why;
    const auto reader = WavReader::open(input, &why);
    if (!reader)
        return failure(why);
    const QByteArray path = QFile::encodeName(output);
    AVFormatContext* context = nullptr;
    if ((code_ = avformat_alloc_output_context2(&context, nullptr, "ipod", path.constData())) < 0)
        return failure(ffmpegErrorText(code_));
    output_.reset(context);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return failure(QStringLiteral("AAC"));
    encoder_.reset(avcodec_alloc_context3(codec));
    encoder_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder_->sample_rate = reader->sampleRate();
    av_channel_layout_default(&encoder_->ch_layout, 1);
    encoder_->bit_rate = bitRate;
    encoder_->time_base = {1, reader->sampleRate()};
    // Such containers keep the codec configuration in their header. The flag must be set before
    // avcodec_open2, and the parameters copied to the stream after it, once the encoder has
    // produced that configuration.
    if (output_->oformat->flags & AVFMT_GLOBALHEADER)
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((code_ = avcodec_open2(encoder_.get(), codec, nullptr)) < 0)
        return failure(ffmpegErrorText(code_));
    stream_ = avformat_new_stream(output_.get(), nullptr);
    stream_->time_base = encoder_->time_base;
    avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    // Private like every recording, whatever the umask.
    if (const auto problem = createPrivateFile(QFile::decodeName(path)))
        return failure(*problem);
    // Opening the file just created keeps its permissions; if avio_open created it, the umask
    // would decide them. A failed open skips the header and leaves its own error in code_.
    if ((code_ = avio_open(&output_->pb, path.constData(), AVIO_FLAG_WRITE)) < 0 ||
        (code_ = avformat_write_header(output_.get(), nullptr)) < 0)
        return failure(ffmpegErrorText(code_));

    AvFrame frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = encoder_->sample_rate;
    av_channel_layout_default(&frame->ch_layout, 1);
    const int frameSize = encoder_->frame_size > 0 ? encoder_->frame_size : 1024;
    std::vector<std::vector<float>> planes;
    std::int64_t pts = 0;
    while (true) {
        const qint64 frames = reader->read(planes, frameSize);
        if (frames < 0)
            return failure(QStringLiteral("read"));
        if (frames == 0)
            break;
        frame->nb_samples = int(frames);
        if ((code_ = av_frame_get_buffer(frame.get(), 0)) < 0)
            return failure(ffmpegErrorText(code_));
        // Stereo input is folded to the recording's one channel.
        auto* out = reinterpret_cast<float*>(frame->data[0]);
        // With two planes, samples 0.6 and 0.2 become 0.4; a single plane passes unchanged.
        for (qint64 i = 0; i < frames; ++i) {
            float sum = 0;
            for (const auto& plane : planes)
                sum += plane[size_t(i)];
            out[i] = sum / float(planes.size());
        }
        // The time base is one sample, so full blocks of 1024 get 0, 1024, 2048 and so on.
        frame->pts = pts;
        pts += frames;
        const bool sent = send(frame.get());
        // Drops this frame's buffer so that the next turn can allocate one of its own size. Unref
        // also resets the fields, so format, rate and layout must be set again before
        // av_frame_get_buffer.
        av_frame_unref(frame.get());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->sample_rate = encoder_->sample_rate;
        av_channel_layout_default(&frame->ch_layout, 1);
        if (!sent)
            return failure(ffmpegErrorText(code_));
    }
    // A null frame drains the packets the encoder still holds; they must be written before the
    // trailer completes the file.
    if (!send(nullptr) || (code_ = av_write_trailer(output_.get())) < 0)
        return failure(ffmpegErrorText(code_));
    return std::nullopt;
}

} // namespace

std::optional<QString> encodeM4a(const QString& input, const QString& output) {
    std::optional<QString> error;
    {
        // The inner block destroys the FFmpeg handles before the output is removed.
        Encoding encoding;
        error = encoding.run(input, output);
    }
    if (error)
        QFile::remove(output);
    return error;
}
