/*
 * Reads and writes RIFF/WAVE sound files. WavReader walks the chunks once in open() and stops at
 * the first sample, so that read() only has to go forward from there, splitting interleaved
 * samples into planes. WavWriter starts with a header stating no data, appends 16-bit samples and
 * goes back to the header now and then, with dataBytes_ as the one record of what was written
 * whole. The fixed 44-byte layout made by header() is shared by the writer, the one-shot
 * writeWavFile() and repairWavHeader(), so the offsets in all of them have to change together.
 */
#include "recording/WavFile.h"

#include "platform/SystemErrorText.h"
#include "recording/RecordingLog.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// Tags of the WAVE format chunk. The extensible one names no encoding itself; the real tag then
// stands further into the chunk.
constexpr quint16 formatPcm = 1;
constexpr quint16 formatFloat = 3;
constexpr quint16 formatExtensible = 0xFFFE;
// 12 bytes of RIFF start, 24 of format chunk and 8 of data chunk head: the samples begin at byte
// 44.
constexpr int headerBytes = 44;

// Describes 16-bit PCM whatever the caller holds, so samples must be converted before they are
// written behind it. Fields are stored little-endian on every machine, as the format demands.
QByteArray header(int sampleRate, int channels, quint32 dataBytes) {
    QByteArray bytes(headerBytes, '\0');
    char* h = bytes.data();
    const auto put32 = [h](int at, quint32 v) { qToLittleEndian<quint32>(v, h + at); };
    const auto put16 = [h](int at, quint16 v) { qToLittleEndian<quint16>(v, h + at); };
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, so 1000 bytes of samples give
    // 1036.
    put32(4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, formatPcm);
    put16(22, quint16(channels));
    put32(24, quint32(sampleRate));
    // Bytes per second: 48000 Hz mono gives 96000, with 2 bytes per frame in the next field.
    put32(28, quint32(sampleRate * channels * 2));
    put16(32, quint16(channels * 2));
    put16(34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(40, dataBytes);
    return bytes;
}

} // namespace

// Each failing path writes its reason through `error`, which must therefore not be null. On
// success the file is left at the first sample, where read() takes over.
std::unique_ptr<WavReader> WavReader::open(const QString& path, QString* error) {
    auto reader = std::unique_ptr<WavReader>(new WavReader);
    reader->file_.setFileName(path);
    if (!reader->file_.open(QIODevice::ReadOnly)) {
        *error = fileErrorText(reader->file_.errorString());
        return nullptr;
    }
    QFile& file = reader->file_;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        *error = QStringLiteral("not a WAVE file");
        return nullptr;
    }
    bool haveFormat = false;
    // Walks the chunks up to "data"; the format chunk must come before it.
    while (true) {
        // A chunk head is a four-letter name and a 32-bit length. Running out of heads means that
        // no data chunk was found.
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) {
            *error = QStringLiteral("no sound data");
            return nullptr;
        }
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // Read to its full length, not just the 16 bytes needed, so that the next chunk head
            // is found right behind it.
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16 || size < 16) {
                *error = QStringLiteral("short format chunk");
                return nullptr;
            }
            quint16 tag = qFromLittleEndian<quint16>(fmt.constData());
            reader->channels_ = qFromLittleEndian<quint16>(fmt.constData() + 2);
            reader->sampleRate_ = int(qFromLittleEndian<quint32>(fmt.constData() + 4));
            reader->bitsPerSample_ = qFromLittleEndian<quint16>(fmt.constData() + 14);
            // The extensible form keeps its real tag in the first two bytes of the sub-format at
            // offset 24, hence at least 26 bytes.
            if (tag == formatExtensible && fmt.size() >= 26)
                tag = qFromLittleEndian<quint16>(fmt.constData() + 24);
            reader->isFloat_ = tag == formatFloat;
            const bool known = (tag == formatPcm && reader->bitsPerSample_ == 16) ||
                               (tag == formatFloat && reader->bitsPerSample_ == 32);
            // Refusing zero channels here also keeps the division by `frameBytes` below from
            // dividing by zero.
            if (!known || reader->channels_ <= 0 || reader->sampleRate_ <= 0) {
                *error = QStringLiteral("unsupported sample format");
                return nullptr;
            }
            // Chunks start at even offsets; the padding byte is not counted in the chunk's size.
            if (size % 2)
                file.skip(1);
            haveFormat = true;
        } else if (chunk.startsWith("data")) {
            if (!haveFormat) {
                *error = QStringLiteral("sound data before its format");
                return nullptr;
            }
            // Stereo float gives 2 * 32 / 8 = 8 bytes a frame.
            const qint64 frameBytes = qint64(reader->channels_) * reader->bitsPerSample_ / 8;
            // A recorder that died before fixing its header leaves the size too large or 0;
            // the file's own length holds.
            const qint64 available = file.size() - file.pos();
            const qint64 bytes = size == 0 ? available : std::min<qint64>(size, available);
            // The division drops an incomplete frame at the end: 1003 bytes of 4-byte frames count
            // as 250.
            reader->frameCount_ = bytes / frameBytes;
            reader->framesLeft_ = reader->frameCount_;
            return reader;
        } else if (!file.skip(size + (size % 2))) {
            *error = QStringLiteral("truncated chunk");
            return nullptr;
        }
    }
}

