#include "recording/AudioRecorder.h"

#include "recording/RecordingEngine.h"
#include "recording/RecordingLog.h"
#include "recording/WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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
    capture_.reset();
    const std::lock_guard lock(mutex_);
    wav_.reset();
}

QString AudioRecorder::pcmPath() const {
    const QFileInfo info(outputPath_);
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
    const std::lock_guard lock(mutex_);
    if (!wav_ || chunk.frames <= 0)
        return;
    mono_.resize(size_t(chunk.frames));
    for (int i = 0; i < chunk.frames; ++i)
        mono_[size_t(i)] = (chunk.samples[2 * i] + chunk.samples[2 * i + 1]) * 0.5f;
    wav_->write(mono_.data(), chunk.frames);
}

SoundRecording::Finished AudioRecorder::stop() {
    if (!capture_)
        return {{}, RecorderError{RecorderError::Kind::noFile}.description()};
    capture_.reset();
    bool written = false;
    {
        const std::lock_guard lock(mutex_);
        written = wav_ && wav_->close();
        wav_.reset();
    }
    const QString wav = pcmPath();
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
    QFile::remove(wav);
    return {outputPath_, std::nullopt};
}
