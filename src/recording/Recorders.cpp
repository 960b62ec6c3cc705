/*
 * Puts ScreenRecorder behind the ScreenRecording interface, so callers see texts and a Finished
 * instead of RecorderError and a variant. Stopping also works out the share of lost frames, which
 * is logged and may become a notice for the user.
 */
#include "recording/Recorders.h"

#include "recording/RecordingLog.h"

#include <QCoreApplication>

// With no frames at all there is neither a log line nor a division by zero. 970 written and 30
// dropped give 3 %, told as 3.0; 980 and 20 give exactly 2 %, which is not above the limit and is
// only logged.
std::optional<QString> droppedFramesNotice(quint64 written, quint64 dropped) {
    const quint64 offered = written + dropped;
    if (offered == 0)
        return std::nullopt;
    const double share = 100.0 * double(dropped) / double(offered);
    qCInfo(lcRecording).nospace() << "Recording stopped: " << written << " frames written, "
                                  << dropped << " dropped (" << share << " %)";
    if (share <= droppedFramesWorthTelling)
        return std::nullopt;
    return QCoreApplication::translate("RecordingController",
                                       "已保存录制文件，但电脑太忙，丢失了 %1% 的画面")
        .arg(QString::number(share, 'f', 1));
}

namespace {

class RealScreenRecording final : public ScreenRecording {
public:
    RealScreenRecording(const QString& path, RecordingCodec codec, RecordingContainer container)
        : recorder_(path, codec, container) {
        // onError is read when the error arrives, on a recorder thread, so it has to be set before
        // start() and left alone while recording.
        recorder_.onError = [this](const RecorderError& error) {
            if (onError)
                onError(error.description());
        };
    }
    std::optional<QString> start(const ScreenRecorder::StartRequest& request) override {
        if (const auto error = recorder_.start(request))
            return error->description();
        return std::nullopt;
    }
    bool recordsSound() const override { return recorder_.hasSound(); }
    void pause() override { recorder_.pause(); }
    void resume() override { recorder_.resume(); }
    Finished stop() override {
        auto result = recorder_.stop();
        // Asked for on both outcomes, so a failed recording's counts are logged too, though its
        // notice is not handed on.
        const auto notice =
            droppedFramesNotice(recorder_.capturedFrames(), recorder_.droppedFrames());
        if (const auto* file = std::get_if<QString>(&result))
            return {*file, std::nullopt, notice};
        const auto& error = std::get<RecorderError>(result);
        return {error.keptFile, error.description(), std::nullopt};
    }

private:
    ScreenRecorder recorder_;
};

} // namespace

std::unique_ptr<ScreenRecording> makeInProcessScreenRecording(const QString& path,
                                                              RecordingCodec codec,
                                                              RecordingContainer container) {
    return std::make_unique<RealScreenRecording>(path, codec, container);
}