// Goes on where the last call stopped. `planes` is resized to the frames delivered, which may be
// fewer than asked for near the end; when 0 is returned the planes keep their earlier length, so
// go by the return value.
qint64 WavReader::read(std::vector<std::vector<float>>& planes, qint64 maxFrames) {
    const qint64 frames = std::min(maxFrames, framesLeft_);
    planes.resize(size_t(channels_));
    if (frames <= 0)
        return 0;
    const qint64 sampleBytes = bitsPerSample_ / 8;
    raw_.resize(size_t(frames * channels_ * sampleBytes));
    // framesLeft_ was bounded by the file's length in open(), so a short read here is a failure
    // and not the normal end.
    if (file_.read(raw_.data(), qint64(raw_.size())) != qint64(raw_.size()))
        return -1;
    for (auto& plane : planes)
        plane.resize(size_t(frames));
    const char* p = raw_.data();
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < channels_; ++c, p += sampleBytes) {
            // Integers are scaled to [-1, 1): -32768 becomes -1.0 and 16384 becomes 0.5. Floats
            // are passed on unscaled and unclamped.
            planes[size_t(c)][size_t(f)] = isFloat_
                                               ? qFromLittleEndian<float>(p)
                                               : float(qFromLittleEndian<qint16>(p)) / 32768.0f;
        }
    }
    framesLeft_ -= frames;
    return frames;
}

// The header is written at once with zero sizes, so samples can simply be appended behind it. A
// newly created file is readable and writable by its owner only.
std::unique_ptr<WavWriter> WavWriter::create(const QString& path, int sampleRate, int channels,
                                             QString* error) {
    auto writer = std::unique_ptr<WavWriter>(new WavWriter);
    writer->file_.setFileName(path);
    writer->channels_ = channels;
    writer->sampleRate_ = sampleRate;
    // Unbuffered: a write that fails is seen at once, not when a buffer is flushed later.
    if (!writer->file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        writer->file_.write(header(sampleRate, channels, 0)) != headerBytes) {
        *error = fileErrorText(writer->file_.errorString());
        return nullptr;
    }
    return writer;
}

// The result of close() is lost here; a caller that needs to know whether the file is complete
// calls close() itself first, after which this does nothing.
WavWriter::~WavWriter() {
    close();
}

// `samples` must hold `frames` times the channel count. After one failure every later call is
// refused, so no gap can arise in the middle of the sound.
bool WavWriter::write(const float* samples, qint64 frames) {
    if (failed_ || !file_.isOpen())
        return false;
    buffer_.resize(size_t(frames * channels_));
    for (size_t i = 0; i < buffer_.size(); ++i) {
        // Clamped first, as a louder sample would not fit into 16 bits. 1.0 becomes 32767, -1.0
        // becomes -32767 and 0.5 becomes 16384.
        const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
        buffer_[i] = qToLittleEndian<qint16>(qint16(std::lround(clamped * 32767.0f)));
    }
    const qint64 bytes = qint64(buffer_.size() * sizeof(qint16));
    if (file_.write(reinterpret_cast<const char*>(buffer_.data()), bytes) != bytes)
        return fail();
    // Counted only once the whole block is written, since fail() cuts the file back to this
    // length.
    dataBytes_ += bytes;
    // The header's sizes follow the data about once a second, so a recording cut short by a
    // crash is still a WAV file that plays up to that point.
    if (dataBytes_ - headerDataBytes_ >= qint64(sampleRate_) * channels_ * 2) {
        // updateHeader() leaves the position behind the header; without the seek the next block
        // would overwrite the first samples.
        if (!updateHeader() || !file_.seek(headerBytes + dataBytes_))
            return fail();
    }
    return true;
}

