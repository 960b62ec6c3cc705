// The engine library's one entry point: what the program reaches of FFmpeg and LAME. Built
// into the engine module and, for tests, into the program itself.
#include "recording/AacFileEncoder.h"
#include "recording/MP3Encoder.h"
#include "recording/RecordingEngine.h"

namespace {

std::unique_ptr<MovieOutput> openMovie(const MovieWriter::Settings& settings, QString* error) {
    return MovieWriter::open(settings, error);
}

std::optional<QString> encodeMp3(const QString& input, const QString& output, int bitrateKbps) {
    if (const auto failure = MP3Encoder::encode(input, output, bitrateKbps))
        return failure->description();
    return std::nullopt;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const RecordingEngineLibrary*
vistrelRecordingEngineLibrary() {
    static const RecordingEngineLibrary library{&openMovie, &encodeMp3, &::encodeM4a};
    return &library;
}
