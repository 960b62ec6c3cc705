#include "recording/FrameCaptureLoop.h"

#include "recording/CursorOverlay.h"
#include "recording/RecordingLog.h"

#include <algorithm>
#include <cstring>

namespace {

// About a second of failed grabs in a row: the display has gone, not a passing hiccup.
constexpr int failuresBeforeGivingUp = 30;

} // namespace

FrameCaptureLoop::FrameCaptureLoop(std::shared_ptr<ScreenSource> screen,
                                   std::shared_ptr<CursorSource> cursor, QRect area,
                                   QSize movieSize, SampleQueue& queue, FailureHandler onFailure)
    : screen_(std::move(screen))
    , cursor_(std::move(cursor))
    , area_(area)
    , movieSize_(movieSize)
    , queue_(queue)
    , onFailure_(std::move(onFailure)) {}

FrameCaptureLoop::~FrameCaptureLoop() {
    stop();
}

void FrameCaptureLoop::start() {
    thread_ = std::thread([this] { run(); });
}

void FrameCaptureLoop::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (!thread_.joinable())
        return;
    thread_.join();
    // Where a busy machine's dropped frames come from: the grab itself running late, or an
    // encoder that could not keep up.
    qCInfo(lcRecording).nospace() << "Capture: " << stages_.frames << " frames, grab "
                                  << stages_.averageGrabMs() << " ms and conversion "
                                  << stages_.averageConversionMs() << " ms on average; ticks "
                                  << "dropped " << stages_.late << " late, "
                                  << stages_.encoderBehind << " with the encoder behind";
}

void FrameCaptureLoop::releaseFrames() {
    pool_ = {};
    pictures_ = {};
}

bool FrameCaptureLoop::sleepUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_until(lock, deadline, [this] { return stopping_; });
}

void FrameCaptureLoop::run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The n-th tick lies at n thirtieths of a second exactly, not at n rounded intervals, so
    // that the frames' times stay on the movie's 30 Hz grid however long the recording runs.
    const auto tickTime = [start](std::int64_t n) {
        return start + std::chrono::nanoseconds(n * 1'000'000'000 / framesPerSecond);
    };
    std::int64_t tick = 0;
    int failures = 0;
    while (sleepUntil(tickTime(tick))) {
        const auto now = Clock::now();
        // Ticks that passed while the last grab ran are frames lost. The frame grabbed now
        // belongs to the latest tick and carries its time, not the moment the thread woke: a
        // movie whose frames lie on the grid plays at a constant rate.
        const std::int64_t latest =
            std::chrono::nanoseconds(now - start).count() * framesPerSecond / 1'000'000'000;
        const std::int64_t late = std::max<std::int64_t>(latest - tick, 0);
        tick += late;
        const auto frameTime = tickTime(tick++);
        if (paused_)
            continue;
        dropped_ += quint64(late);
        stages_.late += quint64(late);
        // The encoder is behind: a frame grabbed and converted now would only be refused, and
        // what it costs (at 4K 7 to 13 ms of conversion here and the X server's copy of the
        // screen) is CPU the encoder lacks to catch up.
        if (!queue_.hasRoomForFrame()) {
            ++dropped_;
            ++stages_.encoderBehind;
            continue;
        }

        // The pointer is asked for before the screen, which waits for the reading meanwhile.
        const std::optional<CursorImage> pointer = cursor_ ? cursor_->cursor() : std::nullopt;
        std::shared_ptr<const Yuv420Picture> picture;
        QImage unconverted;
        // The pixels are read where the display server left them: converted there, they are
        // never copied whole.
        const auto asked = Clock::now();
        const QString error = screen_->lendGrab(area_, [&](QImage& image) {
            const auto grabbed = Clock::now();
            if (pointer)
                drawCursor(image, area_.topLeft(), *pointer);
            picture = convertForMovie(image);
            if (!picture)
                unconverted = keptCopy(image);
            stages_.add(grabbed - asked, Clock::now() - grabbed);
        });
        if (!picture && unconverted.isNull()) {
            if (++failures == failuresBeforeGivingUp) {
                qCWarning(lcRecording) << "Screen grabs keep failing; capture ends";
                onFailure_(error);
                return;
            }
            ++dropped_;
            continue;
        }
        failures = 0;
        const auto taken =
            std::chrono::duration_cast<std::chrono::nanoseconds>(frameTime.time_since_epoch())
                .count();
        if (queue_.pushFrame({std::move(picture), unconverted, taken, frameIntervalNs}))
            ++queued_;
        else
            ++dropped_;
    }
}

QImage FrameCaptureLoop::keptCopy(const QImage& image) {
    // A frame no longer queued is copied into again; a slot never used yet gets its memory on
    // its first copy.
    QImage& slot = *std::find_if(pool_.begin(), pool_.end() - 1, [](const QImage& frame) {
        return frame.isNull() || frame.isDetached();
    });
    if (slot.size() != image.size() || slot.format() != image.format() || !slot.isDetached())
        slot = QImage(image.size(), image.format());
    if (slot.isNull())
        return {};
    const auto rowBytes = std::size_t(std::min(slot.bytesPerLine(), image.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(slot.scanLine(y), image.constScanLine(y), rowBytes);
    return slot;
}

std::shared_ptr<const Yuv420Picture> FrameCaptureLoop::convertForMovie(const QImage& image) {
    // The movie's size is the area's made even: an odd last column or row is left out.
    const QSize extra = image.size() - movieSize_;
    if (extra.width() < 0 || extra.width() > 1 || extra.height() < 0 || extra.height() > 1 ||
        image.depth() != 32)
        return nullptr;
    auto slot = std::find_if(pictures_.begin(), pictures_.end() - 1,
                             [](const std::shared_ptr<Yuv420Picture>& picture) {
                                 return !picture || picture.use_count() == 1;
                             });
    std::shared_ptr<Yuv420Picture>& picture = *slot;
    if (!picture || picture.use_count() != 1)
        picture = std::make_shared<Yuv420Picture>(movieSize_);
    // The encoder's last reads of the picture happen before the count that let it go.
    std::atomic_thread_fence(std::memory_order_acquire);
    convertBgrxToYuv420(image.constBits(), int(image.bytesPerLine()), movieSize_.width(),
                        movieSize_.height(), picture->planes());
    return picture;
}
