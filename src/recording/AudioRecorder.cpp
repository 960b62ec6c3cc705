/*
 * Captures the microphone into a WAV and converts that to the target format at the stop. Chunks
 * reach write through the capture's handler, go into the mixer by their times and come out as
 * blocks, which writeBlocks cuts at the stop and folds to mono. mutex_ guards the writer, mixer,
 * arrivals and first write error, which the handler shares with start and stop. stop fixes the end
 * time, waits for late sound, ends the capture, flushes the mixer and closes the WAV before
 * converting it.
 */
#include "recording/AudioRecorder.h"

#include "recording/RecordingEngine.h"
#include "recording/RecordingLog.h"
#include "recording/SoundDrain.h"
#include "recording/WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int mp3BitRateKbps = 192;
}

QString AudioRecorder::RecorderError::description() const {
    switch (kind) {
    case Kind::startFailed:
        return QCoreApplication::translate("AudioRecorder", "无法开始录音，请检查麦克风权限。");
    case Kind::noFile:
        return QCoreApplication::translate("AudioRecorder", "录音没有生成文件。");
    }
    return {};
}

AudioRecorder::AudioRecorder(QString outputPath, RecordingAudioFormat format, StartSound startSound)
    : outputPath_(std::move(outputPath))
    , format_(format)
    , startSound_(std::move(startSound)) {}

AudioRecorder::~AudioRecorder() {
    // Ended first and outside the lock, because the handler uses this object and takes mutex_.
    capture_.reset();
    const std::lock_guard lock(mutex_);
    wav_.reset();
}

QString AudioRecorder::pcmPath() const {
    return pcmPathFor(outputPath_);
}

QString AudioRecorder::pcmPathFor(const QString& outputPath) {
    const QFileInfo info(outputPath);
    // Only the last suffix is replaced: "talk.v2.m4a" gives "talk.v2.wav".
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".wav");
}

std::optional<QString> AudioRecorder::start() {
    if (capture_)
        return RecorderError{RecorderError::Kind::startFailed}.description();
    QFile::remove(pcmPath());
    QString why;
    {
        const std::lock_guard lock(mutex_);
        wav_ = WavWriter::create(pcmPath(), soundSampleRate, 1, &why);
        if (!wav_)
            return why;
        // Writer, start time and arrivals are set before the capture starts, as a chunk may come
        // in before startSound_ returns.
        soundStartNs_ = SoundDrain::steadyNowNs();
        arrivals_ = SoundDrain::SoundArrivals({false, true}, soundStartNs_);
    }
    capture_ = startSound_(
        {.systemSound = false, .microphone = true},
        [this](const SoundChunk& chunk) { write(chunk); }, &why);
    if (!capture_) {
        qCWarning(lcRecording) << "microphone did not start:" << why;
        const std::lock_guard lock(mutex_);
        wav_.reset();
        QFile::remove(pcmPath());
        return RecorderError{RecorderError::Kind::startFailed}.description();
    }
    return std::nullopt;
}

void AudioRecorder::write(const SoundChunk& chunk) {
    std::optional<QString> brokeOff;
    {
        const std::lock_guard lock(mutex_);
        if (!wav_ || chunk.frames <= 0)
            return;
        // Noted before any trimming, so that even a chunk wholly past the stop can end the wait in
        // stop.
        arrivals_.note(chunk);
        soundArrived_.notify_all();
        const int from = SoundDrain::framesCapturedBefore(chunk, soundStartNs_);
        const int to = SoundDrain::framesCapturedBefore(chunk, soundEndNs_);
        if (to <= from || writeFailure_)
            return;
        // Skipping frames moves the time on to match: 240 frames at 48 kHz add 5,000,000 ns. The
        // product is formed in 64 bits, before the division.
        const std::int64_t fromNs =
            chunk.captureTimeNs + std::int64_t(from) * 1'000'000'000 / soundSampleRate;
        writeBlocks(mixer_.add(1, chunk.samples + std::ptrdiff_t(from) * soundChannels, to - from,
                               fromNs, chunk.followsOn));
        // Set only by the chunk whose write failed; later ones return above, so onError is called
        // once from here.
        brokeOff = writeFailure_;
    }
    // Outside the lock: the stop it leads to takes the lock too.
    if (brokeOff && onError)
        onError(*brokeOff);
}

// The caller holds mutex_ and has checked that wav_ exists.
void AudioRecorder::writeBlocks(const std::vector<SoundBlock>& blocks) {
    for (const SoundBlock& block : blocks) {
        // The last block is padded past the stop.
        const int frames =
            SoundDrain::framesCapturedBefore({SoundSourceKind::microphone, block.samples.data(),
                                              SoundMixer::blockFrames, block.captureTimeNs},
                                             soundEndNs_);
        mono_.resize(std::size_t(frames));
        // Samples are interleaved left and right: 0.5 and 0.1 become 0.3.
        for (int i = 0; i < frames; ++i)
            mono_[std::size_t(i)] =
                (block.samples[std::size_t(2 * i)] + block.samples[std::size_t(2 * i + 1)]) * 0.5f;
        if (frames > 0 && !wav_->write(mono_.data(), frames)) {
            writeFailure_ = QCoreApplication::translate("AudioRecorder", "无法写入录音文件（%1）")
                                .arg(wav_->error());
            qCWarning(lcRecording) << "sound recording broke off:" << *writeFailure_;
            return;
        }
    }
}

SoundRecording::Finished AudioRecorder::stop() {
    if (!capture_)
        return {{}, RecorderError{RecorderError::Kind::noFile}.description()};
    {
        // The server hands over the last words later, up to its hold-back.
        std::unique_lock lock(mutex_);
        const std::int64_t stopNs = SoundDrain::steadyNowNs();
        // Set under the lock, so chunks that arrive during the wait are trimmed to this moment.
        // The wait releases the lock to let write run, and recording ends normally even if it
        // times out.
        soundEndNs_ = stopNs;
        const auto wait = SoundDrain::lastSoundWait(*capture_);
        soundArrived_.wait_for(lock, wait, [&] { return arrivals_.reached(stopNs, wait); });
    }
    // Must precede the flush, so that the mixer's remainder is the last sound written, and happens
    // without the lock the handler needs.
    capture_.reset();
    bool written = false;
    std::optional<QString> writeFailure;
    {
        const std::lock_guard lock(mutex_);
        if (wav_ && !writeFailure_)
            writeBlocks(mixer_.flush(soundEndNs_));
        written = wav_ && wav_->close();
        wav_.reset();
        // Copied after the flush, which may itself have failed to write.
        writeFailure = writeFailure_;
    }
    const QString wav = pcmPath();
    // The WAV holds what was recorded up to the failed write; a conversion would need room
    // the disk does not have.
    if (writeFailure)
        return {wav, writeFailure};
    if (!written) {
        if (QFile::exists(wav))
            return {wav, RecorderError{RecorderError::Kind::noFile}.description()};
        return {{}, RecorderError{RecorderError::Kind::noFile}.description()};
    }
    const std::optional<QString> failure =
        format_ == RecordingAudioFormat::mp3
            ? RecordingEngine::encodeMp3(wav, outputPath_, mp3BitRateKbps)
            : RecordingEngine::encodeM4a(wav, outputPath_);
    if (failure) {
        qCWarning(lcRecording) << "sound conversion failed; keeping the WAV";
        return {wav, failure};
    }
    // Deleted only after a successful conversion; until then it is the copy handed back on
    // failure.
    QFile::remove(wav);
    return {outputPath_, std::nullopt};
}