// Must be called straight after the failing operation, as further system calls may change errno.
// Returns false so that write() can pass it on.
bool WavWriter::fail() {
    // A write cut short by a full disk is no error to Qt, which only returns fewer bytes: the
    // reason is then the one the system gave for the rest.
    const int cause = errno;
    failed_ = true;
    error_ = file_.error() != QFileDevice::NoError ? fileErrorText(file_.errorString())
                                                   : systemErrorText(cause);
    // Part of a block may have reached the disk; cut back to the last whole write so the
    // sizes the header states are the file's.
    file_.unsetError();
    if (!file_.resize(headerBytes + dataBytes_))
        qCWarning(lcRecording) << "a WAV file could not be cut back to its last whole write";
    return false;
}

// Moves the file position to the end of the header; whoever writes on must seek back.
bool WavWriter::updateHeader() {
    // Capped at 4294967259 so that header() can add 36 without overflowing 32 bits.
    const quint32 size = quint32(std::min<qint64>(dataBytes_, 0xFFFFFFFFll - 36));
    if (!file_.seek(0) || file_.write(header(sampleRate_, channels_, size)) != headerBytes ||
        !file_.flush())
        return false;
    headerDataBytes_ = dataBytes_;
    return true;
}

// Works in place and touches only the two size fields. It accepts just the layout header() makes,
// with the data chunk at byte 36; a WAV with further chunks before its data is refused unchanged.
bool repairWavHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray start = file.read(headerBytes);
    if (start.size() < headerBytes || !start.startsWith("RIFF") || start.mid(8, 4) != "WAVE" ||
        start.mid(36, 4) != "data")
        return false;
    const int blockAlign = qFromLittleEndian<quint16>(start.constData() + 32);
    qint64 data = file.size() - headerBytes;
    // Leaves out a frame that was only partly written: with 4-byte frames, 1003 bytes become 1000.
    if (blockAlign > 0)
        data -= data % blockAlign;
    data = std::min<qint64>(data, 0xFFFFFFFFll - 36);
    char sizes[4];
    qToLittleEndian<quint32>(quint32(36 + data), sizes);
    if (!file.seek(4) || file.write(sizes, 4) != 4)
        return false;
    qToLittleEndian<quint32>(quint32(data), sizes);
    // The flush brings a failure of the buffered writes into the result.
    return file.seek(40) && file.write(sizes, 4) == 4 && file.flush();
}

// May be called repeatedly: once the file is closed, it only reports again whether anything
// failed.
bool WavWriter::close() {
    if (!file_.isOpen())
        return !failed_;
    // Also after a failed write: the header then covers what was written before it.
    if (!updateHeader() && !failed_) {
        // Reached only without an earlier failure, so the first reason is never replaced by a
        // later one.
        failed_ = true;
        error_ = fileErrorText(file_.errorString());
    }
    file_.close();
    return !failed_;
}

// The size is known beforehand, so the header is right from the start and needs no update.
// `interleaved` counts single samples, not frames.
bool writeWavFile(const QString& path, int sampleRate, int channels,
                  const std::vector<qint16>& interleaved) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 bytes = qint64(interleaved.size() * sizeof(qint16));
    std::vector<qint16> little(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), little.begin(),
                   [](qint16 s) { return qToLittleEndian<qint16>(s); });
    return file.write(header(sampleRate, channels, quint32(bytes))) == headerBytes &&
           file.write(reinterpret_cast<const char*>(little.data()), bytes) == bytes;
}
