#include "recording/ScreenRecorder.h"

#include "platform/ProcessMemory.h"
#include "recording/FrameCaptureLoop.h"
#include "recording/PauseTimeline.h"
#include "recording/RecordingEngine.h"
#include "recording/RecordingGeometry.h"
#include "recording/RecordingLog.h"
#include "recording/SampleQueue.h"
#include "recording/SoundDrain.h"
#include "recording/SoundMixer.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>

namespace {

// Frames waiting for the encoder, in the movie's colour, bounded in number and in bytes so that
// a recording whose encoder falls behind does not hold a hundred megabytes of frames. x264
// takes each frame at once and works on it in slices: four ride out a hiccup at 1080p. At 4K
// a second frame waiting held 12 MB more, the recorder's peak over 400 MB, and kept no more
// frames: in two back-to-back pairs on a busy machine (6 shared cores at load 19-21) 52 and
// 53 % were dropped with one waiting, 54 and 68 % with two.
// x265 stalls at every key frame, which on the scrolling scene at 1080p costs as much CPU as
// thirty other frames and takes 0.3 s on four cores, nine frames' time: sixteen wait through
// it (four at 4K). Measured pinned to four cores shared with other work (load 6-7), seven
// recordings dropped 4.8 % of their frames on average with eight waiting, six 2.4 % with
// sixteen (4-6.5 % with four on a quieter machine), for 25 MB more at the peak.
std::size_t frameQueueCapacity(RecordingCodec codec, QSize movieSize) {
    const bool hevc = codec == RecordingCodec::hevc;
    const std::size_t limit = hevc ? SampleQueue::largestFrameCapacity : 4;
    const std::size_t bytes = (hevc ? 48 : 16) * std::size_t(1024 * 1024);
    const std::size_t frameBytes = std::max<std::size_t>(1, Yuv420Picture::byteCount(movieSize));
    return std::clamp<std::size_t>(bytes / frameBytes, 1, limit);
}
constexpr std::int64_t soundBlockNs =
    std::int64_t(SoundMixer::blockFrames) * 1'000'000'000 / SoundMixer::sampleRate;

RecorderError failure(RecorderError::Kind kind, QString message = {}) {
    return {kind, std::move(message), {}};
}

} // namespace

ScreenRecorder::Sources ScreenRecorder::systemSources() {
    return {createScreenSource(), createCursorSource(), startSoundCapture, "libx265"};
}

ScreenRecorder::ScreenRecorder(QString outputPath, RecordingCodec codec,
                               RecordingContainer container, Sources sources)
    : outputPath_(std::move(outputPath))
    , codec_(codec)
    , container_(container)
    , sources_(std::move(sources))
    , codecInUse_(codec) {}

ScreenRecorder::~ScreenRecorder() {
    freeGivingMemoryBack([this] {
        tearDown();
        writer_.reset();
        capture_.reset();
    });
}

std::optional<RecorderError> ScreenRecorder::start(const StartRequest& request) {
    if (status_ != Status::created)
        return failure(RecorderError::Kind::alreadyRunning);
    const QSize size = RecordingGeometry::evenOutputSize(request.width, request.height);
    const QRect area = RecordingGeometry::captureArea(request.display.geometry, request.sourceRect,
                                                      request.pixelsPerPoint);
    // One look at the display before anything is created: a display that cannot be read fails
    // the start. The pixels are only lent, as the capture loop takes them: a grab is a copy,
    // which the source keeps for its next grab, 33 MB at 4K held through the whole recording.
    bool readable = false;
    const QString unreadable =
        sources_.screen->lendGrab(area, [&readable](QImage&) { readable = true; });
    if (!readable)
        return failure(RecorderError::Kind::writerFailed, unreadable);
    QFile::remove(outputPath_);

    queue_ = std::make_unique<SampleQueue>(frameQueueCapacity(codec_, size));
    timeline_ = std::make_unique<PauseTimeline>();
    mixer_ = std::make_unique<SoundMixer>(
        std::array<bool, SoundMixer::sourceCount>{request.systemAudio, request.microphone});
    soundArrivals_ = std::make_unique<SoundDrain::SoundArrivals>(
        std::array<bool, 2>{request.systemAudio, request.microphone}, SoundDrain::steadyNowNs());
    if ((request.systemAudio || request.microphone) && sources_.startSound) {
        QString soundError;
        soundCapture_ = sources_.startSound(
            {request.systemAudio, request.microphone},
            [this](const SoundChunk& chunk) { handleSound(chunk); }, &soundError);
        // Without a sound server the movie is still recorded, silent.
        if (!soundCapture_)
            qCInfo(lcRecording) << "Recording without sound:" << soundError;
    }

    QString writerError;
    writer_ = RecordingEngine::openMovie(
        {outputPath_, container_, codec_, size, soundCapture_ != nullptr, sources_.hevcEncoder},
        &writerError);
    if (!writer_) {
        soundCapture_.reset();
        return failure(RecorderError::Kind::writerFailed, writerError);
    }
    codecInUse_ = writer_->codec();
    worker_ = std::make_unique<std::thread>([this] { runWorker(); });
    capture_ = std::make_unique<FrameCaptureLoop>(
        sources_.screen, sources_.cursor, area, size, *queue_, [this](const QString& reason) {
            reportError(failure(RecorderError::Kind::captureFailed, reason));
        });
    capture_->start();
    status_ = Status::running;
    return std::nullopt;
}

