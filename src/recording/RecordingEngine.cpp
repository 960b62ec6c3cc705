/*
 * Runs the recorder's encoding jobs inside the engine library and keeps what comes out of it from
 * depending on the library being loaded. Each job first takes a use of the library through
 * useRecordingEngine: a conversion holds it for the length of the call, while an opened movie
 * carries it along inside a MovieInLibrary until the movie is destroyed. Texts of the engine pass
 * through ownedText before the use that covers them can end.
 */
#include "recording/RecordingEngine.h"

#include "platform/EngineLibraryUse.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const RecordingEngineLibrary* vistrelRecordingEngineLibrary() __attribute__((weak));

namespace {

EngineUse<RecordingEngineLibrary> useRecordingEngine(QString* error) {
    static constexpr EngineModule module{
        kRecordingEngineLibraryFile, "vistrelRecordingEngineLibrary",
        "libavcodec59 libavformat59 libswscale6 libmp3lame0", "RecordingEngine",
        QT_TRANSLATE_NOOP("RecordingEngine", "录制编码器无法载入，请安装 %1 软件包后重试（%2）")};
    // A weak function that nothing defines has a null address, so this argument also tells whether
    // the engine is linked in.
    return useEngine(module, vistrelRecordingEngineLibrary, error);
}

// A movie of the library with a use of it: the movie goes first, then the use, so the library
// is never closed under the movie's encoders.
class MovieInLibrary final : public MovieOutput {
public:
    MovieInLibrary(std::unique_ptr<MovieOutput> movie, EngineUse<RecordingEngineLibrary> library)
        : library_(std::move(library))
        , movie_(std::move(movie)) {}

    bool writeFrame(const QImage& frame, std::int64_t timeNs) override {
        return movie_->writeFrame(frame, timeNs);
    }
    bool writePicture(std::shared_ptr<const Yuv420Picture> picture, std::int64_t timeNs) override {
        return movie_->writePicture(std::move(picture), timeNs);
    }
    bool writeSound(const SoundBlock& block, std::int64_t timeNs) override {
        return movie_->writeSound(block, timeNs);
    }
    bool finish() override {
        // The result is held back so that the use is touched after the movie's closing work, not
        // before it.
        const bool finished = movie_->finish();
        library_.touch();
        return finished;
    }
    QString keptFile() const override { return ownedText(movie_->keptFile()); }
    void cancel() override {
        movie_->cancel();
        library_.touch();
    }
    QString error() const override { return ownedText(movie_->error()); }
    RecordingCodec codec() const override { return movie_->codec(); }

private:
    // Members are destroyed in reverse order of declaration, so library_ must stay above movie_;
    // swapped, the movie's destructor would run after its use of the library had ended.
    EngineUse<RecordingEngineLibrary> library_;
    std::unique_ptr<MovieOutput> movie_;
};

std::optional<QString> ownedFailure(const std::optional<QString>& failure) {
    return failure ? std::optional<QString>(ownedText(*failure)) : std::nullopt;
}

} // namespace

namespace RecordingEngine {

std::unique_ptr<MovieOutput> openMovie(const MovieWriter::Settings& settings, QString* error) {
    return madeInLibrary<MovieInLibrary>(
        useRecordingEngine(error), error,
        [&](const RecordingEngineLibrary& engine) { return engine.openMovie(settings, error); });
}

std::optional<QString> encodeMp3(const QString& input, const QString& output, int bitrateKbps) {
    QString error;
    // The use stays in scope until the return value has been built, so the failure text is taken
    // over while the library is held. An empty result means success.
    const EngineUse<RecordingEngineLibrary> engine = useRecordingEngine(&error);
    return engine ? ownedFailure(engine->encodeMp3(input, output, bitrateKbps))
                  : std::optional<QString>(error);
}

std::optional<QString> encodeM4a(const QString& input, const QString& output) {
    QString error;
    const EngineUse<RecordingEngineLibrary> engine = useRecordingEngine(&error);
    return engine ? ownedFailure(engine->encodeM4a(input, output)) : std::optional<QString>(error);
}

void preload() {
    // The use ends with the statement below, and the reason of a failed load is dropped.
    QString error;
    (void)useRecordingEngine(&error);
}

} // namespace RecordingEngine
