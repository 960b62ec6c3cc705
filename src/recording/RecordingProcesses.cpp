/*
 * Adapts the recorder interfaces to a RecorderProcess, one for screen recordings and one for
 * sound. The constructor fixes the command line (mode, output path, then formats in their raw
 * stored form) and the files that belong to the recording; start() sends the encoded request, and
 * later calls become commands to the process. Errors travel the other way, from the process
 * through onError to whoever set it.
 */
#include "recording/RecordingProcesses.h"

#include "app/StoredEnum.h"
#include "recording/AudioRecorder.h"
#include "recording/RecorderProcess.h"

using RecorderProcessMessages::Command;

namespace {

class ScreenRecordingProcess final : public ScreenRecording {
public:
    ScreenRecordingProcess(const QString& program, const QString& path, RecordingCodec codec,
                           RecordingContainer container)
        : process_(program, {QStringLiteral("screen"), path, toRaw(codec), toRaw(container)},
                   {path}) {
        // onError is looked up when an error arrives, so the owner may set it after construction,
        // as startScreenRecorder does. The lambda holds this, which is sound because process_ is a
        // member and goes with the object.
        process_.onError = [this](const QString& description) {
            if (onError)
                onError(description);
        };
    }
    std::optional<QString> start(const ScreenRecorder::StartRequest& request) override {
        return process_.start(RecorderProcessMessages::encodeStart(request));
    }
    bool recordsSound() const override { return process_.recordsSound(); }
    void pause() override { process_.send(Command::pause); }
    void resume() override { process_.send(Command::resume); }
    Finished stop() override { return process_.stop(); }

private:
    RecorderProcess process_;
};

class SoundRecordingProcess final : public SoundRecording {
public:
    // The order of the arguments is a contract with the recorder command: the mode word first,
    // then the path, then the format.
    SoundRecordingProcess(const QString& program, const QString& path, RecordingAudioFormat format)
        : process_(program, {QStringLiteral("sound"), path, toRaw(format)},
                   // The samples hold the whole recording; the converted file is whole only
                   // once the process has answered.
                   {AudioRecorder::pcmPathFor(path), path}) {
        process_.onError = [this](const QString& description) {
            if (onError)
                onError(description);
        };
    }
    std::optional<QString> start() override {
        return process_.start(RecorderProcessMessages::encodeStart());
    }
    Finished stop() override {
        // The process's result is of another type than this interface's Finished, so file and
        // failure are moved over one by one.
        auto finished = process_.stop();
        return {std::move(finished.file), std::move(finished.failure)};
    }

private:
    RecorderProcess process_;
};

} // namespace

std::unique_ptr<ScreenRecording> makeScreenRecordingProcess(const QString& program,
                                                            const QString& path,
                                                            RecordingCodec codec,
                                                            RecordingContainer container) {
    return std::make_unique<ScreenRecordingProcess>(program, path, codec, container);
}

std::unique_ptr<SoundRecording> makeSoundRecordingProcess(const QString& program,
                                                          const QString& path,
                                                          RecordingAudioFormat format) {
    return std::make_unique<SoundRecordingProcess>(program, path, format);
}
