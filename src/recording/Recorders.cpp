#include "recording/Recorders.h"

namespace {

class RealScreenRecording final : public ScreenRecording {
public:
    RealScreenRecording(const QString& path, RecordingCodec codec, RecordingContainer container)
        : recorder_(path, codec, container) {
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
    void pause() override { recorder_.pause(); }
    void resume() override { recorder_.resume(); }
    Finished stop() override {
        auto result = recorder_.stop();
        if (const auto* file = std::get_if<QString>(&result))
            return {*file, std::nullopt};
        const auto& error = std::get<RecorderError>(result);
        return {error.keptFile, error.description()};
    }

private:
    ScreenRecorder recorder_;
};

} // namespace

std::unique_ptr<ScreenRecording> makeScreenRecording(const QString& path, RecordingCodec codec,
                                                     RecordingContainer container) {
    return std::make_unique<RealScreenRecording>(path, codec, container);
}
