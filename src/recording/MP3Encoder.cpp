/*
 * Streams a WAV through LAME block by block: the reader hands out one float plane per channel,
 * LAME turns them into MP3 bytes in a shared buffer, and those bytes go straight to the output
 * file. The input is checked and LAME configured before the output path is touched. Once the
 * output is open, a failed read or write closes and deletes it.
 */
#include "recording/MP3Encoder.h"

#include "recording/RecordingLog.h"
#include "recording/WavFile.h"

#include <QCoreApplication>
#include <QFile>

#include <lame/lame.h>

#include <memory>
#include <vector>

namespace {

// With 8,192 frames, the bound below comes to 8,192 + 2,048 + 7,200 = 17,440 bytes.
constexpr qint64 blockFrames = 8192;
// LAME's own bound for one call: 1.25 × samples + 7,200.
constexpr int outputBytes = int(blockFrames + blockFrames / 4 + 7200);

// Lets every return path of the encoder close LAME.
struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameClose>;

using Error = MP3Encoder::EncoderError;

} // namespace

QString MP3Encoder::EncoderError::description() const {
    switch (kind) {
    case Kind::unreadable:
        return QCoreApplication::translate("MP3Encoder", "无法读取录音数据，MP3 编码未完成。");
    case Kind::initFailed:
        return QCoreApplication::translate("MP3Encoder", "MP3 编码器初始化失败。");
    case Kind::writeFailed:
        return QCoreApplication::translate("MP3Encoder", "无法写入 MP3 文件。");
    }
    return {};
}

std::optional<MP3Encoder::EncoderError> MP3Encoder::encode(const QString& input,
                                                           const QString& output, int bitrateKbps) {
    QString why;
    const auto reader = WavReader::open(input, &why);
    if (!reader || reader->channels() < 1 || reader->channels() > 2) {
        qCWarning(lcRecording) << "MP3 input unreadable:" << (reader ? "channels" : why);
        return Error{Error::Kind::unreadable};
    }

    const Lame lame(lame_init());
    if (!lame)
        return Error{Error::Kind::initFailed};
    // These settings must come before lame_init_params, which derives the encoder's working state
    // from them.
    lame_set_in_samplerate(lame.get(), reader->sampleRate());
    lame_set_num_channels(lame.get(), reader->channels());
    lame_set_mode(lame.get(), reader->channels() == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.get(), bitrateKbps);
    lame_set_quality(lame.get(), 2);
    // The Info frame is only filled in by a second pass over the finished file; written up
    // front it stays an empty frame that some players count as a glitch.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return Error{Error::Kind::initFailed};

    QFile file(output);
    // NewOnly refuses an existing file, so an old one goes first; the new one is created with
    // owner-only permissions.
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Error{Error::Kind::writeFailed};
    const auto fail = [&file](Error::Kind kind) {
        file.close();
        file.remove();
        return Error{kind};
    };

    std::vector<unsigned char> buffer(outputBytes, 0);
    std::vector<std::vector<float>> planes;
    while (true) {
        const qint64 frames = reader->read(planes, blockFrames);
        if (frames < 0)
            return fail(Error::Kind::unreadable);
        if (frames == 0)
            break;
        const float* left = planes[0].data();
        // Mono passes its single plane for both sides, as planes[1] is used only with two
        // channels.
        const float* right = reader->channels() == 2 ? planes[1].data() : left;
        const int n = lame_encode_buffer_ieee_float(lame.get(), left, right, int(frames),
                                                    buffer.data(), outputBytes);
        // Zero bytes is no error: LAME holds samples back until it can complete a frame.
        if (n > 0 && file.write(reinterpret_cast<const char*>(buffer.data()), n) != n)
            return fail(Error::Kind::writeFailed);
    }
    // Without the flush, the samples LAME still holds would be missing from the end.
    const int n = lame_encode_flush(lame.get(), buffer.data(), outputBytes);
    if (n > 0 && file.write(reinterpret_cast<const char*>(buffer.data()), n) != n)
        return fail(Error::Kind::writeFailed);
    // QFile buffers writes, so a full disk may show only here.
    if (!file.flush())
        return fail(Error::Kind::writeFailed);
    file.close();
    return std::nullopt;
}