void ScreenRecorder::handleSound(const SoundChunk& chunk) {
    const int source = chunk.source == SoundSourceKind::systemSound ? 0 : 1;
    const std::lock_guard lock(mixerMutex_);
    soundArrivals_->note(chunk);
    const int frames = SoundDrain::framesCapturedBefore(chunk, soundEndNs_);
    for (SoundBlock& block :
         mixer_->add(source, chunk.samples, frames, chunk.captureTimeNs, chunk.followsOn))
        queue_->pushSound(std::move(block));
    soundArrived_.notify_all();
}

void ScreenRecorder::pause() {
    const std::lock_guard lock(controlMutex_);
    if (status_ != Status::running)
        return;
    status_ = Status::paused;
    capture_->setPaused(true);
    queue_->pushStep(SampleQueue::Step::pause);
}

void ScreenRecorder::resume() {
    const std::lock_guard lock(controlMutex_);
    if (status_ != Status::paused)
        return;
    status_ = Status::running;
    queue_->pushStep(SampleQueue::Step::resume);
    capture_->setPaused(false);
}

void ScreenRecorder::runWorker() {
    while (std::optional<SampleQueue::Item> item = queue_->pop()) {
        if (auto* frame = std::get_if<SampleQueue::Frame>(&*item)) {
            const auto time = timeline_->adjustFrame(frame->captureTimeNs, frame->durationNs);
            if (!time)
                continue;
            const std::int64_t timeNs = *time - timeline_->sessionStart();
            if (frame->picture ? writer_->writePicture(std::move(frame->picture), timeNs)
                               : writer_->writeFrame(frame->image, timeNs))
                ++writtenFrames_;
            else
                reportError(failure(RecorderError::Kind::writerFailed, writer_->error()));
        } else if (auto* block = std::get_if<SoundBlock>(&*item)) {
            const auto time = timeline_->adjustSound(block->captureTimeNs, soundBlockNs);
            if (time && !writer_->writeSound(*block, *time - timeline_->sessionStart()))
                reportError(failure(RecorderError::Kind::writerFailed, writer_->error()));
        } else if (std::get<SampleQueue::Step>(*item) == SampleQueue::Step::pause) {
            timeline_->pause();
        } else {
            timeline_->resume();
        }
    }
}

void ScreenRecorder::reportError(const RecorderError& error) {
    std::function<void(const RecorderError&)> handler;
    {
        const std::lock_guard lock(errorMutex_);
        if (errorReported_)
            return;
        errorReported_ = true;
        lastError_ = error;
        handler = onError;
    }
    qCWarning(lcRecording) << "Recording failed:" << error.description();
    if (handler)
        handler(error);
}

void ScreenRecorder::tearDown() {
    const std::int64_t stopNs = SoundDrain::steadyNowNs();
    if (capture_)
        capture_->stop();
    if (soundCapture_ && mixer_) {
        // The sound server hands over the last moments before the stop later, up to its
        // hold-back; without this wait they would be missing at the end of the movie.
        std::unique_lock lock(mixerMutex_);
        soundEndNs_ = stopNs;
        const auto wait = SoundDrain::lastSoundWait(*soundCapture_);
        soundArrived_.wait_for(lock, wait, [&] { return soundArrivals_->reached(stopNs, wait); });
    }
    soundCapture_.reset();
    if (queue_) {
        {
            const std::lock_guard lock(mixerMutex_);
            for (SoundBlock& block : mixer_->flush(stopNs))
                queue_->pushSound(std::move(block));
        }
        queue_->close();
    }
    if (worker_ && worker_->joinable())
        worker_->join();
}

std::variant<QString, RecorderError> ScreenRecorder::stop() {
    {
        const std::lock_guard lock(controlMutex_);
        if (status_ != Status::running && status_ != Status::paused)
            return failure(RecorderError::Kind::noFrames);
        status_ = Status::stopping;
    }
    tearDown();
    std::variant<QString, RecorderError> result = outputPath_;
    if (timeline_->hasStarted()) {
        if (!writer_->finish()) {
            const QString message = writer_->error();
            RecorderError error = failure(
                RecorderError::Kind::writerFailed,
                message.isEmpty() ? QCoreApplication::translate("ScreenRecorder", "写入失败")
                                  : message);
            error.keptFile = writer_->keptFile();
            result = std::move(error);
        }
    } else {
        writer_->cancel();
        const std::lock_guard lock(errorMutex_);
        result = lastError_.value_or(failure(RecorderError::Kind::noFrames));
    }
    // The encoder's frames were made on the worker thread and the pictures on the capture
    // thread, in a heap of their own.
    freeGivingMemoryBack([this] {
        writer_.reset();
        capture_->releaseFrames();
    });
    status_ = Status::finished;
    return result;
}

quint64 ScreenRecorder::droppedFrames() const {
    return capture_ ? capture_->droppedFrames() : 0;
}

quint64 ScreenRecorder::capturedFrames() const {
    return writtenFrames_;
}
