#include "recording/RecordingEngine.h"

#include "platform/EngineLibrary.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const RecordingEngineLibrary* vistrelRecordingEngineLibrary() __attribute__((weak));

const RecordingEngineLibrary* recordingEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kRecordingEngineLibraryFile, "vistrelRecordingEngineLibrary",
        "libavcodec59 libavformat59 libswscale6 libmp3lame0", "RecordingEngine",
        QT_TRANSLATE_NOOP("RecordingEngine", "录制编码器无法载入，请安装 %1 软件包后重试（%2）")};
    return engineTable(module, vistrelRecordingEngineLibrary, error);
}

namespace RecordingEngine {

std::unique_ptr<MovieOutput> openMovie(const MovieWriter::Settings& settings, QString* error) {
    const RecordingEngineLibrary* engine = recordingEngineLibrary(error);
    return engine ? engine->openMovie(settings, error) : nullptr;
}

std::optional<QString> encodeMp3(const QString& input, const QString& output, int bitrateKbps) {
    QString error;
    const RecordingEngineLibrary* engine = recordingEngineLibrary(&error);
    return engine ? engine->encodeMp3(input, output, bitrateKbps) : std::optional<QString>(error);
}

std::optional<QString> encodeM4a(const QString& input, const QString& output) {
    QString error;
    const RecordingEngineLibrary* engine = recordingEngineLibrary(&error);
    return engine ? engine->encodeM4a(input, output) : std::optional<QString>(error);
}

} // namespace RecordingEngine
